// The page's processes under the machine. Each program run is an instance of its own module in the
// page (fresh globals, as a DOS program had), so the machine block lives in the running instance:
// a child starts with a copy of its parent's block, and its parent takes the block back when the
// child ends. Only one program of a chain runs at a time, which makes the copies one machine.
//
// The page's script (web/page/machine.js) starts the instances; these calls reach it through
// Module.apivol, which it hands to each instance.
#include <emscripten.h>
#include <sys/stat.h>

#include <cstring>
#include <new>

#include "private/machine_services.h"

namespace mach {

namespace {
MachineState block;

// clang-format off
EM_JS(int, PageParentBlock, (void* into, int size), {
  const parent = Module.apivol.parentBlock;
  if (!parent || parent.length !== size) return 0;
  HEAPU8.set(parent, into);
  return 1;
});

EM_ASYNC_JS(int, PageRunChild, (const char* name, const char* args, void* blockAt, int size), {
  const end = await Module.apivol.runChild(UTF8ToString(name), UTF8ToString(args).split("\n").slice(1),
                                           HEAPU8.slice(blockAt, blockAt + size));
  if (end.block) HEAPU8.set(end.block, blockAt);
  return end.code;
});

EM_ASYNC_JS(void, PageSleep, (double ms), {
  await new Promise(resolve => setTimeout(resolve, ms));
});

EM_JS(void, PageFileWritten, (const char* path), {
  Module.apivol.fileWritten(UTF8ToString(path));
});

EM_JS(void, PageEnded, (int code, const void* blockAt, int size), {
  Module.apivol.ended(code, HEAPU8.slice(blockAt, blockAt + size));
});

EM_JS(void, PageProgramDirectory, (char* into, int capacity), {
  stringToUTF8(Module.apivol.programDirectory, into, capacity);
});
// clang-format on
}  // namespace

MachineState* JoinMachine() {
  umask(022);  // the page's file system starts with every permission masked
  if (!PageParentBlock(&block, sizeof block)) return nullptr;
  return &block;
}

MachineState* CreateMachine() { return new (&block) MachineState{}; }

void ReleaseMachine(MachineState*) {}

ChildEnd RunChild(const std::string& host, std::vector<std::string>& args) {
  ChildEnd end;
  const size_t slash = host.rfind('/');
  const std::string name = slash == std::string::npos ? host : host.substr(slash + 1);
  std::string joined;
  for (const std::string& a : args) joined += a + "\n";
  if (!joined.empty()) joined.pop_back();
  const int code = PageRunChild(name.c_str(), joined.c_str(), &block, sizeof block);
  end.started = code >= 0;
  end.dosError = code < 0 ? 2 : 0;
  end.exited = true;
  end.code = code < 0 ? 0 : code;
  return end;
}

void HostSleepUs(uint64_t us) { PageSleep(static_cast<double>(us) / 1000.0); }

// A program blocked in a wait is woken by the page itself, which holds the promise it waits on.
void WakeWaiters(std::atomic<uint32_t>&) {}

std::string HostProgramDirectory() {
  char dir[PathCapacity];
  PageProgramDirectory(dir, sizeof dir);
  return dir;
}

// The page's files are its own: nobody else writes them.
bool LockWholeFile(int) { return true; }

void HostFileWritten(const std::string& hostPath) { PageFileWritten(hostPath.c_str()); }

int ProgramEnded(int code) {
  PageEnded(code, &block, sizeof block);
  return code;
}

}  // namespace mach
