// The feature-flag file interpreter over arbitrary file contents: any bytes
// must give tables (possibly empty), never a crash or an escaped exception.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "feature_flags/feature_flags.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("tw-flags-fuzz-" + std::to_string(::getpid()) + ".json");
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const auto state = tarnwick::feature_flags::load_state(path);
  for (const auto& [name, value] : state.flags) {
    (void)tarnwick::feature_flags::interpret(&value, true);
  }
  std::filesystem::remove(path);
  return 0;
}
