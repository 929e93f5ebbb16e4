// Replays every file of one or more corpus directories through a fuzz target, so that
// ctest keeps each stored input (and every crash reproducer) as a test. A
// missing or empty corpus directory is a failure: a replay of nothing proves nothing.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Replays one directory; returns the number of inputs, or -1 on failure.
static long replay_dir(const char* dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "corpus %s: not a directory\n", dir);
    return -1;
  }
  long count = 0;
  std::filesystem::recursive_directory_iterator it(dir, ec);
  if (ec) {
    std::fprintf(stderr, "corpus %s: %s\n", dir, ec.message().c_str());
    return -1;
  }
  for (const auto& entry : it) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "corpus input %s: cannot be read\n", entry.path().c_str());
      return -1;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++count;
  }
  if (count == 0) {
    std::fprintf(stderr, "corpus %s: no inputs\n", dir);
    return -1;
  }
  std::printf("replayed %ld inputs from %s\n", count, dir);
  return count;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR...\n", argv[0]);
    return 2;
  }
  // Every directory named must exist and hold inputs.
  for (int i = 1; i < argc; ++i) {
    if (replay_dir(argv[i]) < 0) return 1;
  }
  // An empty input is always replayed too: the smallest hostile case.
  LLVMFuzzerTestOneInput(nullptr, 0);
  return 0;
}
