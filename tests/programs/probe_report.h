// What the test probes share: their parameters come from the environment, their findings go as
// "name=value" lines into probe.txt of the current directory (read back by harness::ReadReport).
#pragma once
#include <cstdlib>
#include <fstream>
#include <string>

namespace probe {

inline std::string Param(const char* name, const std::string& fallback = "") {
  const char* v = std::getenv(name);
  return v ? v : fallback;
}
inline int IntParam(const char* name, int fallback = 0) {
  const std::string v = Param(name);
  return v.empty() ? fallback : std::stoi(v);
}
inline double RealParam(const char* name, double fallback) {
  const std::string v = Param(name);
  return v.empty() ? fallback : std::stod(v);
}
inline void Report(const std::string& name, const std::string& value) {
  std::ofstream("probe.txt", std::ios::app) << name << '=' << value << '\n';
}
inline void Report(const std::string& name, long long value) { Report(name, std::to_string(value)); }

}  // namespace probe
