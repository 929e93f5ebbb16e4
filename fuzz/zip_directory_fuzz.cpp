// Fuzz target for the ZIP reader: the input is an archive. The directory
// is read, every entry opened and read up to a limit. Whatever the headers
// say, no read may produce more than the limit, the entry count can never
// exceed what the directory's bytes can hold, and a complete read is never
// larger than the limit either.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "archive/archive.hpp"
#include "fuzz_checks.hpp"

namespace {
// Small enough to keep each run fast, large enough for real members.
constexpr uint64_t kReadLimit = 1 << 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using tarnwick::archive::ZipReader;
  tarnwick::utils::UniqueFd fd(::memfd_create("tw-fuzz-zip", MFD_CLOEXEC));
  tarnwick::fuzz::check(fd.valid());
  tarnwick::fuzz::check(::write(fd.get(), data, size) == static_cast<ssize_t>(size));
  auto reader = ZipReader::open(std::move(fd), size);
  if (!reader) return 0;
  tarnwick::fuzz::check(reader->entry_count() <= size / 46);
  for (size_t i = 0; i < reader->entry_count(); ++i) {
    auto entry = reader->open_entry(i);
    if (!entry) continue;
    tarnwick::fuzz::check(entry->data_offset <= size);
    auto content = reader->read(*entry, kReadLimit);
    if (content) tarnwick::fuzz::check(content->bytes.size() <= kReadLimit);
  }
  return 0;
}
