// The command-line parser over arbitrary arguments: every input either
// parses or ends in a help, version or usage exit; nothing else escapes.
// Input: arguments separated by NUL bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "main/cli.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"tarnwick"};
  std::string current;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  args.push_back(current);
  auto r = tarnwick::parse_command_line(args);
  if (!r && r.error().status != 0 && r.error().status != 2) std::abort();
  if (!r && r.error().status == 2 && r.error().err.empty()) std::abort();
  return 0;
}
