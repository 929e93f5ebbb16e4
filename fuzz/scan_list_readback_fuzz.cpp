// Fuzz target for the read-back of a spilled scan list. Paths are pushed
// with no memory budget, so every one goes to the spill file; the spill
// file system then serves the fuzz input (after three control bytes) as the
// file's contents, in reads of a size the input chooses. The batches must
// never hand out more paths than were pushed, and without a reported
// failure they hand out exactly as many.
#include <unistd.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "scanner/scan_list/scan_list.hpp"
#include "utils/log.hpp"

namespace {

namespace sl = tarnwick::scanner::scan_list;
namespace utils = tarnwick::utils;

class InputSpillFs final : public sl::SpillFs {
 public:
  InputSpillFs(std::string_view contents, size_t read_size)
      : contents_(contents), read_size_(read_size) {}

  sl::FsFacts facts(const std::string&) override {
    return {std::uint64_t{1} << 40, sl::FsKind::DiskBacked};
  }
  bool is_directory(const std::string&) override { return true; }
  bool probe(const std::string&) override { return true; }
  utils::Result<utils::UniqueFd> create_spill_file(const std::string&) override {
    utils::UniqueFd fd(::memfd_create("tw-fuzz-spill", MFD_CLOEXEC));
    if (!fd.valid()) std::abort();
    return fd;
  }
  // What the list writes is dropped: the reader sees the input instead.
  utils::Result<size_t> write(int, const char*, size_t len) override { return len; }
  utils::Result<size_t> read(int, char* data, size_t len) override {
    const size_t n = std::min({len, read_size_, contents_.size() - pos_});
    std::copy_n(contents_.data() + pos_, n, data);
    pos_ += n;
    return n;
  }
  utils::Status rewind(int) override { return {}; }
  utils::Status truncate(int, uint64_t) override { return {}; }

 private:
  std::string_view contents_;
  size_t read_size_;
  size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static utils::log::CaptureForTests quiet([](std::string_view) {});
  if (size < 3) return 0;
  const size_t paths = data[0] % 64;
  const size_t batch = data[1] % 8 + 1;
  const size_t read_size = data[2] % 2 == 0 ? (size_t{1} << 20) : data[2] % 17 + 1;
  const std::string_view contents(reinterpret_cast<const char*>(data) + 3, size - 3);

  sl::ScanList list(0, {"/spill"}, std::make_shared<InputSpillFs>(contents, read_size));
  for (size_t i = 0; i < paths; ++i) list.push("/site/file" + std::to_string(i) + ".php");
  const uint64_t pushed = list.pushed();
  auto batches = std::move(list).into_batches(batch);
  if (!batches) return 0;
  uint64_t handed_out = 0;
  while (auto next = batches->next()) {
    if (next->empty() || next->size() > batch) std::abort();
    handed_out += next->size();
  }
  if (handed_out > pushed) std::abort();
  if (!batches->failure() && handed_out != pushed) std::abort();
  return 0;
}
