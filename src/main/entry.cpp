#include <cstdio>
#include <cstring>

#include "main/cli.hpp"

namespace tarnwick {
int main_entry(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("tarnwick %s\n", TARNWICK_VERSION);
      return 0;
    }
  }
  std::fprintf(stderr, "tarnwick: command line not built yet\n");
  return 3;
}
}  // namespace tarnwick
