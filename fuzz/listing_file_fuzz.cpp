// Listing files of the scan set-up: line splitting, trimming, UTF-8 checks,
// the line-length bound and base64 path decoding, reached through discovery
// with a listing, once with plain and once with base64 path lines.
// Engines load lazily and no scan runs, so each input costs two discoveries.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scanner/scan_driver.hpp"
#include "scanner/scanner.hpp"
#include "scratch_file.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"

namespace {

using tarnwick::scanner::Scanner;

// Batch size used to read the admitted paths back.
constexpr uint64_t kReadBackBatch = 1000;

std::unique_ptr<Scanner> make_scanner(const tarnwick::fuzz::ScratchFile& scratch, bool b64) {
  tarnwick::scanner::config::ScanConfig c{};
  c.scan_roots = {scratch.dir()};
  c.target_path = scratch.dir();
  c.listing = scratch.write("");
  c.encode_b64_filenames = b64;
  c.max_size = 1024 * 1024;
  c.cloudscan_size = 650 * 1024;
  c.env.lazy_engines = "1";
  auto s = Scanner::create(std::move(c));
  if (!s) std::abort();
  return std::move(*s);
}

std::vector<std::string> discover(Scanner& scanner) {
  auto d = tarnwick::scanner::pipeline::set_up_and_discover(scanner.session());
  std::vector<std::string> out;
  if (!d.scan_list) return out;
  auto batches = std::move(*d.scan_list).into_batches(kReadBackBatch);
  if (!batches) std::abort();
  while (auto b = batches->next()) out.insert(out.end(), b->begin(), b->end());
  if (out.size() != d.files_found) std::abort();
  return out;
}

// Every admitted path is non-empty UTF-8 without NUL bytes (the system would
// see a shorter path than the filter judged) and names something that exists.
void check_admitted(const std::vector<std::string>& paths) {
  for (const auto& p : paths) {
    if (p.empty() || p.find('\0') != std::string::npos) std::abort();
    if (!tarnwick::utils::is_valid_utf8(p)) std::abort();
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tarnwick::utils::log::CaptureForTests quiet([](std::string_view) {});
  static const tarnwick::fuzz::ScratchFile scratch("listing.txt");
  static const std::unique_ptr<Scanner> plain = make_scanner(scratch, false);
  static const std::unique_ptr<Scanner> b64 = make_scanner(scratch, true);
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  scratch.write(in);

  const auto listed = discover(*plain);
  check_admitted(listed);
  for (const auto& p : listed) {
    // Plain lines are taken as they stand, only trimmed.
    if (p.find('\n') != std::string::npos || in.find(p) == std::string_view::npos) std::abort();
  }
  if (listed.size() > static_cast<size_t>(std::count(in.begin(), in.end(), '\n')) + 1) std::abort();
  check_admitted(discover(*b64));
  return 0;
}
