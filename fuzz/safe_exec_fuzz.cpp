// Fuzzes the safe-function entry with a name and arguments taken from the
// input: fields are separated by 0x1F (the name first, then up to five
// arguments; NUL bytes inside an argument make PHP lists).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "deobfuscator/helpers/helpers.hpp"

namespace {

namespace safe_exec = tarnwick::deobfuscator::helpers::safe_exec;

// A smaller output cap keeps each run fast; the bound logic is the same.
constexpr uint64_t kFuzzOutputCap = 4u << 20;
constexpr size_t kMaxArgs = 5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const safe_exec::ScopedMaxDecompressSize cap(kFuzzOutputCap);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> fields;
  size_t start = 0;
  while (fields.size() <= kMaxArgs) {
    const size_t sep = input.find('\x1F', start);
    fields.emplace_back(input.substr(start, sep == std::string_view::npos ? sep : sep - start));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  const std::string name = fields.front();
  const std::vector<std::string> args(fields.begin() + 1, fields.end());
  (void)safe_exec::execute_wrapper(name, args);
  // Every allow-listed function also sees the same arguments, so short
  // inputs reach all of them.
  if (!safe_exec::convert_to_safe_func(name)) {
    const auto fn = safe_exec::SAFE_FUNCTIONS[static_cast<unsigned char>(
                                                   name.empty() ? 0 : name[0]) %
                                               safe_exec::SAFE_FUNCTIONS.size()];
    (void)safe_exec::execute_wrapper_core(fn, args);
  }
  return 0;
}
