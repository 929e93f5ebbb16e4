// The ZIP job scan: archives of a job opened and their entries scanned as
// content, everything else handed to the scanner core one file at a time.
//
// A job file is opened once (through the caller's opener or the port's
// file gate: non-blocking, a regular file); the signature test, the reader
// and the core's scan of a file that is not an archive share that
// descriptor, so a file swapped between two of them cannot be read under
// the other's verdict, and a path swapped for a link after the job was
// queued is refused by the gate instead of being followed.
// Entry names go into virtual paths raw and into log lines in quoted form,
// where their control characters are escaped.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "archive/archive.hpp"
#include "cloudonly/funnel.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/size.hpp"
#include "utils/sys.hpp"
#include "utils/sys/env.hpp"
#include "utils/unique_fd.hpp"

namespace tarnwick::archive {

namespace {
constexpr std::string_view kLogTarget = "tarnwick::archive";
constexpr uint8_t kLocalHeaderSignature[4] = {0x50, 0x4B, 0x03, 0x04};

using scanner::ScanError;
using scanner::ScanResult;

// The extension of an entry: the text after the last dot of the name's last
// component, none when that component only starts with a dot; empty when
// it is not valid UTF-8.
std::string entry_extension(std::string_view name) {
  const size_t slash = name.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
  const size_t dot = last.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  const std::string_view ext = last.substr(dot + 1);
  if (!utils::is_valid_utf8(ext)) return {};
  return std::string(ext);
}

bool stops_archive(const ScanResult& r) {
  return !r.php_malware.empty() || !r.js_malware.empty() || !r.cloudhash.empty();
}

}  // namespace

namespace {

utils::Result<ZipArchiveScanner::OpenedFile> open_regular(const std::string& path) {
  const int fd = utils::sys::default_env().open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) {
    return utils::fail(fmt::format("cannot open {}: {}", utils::debug_quote(path),
                                   std::strerror(errno)));
  }
  ZipArchiveScanner::OpenedFile file{utils::UniqueFd(fd), 0};
  struct stat st {};
  if (utils::sys::default_env().fstat(fd, &st) != 0) {
    return utils::fail(fmt::format("cannot examine {}: {}", utils::debug_quote(path),
                                   std::strerror(errno)));
  }
  if (!S_ISREG(st.st_mode)) {
    return utils::fail(fmt::format("{} is not a regular file", utils::debug_quote(path)));
  }
  file.size = static_cast<uint64_t>(st.st_size);
  return file;
}

utils::Result<bool> has_zip_signature(int fd) {
  uint8_t head[4];
  const ssize_t n = utils::sys::pread_full(utils::sys::default_env(), fd, head, sizeof head, 0);
  if (n < 0) return utils::fail(fmt::format("read failed: {}", std::strerror(errno)));
  return n == 4 && std::memcmp(head, kLocalHeaderSignature, 4) == 0;
}

}  // namespace

ArchiveLimits ArchiveLimits::from_options(std::string_view size_text, uint64_t max_files,
                                          uint64_t max_folders) {
  ArchiveLimits limits;
  if (auto size = utils::parse_size(size_text)) limits.max_archive_size = *size;
  limits.max_files = max_files;
  limits.max_folders = max_folders;
  return limits;
}

utils::Result<bool> ZipArchiveScanner::is_archive(const std::string& path) {
  const OpenedFile file = TW_TRY(open_regular(path));
  return has_zip_signature(file.fd.get());
}

utils::Result<std::optional<ScanResult>> ZipArchiveScanner::scan_with_content_cap(
    const std::string& path, std::optional<uint64_t> content_cap) const {
  scanner::finder::OpenedFile opened = TW_TRY(scanner_->open_file(path));
  const uint64_t size = opened.size();
  return scan_opened(OpenedFile{std::move(opened).take_fd(), size}, path, content_cap);
}

utils::Result<std::optional<ScanResult>> ZipArchiveScanner::scan_opened(
    OpenedFile file, const std::string& path, std::optional<uint64_t> content_cap) const {
  if (!TW_TRY(has_zip_signature(file.fd.get()))) {
    TW_DEBUG("File is not a ZIP archive: {}", utils::debug_quote(path));
    return std::optional<ScanResult>();
  }
  if (file.size > max_archive_size_) {
    TW_DEBUG("Skipping ZIP archive (too large): {} ({} bytes > {} max)", utils::debug_quote(path),
             file.size, max_archive_size_);
    return std::optional<ScanResult>();
  }
  auto reader = ZipReader::open(std::move(file.fd), file.size);
  if (!reader) return utils::fail(std::move(reader).error().context("Failed to open ZIP archive"));
  TW_DEBUG("Scanning ZIP archive: {} ({} entries)", utils::debug_quote(path),
           reader->entry_count());
  ScanResult result;
  result.db_version = scanner_->db_version();
  scan_entries(*reader, path, content_cap, result);
  return std::optional<ScanResult>(std::move(result));
}

namespace {

// Entries of one archive that were not scanned for a limit or a size
// claim. The limits stay, but an archive must never look fully scanned
// when it was not: one scan error tells how many entries were left and why.
struct PassedOver {
  uint64_t past_file_limit = 0;
  uint64_t past_folder_limit = 0;
  uint64_t too_large = 0;

  [[nodiscard]] bool any() const { return past_file_limit + past_folder_limit + too_large != 0; }
};

std::string passed_over_text(const PassedOver& p, uint64_t max_files, uint64_t max_folders,
                             uint64_t size_limit) {
  std::vector<std::string> parts;
  if (p.past_file_limit != 0) {
    parts.push_back(fmt::format("{} past the limit of {} files", p.past_file_limit, max_files));
  }
  if (p.past_folder_limit != 0) {
    parts.push_back(
        fmt::format("{} past the limit of {} folders", p.past_folder_limit, max_folders));
  }
  if (p.too_large != 0) {
    parts.push_back(fmt::format("{} larger than the size limit of {} bytes", p.too_large,
                                size_limit));
  }
  return fmt::format("ZIP archive entries not scanned: {}", fmt::join(parts, "; "));
}

}  // namespace

void ZipArchiveScanner::scan_entries(const ZipReader& reader, const std::string& path,
                                     std::optional<uint64_t> content_cap,
                                     ScanResult& result) const {
  // `files` counts entries against the file limit: scanned ones and those
  // that could not be opened (an archive of encrypted entries must not give
  // a warning for each of 200,000 of them).
  uint64_t files = 0;
  uint64_t unopened = 0;
  uint64_t folders = 0;
  PassedOver passed;
  const size_t count = reader.entry_count();
  const auto stop_at_file_limit = [&](size_t i) {
    TW_DEBUG("Stopping ZIP scan (too many files): {} ({} files >= {} max)",
             utils::debug_quote(path), files, max_files_);
    passed.past_file_limit = count - i;
  };
  for (size_t i = 0; i < count; ++i) {
    auto opened = reader.open_entry(i);
    if (!opened) {
      if (files >= max_files_) {
        stop_at_file_limit(i);
        break;
      }
      ++files;
      ++unopened;
      TW_WARN("Failed to read ZIP entry {} in {}: {}", i, utils::debug_quote(path),
              opened.error().message());
      result.errors.push_back(ScanError{fmt::format("zip://{}#entry[{}]", path, i),
                                        fmt::format("Failed to read ZIP entry: {}",
                                                    opened.error().message())});
      continue;
    }
    const ZipEntryInfo& entry = reader.entry(i);
    if (entry.is_directory()) {
      if (++folders > max_folders_) {
        TW_DEBUG("Stopping ZIP scan (too many folders): {} ({} folders > {} max)",
                 utils::debug_quote(path), folders, max_folders_);
        passed.past_folder_limit = count - i;
        break;
      }
      continue;
    }
    // A declared size of 0 is believed only when no data is stored either;
    // otherwise the entry is read (bounded like any other) and passed over
    // only when it really is empty, so a header cannot hide content.
    const bool declared_empty = entry.uncompressed_size == 0;
    if (declared_empty && entry.compressed_size == 0) continue;

    // A declared size over the limit is not believed either: the entry is
    // read up to the limit and scanned when its data ends there (a header
    // claiming 4 GiB over 102 bytes hides nothing); only content really
    // over the limit is passed over, and counted.
    const uint64_t limit = scanner_->max_scan_size();
    uint64_t cap = limit;
    bool truncated = false;
    const bool claims_too_large = entry.uncompressed_size > limit;
    if (claims_too_large && content_cap) {
      cap = std::min(limit, *content_cap);
      truncated = true;
    }
    const uint64_t read_limit = cap == UINT64_MAX ? cap : cap + 1;
    std::optional<utils::Result<ZipContent>> early;
    if (declared_empty) {
      early = reader.read(*opened, read_limit);
      if (*early && (*early)->bytes.empty()) continue;
    }
    if (files >= max_files_) {
      stop_at_file_limit(i);
      break;
    }
    ++files;

    const std::string extension = entry_extension(entry.name);
    const std::string virtual_path = fmt::format("zip://{}#{}", path, entry.name);
    auto content = early ? std::move(*early) : reader.read(*opened, read_limit);
    if (!content) {
      TW_WARN("Failed to extract ZIP entry {}: {}", utils::debug_quote(virtual_path),
              content.error().message());
      result.errors.push_back(ScanError{
          virtual_path, fmt::format("Failed to extract ZIP entry: {}", content.error().message())});
      continue;
    }
    std::string& bytes = content->bytes;
    if (bytes.size() > cap) {
      if (claims_too_large && !truncated) {
        TW_DEBUG("Skipping ZIP entry (uncompressed size too large): {} ({} bytes > {} max)",
                 utils::debug_quote(entry.name), entry.uncompressed_size, limit);
        --files;  // passed over for its size: no scan, no place in the file limit
        ++passed.too_large;
        continue;
      }
      if (!truncated) {
        TW_DEBUG("Skipping ZIP entry (inflated size exceeds cap; header understated): {} (> {} max)",
                 utils::debug_quote(entry.name), cap);
        result.errors.push_back(ScanError{
            virtual_path,
            fmt::format("ZIP entry inflated size exceeds cap ({} bytes); entry refused (header "
                        "understated size)",
                        cap)});
        continue;
      }
      bytes.resize(cap);
    }

    auto scanned = scanner_->scan_content(bytes, virtual_path, extension);
    if (!scanned) {
      TW_WARN("Failed to scan ZIP entry {}: {}", utils::debug_quote(virtual_path),
              scanned.error().message());
      result.errors.push_back(ScanError{
          virtual_path, fmt::format("Failed to scan ZIP entry: {}", scanned.error().message())});
    } else if (*scanned) {
      for (auto& d : **scanned) result.add_detection(std::move(d));
    }
    if (stops_archive(result)) break;
  }
  if (passed.any()) {
    const std::string text =
        passed_over_text(passed, max_files_, max_folders_, scanner_->max_scan_size());
    TW_WARN("{}: {}", text, utils::debug_quote(path));
    result.errors.push_back(ScanError{path, text});
  }
  result.total_files += files;
  result.scanned_files += files - unopened;
}

utils::Result<ScanResult> ZipArchiveScanner::scan_files_with_interrupt_cloud_mode(
    const std::vector<std::string>& files, const std::function<bool()>& interrupt,
    uint8_t cloud_mode, std::optional<uint64_t> content_cap,
    const scanner::FileListOpener* opener) const {
  scanner_->reload_ignore_hashes();
  const cloudonly::funnel::QuietGuard quiet;
  ScanResult result;
  result.db_version = scanner_->db_version();
  auto fold = [&](ScanResult part, const std::string& path) {
    if (auto merged = result.merge(std::move(part)); !merged) {
      result.errors.push_back(ScanError{path, merged.error().message()});
    }
  };

  for (size_t i = 0; i < files.size(); ++i) {
    const std::string& path = files[i];
    if (interrupt && interrupt()) {
      result.interrupted = true;
      TW_DEBUG("ZipArchiveScanner: interrupted after {}/{} files", i, files.size());
      break;
    }
    struct stat st {};
    if (utils::sys::default_env().stat(path.c_str(), &st) != 0) {
      TW_WARN("File not found: {}", utils::debug_quote(path));
      result.errors.push_back(ScanError{path, "File not found"});
      continue;
    }
    auto opened = opener != nullptr ? (*opener)(path) : scanner_->open_file(path);
    if (!opened) {
      // Never a silent skip: a job file that cannot be opened (gone, not a
      // regular file, a link the gate refuses) is an error of the job.
      TW_WARN("Failed to scan file {}: {}", utils::debug_quote(path), opened.error().message());
      result.errors.push_back(ScanError{path, opened.error().full()});
      continue;
    }
    const auto sig = has_zip_signature(opened->fd());
    if (sig && *sig) {
      TW_DEBUG("Detected ZIP archive: {}", utils::debug_quote(path));
      const uint64_t size = opened->size();
      auto scanned =
          scan_opened(OpenedFile{std::move(*opened).take_fd(), size}, path, content_cap);
      if (!scanned) {
        TW_WARN("Failed to scan archive {}: {}", utils::debug_quote(path),
                scanned.error().message());
        result.errors.push_back(
            ScanError{path, fmt::format("Archive scan error: {}", scanned.error().message())});
      } else if (*scanned) {
        fold(std::move(**scanned), path);
      }
      continue;
    }
    // The core scans the descriptor opened here; it never opens the path.
    std::optional<scanner::finder::OpenedFile> held(std::move(*opened));
    const scanner::FileListOpener hand_over =
        [&held](const std::string&) -> utils::Result<scanner::finder::OpenedFile> {
      if (!held) return utils::fail("the job file was handed over already");
      scanner::finder::OpenedFile file = std::move(*held);
      held.reset();
      return file;
    };
    auto scanned = scanner_->scan_files_with_interrupt_cloud_mode({path}, interrupt, cloud_mode,
                                                                   content_cap, &hand_over);
    held.reset();
    if (!scanned) {
      if (is_engines_unavailable(scanned.error())) return utils::fail(std::move(scanned).error());
      TW_WARN("Failed to scan file {}: {}", utils::debug_quote(path), scanned.error().message());
      result.errors.push_back(ScanError{path, scanned.error().message()});
      continue;
    }
    const bool stopped = scanned->interrupted;
    fold(std::move(*scanned), path);
    if (stopped) {
      result.interrupted = true;
      break;
    }
  }
  return result;
}

}  // namespace tarnwick::archive
