/*
 * Replaces the global array new and delete so that a buffer made between BeginReading and
 * EndReading is noted in one list; delete[] takes it off again, and ReleaseReserved frees what is
 * left.
 */
#include "fuzz_reserved.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
bool reading = false;
std::vector<void*>& Reserved() {
  static std::vector<void*> reserved;
  return reserved;
}
}  // namespace

void BeginReading() {
  Reserved().reserve(16);
  reading = true;
}
void EndReading() { reading = false; }

void ReleaseReserved() {
  for (void* p : Reserved()) std::free(p);
  Reserved().clear();
}

void* operator new[](size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  // The list grows through plain operator new, so noting a buffer does not re-enter this function.
  if (reading) Reserved().push_back(p);
  return p;
}
void operator delete[](void* p) noexcept {
  auto& reserved = Reserved();
  const auto it = std::find(reserved.begin(), reserved.end(), p);
  if (it != reserved.end()) reserved.erase(it);
  std::free(p);
}
void operator delete[](void* p, size_t) noexcept { operator delete[](p); }
