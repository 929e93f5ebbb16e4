// Replays every file of a corpus directory through a fuzz target, so that
// ctest keeps each stored input (and every crash reproducer) as a test. A
// missing or empty corpus is a failure: a replay of nothing proves nothing.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
    return 2;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(argv[1], ec)) {
    std::fprintf(stderr, "corpus %s: not a directory\n", argv[1]);
    return 1;
  }
  size_t count = 0;
  std::filesystem::recursive_directory_iterator it(argv[1], ec);
  if (ec) {
    std::fprintf(stderr, "corpus %s: %s\n", argv[1], ec.message().c_str());
    return 1;
  }
  for (const auto& entry : it) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "corpus input %s: cannot be read\n", entry.path().c_str());
      return 1;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++count;
  }
  if (count == 0) {
    std::fprintf(stderr, "corpus %s: no inputs\n", argv[1]);
    return 1;
  }
  // An empty input is always replayed too: the smallest hostile case.
  LLVMFuzzerTestOneInput(nullptr, 0);
  std::printf("replayed %zu inputs from %s\n", count, argv[1]);
  return 0;
}
