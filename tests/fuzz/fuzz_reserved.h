// The buffers a reader reserves with new[] before it reads: a file cut short ends the program there,
// which leaves them to the end of the program, as all its heap. A fuzz target goes on with the next
// input, so what a run reserved while reading and did not release is released after it.
#pragma once
#include "fuzz_machine.h"

// new[] while reading notes its buffer.
void BeginReading();
void EndReading();
// Releases every buffer noted and not released since.
void ReleaseReserved();

// Runs one body as FuzzRun does, then releases what it left.
template <class Body>
void RunReleasing(Body&& body) {
  FuzzRun(body);
  EndReading();
  ReleaseReserved();
}
