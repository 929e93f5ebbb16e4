/*
 * Decides for each file that a walk finds whether it is queued for scanning. A path goes from
 * `record_walk_file`, which reads its metadata, to `record`, which runs the oversize-ELF test and
 * then checks size and filter, either in one expression or, with statistics attached, step by step
 * with a row for each decision. The short route does not ask the host filter, so there only
 * `admit_discovered` applies it. The cutoff, the opener and the statistics must be set before the
 * walk, since files recorded earlier are judged without them.
 */
#include "scanner/finder/finder.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <limits>

#include "mu_plugins/mu_plugins.hpp"
#include "scanner/scan_list/scan_list.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/unique_fd.hpp"
#include "utils/sys.hpp"

namespace tarnwick::scanner::finder {

namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner::finder";

constexpr std::array<unsigned char, 4> kElfMagic = {0x7f, 'E', 'L', 'F'};
// 64-bit, little-endian, version 1, System V ABI, e_type 4 (core).
constexpr std::array<unsigned char, kElfHeaderSize> kCoreDumpHeader = {
    0x7f, 'E', 'L', 'F', 0x02, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x00};

using filters::FilterReason;

// Reads up to kElfHeaderSize bytes of the opened file; none on any error.
std::optional<size_t> read_header(const OpenedFile& file,
                                  std::array<unsigned char, kElfHeaderSize>& header) {
  // Reads from offset 0 whatever the descriptor's position. A file shorter than the header gives a
  // smaller count, which the caller must check before it compares bytes.
  const ssize_t got = utils::sys::pread_full(file.fd(), header.data(), header.size(), 0);
  if (got < 0) return std::nullopt;
  return static_cast<size_t>(got);
}

}  // namespace

std::optional<uint64_t> elf_cutoff_for(uint8_t elf_mode, uint64_t max_elf_size) {
  // With `max_elf_size` 0 the limit becomes the largest uint64_t, which no size exceeds, so the
  // test can then admit but never report. An empty result switches the test off.
  if (elf_mode != 1 && elf_mode != 2) return std::nullopt;
  return max_elf_size == 0 ? std::numeric_limits<uint64_t>::max() : max_elf_size;
}

// The list sits behind a shared pointer because its mutex and atomic cannot be moved, while
// `with_decision_stats` returns the finder by move.
Finder::Finder(filters::FileFilter filter)
    : filter_(std::move(filter)),
      big_elf_(std::make_shared<BigElfList>()),
      host_excluded_(std::make_shared<std::atomic<uint64_t>>(0)) {}

Finder Finder::with_decision_stats(std::shared_ptr<decision_stats::LockedDecisionStats> stats,
                                   std::shared_ptr<const HostFilter> corvane) && {
  stats_ = std::move(stats);
  corvane_ = std::move(corvane);
  return std::move(*this);
}

OversizeElf Finder::classify_oversize_elf(std::string_view path, uint64_t size) const {
  // The file is opened only after the tests that need no I/O. A failed open or read gives No,
  // which leaves the file to the ordinary size check. With a filter maximum of 1 MB and a cutoff
  // of 10 MB, a 5 MB ELF file gives Admit and a 20 MB one Report.
  if (!elf_cutoff_ || size <= filter_.max_size()) return OversizeElf::No;
  if (filter_.non_size_reason(path) != FilterReason::Pass) return OversizeElf::No;
  if (!opener_) return OversizeElf::No;
  const std::optional<OpenedFile> file = opener_(path);
  if (!file) return OversizeElf::No;
  std::array<unsigned char, kElfHeaderSize> header{};
  const auto got = read_header(*file, header);
  if (!got || *got < kElfMagic.size()) return OversizeElf::No;
  if (std::memcmp(header.data(), kElfMagic.data(), kElfMagic.size()) != 0) return OversizeElf::No;
  // Core dumps carry the ELF magic too, so they are told apart here. All 18 bytes must match; a
  // header that differs in one of them still counts as an ELF file.
  if (*got == kElfHeaderSize && header == kCoreDumpHeader) return OversizeElf::No;
  return size > *elf_cutoff_ ? OversizeElf::Report : OversizeElf::Admit;
}

void Finder::note_big_elf(std::string_view path) {
  std::lock_guard lock(big_elf_->mutex);
  if (big_elf_->paths.size() < kBigElfListCap) {
    big_elf_->paths.emplace_back(path);
  } else {
    big_elf_->dropped.fetch_add(1);
  }
}

bool Finder::in_size_range(std::string_view path, uint64_t size) const {
  // Empty files are refused even when the configured minimum is 0.
  if (size == 0 || size < filter_.min_size()) return false;
  return mu_plugins::admits(path, size, filter_.max_size());
}

bool Finder::record(std::string_view path, uint64_t size, uint32_t /*uid*/, bool is_dir,
                    bool is_file) {
  const OversizeElf elf = classify_oversize_elf(path, size);
  if (elf == OversizeElf::Report) note_big_elf(path);
  if (stats_) return record_with_stats(path, size, is_dir, is_file, elf);
  // Admit has to skip the size check, which works with the lower ordinary maximum. The filter's
  // other tests already passed inside the classification.
  if (elf == OversizeElf::Admit) return true;
  return in_size_range(path, size) && filter_.non_size_reason(path) == FilterReason::Pass;
}

bool Finder::record_with_stats(std::string_view path, uint64_t size, bool is_dir, bool is_file,
                               OversizeElf elf) {
  // Held until return, so the rows of one path stay together in the statistics.
  std::lock_guard lock(stats_->mutex);
  decision_stats::DecisionStats& stats = stats_->stats;
  // Records one row; returns whether the checker passed the path.
  auto row = [&](std::string_view checker, bool pass, std::string_view rejection) {
    stats.add(checker, pass ? "SCAN" : rejection, path, is_dir, size);
    return pass;
  };
  stats.add("finder", "FOUND_BEFORE_CHECKERS", path, is_dir, size);
  if (!row("checker_is_file", is_file, "SKIP")) return false;
  if (elf != OversizeElf::Admit) {
    if (size == 0 || size < filter_.min_size()) {
      return row("checker_size_range", false, "TOO_SMALL");
    }
    const bool fits = mu_plugins::admits(path, size, filter_.max_size());
    if (!row("checker_size_range", fits, "TOO_BIG")) return false;
  }
  // The filter gives a single reason for the path, and each row below asks whether that reason is
  // its own: Excluded passes checker_ext and stops at checker_ignore_excludes. The glob and
  // skip-list rows appear only when such rules are configured.
  const FilterReason r = filter_.non_size_reason(path);
  if (!row("checker_ext", r != FilterReason::ExtensionNotScanned, "SKIP")) return false;
  if (filter_.has_exclude_globs() &&
      !row("checker_ignore_excludes", r != FilterReason::Excluded, "SKIP")) {
    return false;
  }
  if (filter_.has_ignore_filename_globs() &&
      !row("checker_ignore_filename_template", r != FilterReason::IgnoredFilename, "SKIP")) {
    return false;
  }
  if (filter_.has_only_filepath_globs() &&
      !row("checker_only_filepath_template", r != FilterReason::NotInOnlyFilepaths, "SKIP")) {
    return false;
  }
  if (filter_.has_skip_extensions() &&
      !row("checker_ignore_ext", r != FilterReason::SkippedExtension, "SKIP")) {
    return false;
  }
  if (corvane_) {
    const HostVerdict h = corvane_->check(utils::utf8_lossy(path));
    stats.add("checker_corvane_filter", host_verdict_decision(h), path, is_dir, size);
    if (host_verdict_ignores(h)) {
      host_excluded_->fetch_add(1);
      return false;
    }
  }
  stats.add("finder", "FOUND_AFTER_CHECKERS", path, is_dir, size);
  return true;
}

bool Finder::record_walk_file(std::string_view path) {
  // The view need not end in a null byte, which stat and lstat require.
  const std::string p(path);
  struct stat st {};
  const int rc = filter_.follow_symlinks() ? utils::sys::stat(p.c_str(), &st) : utils::sys::lstat(p.c_str(), &st);
  if (rc != 0) return false;
  const uint64_t size = st.st_size < 0 ? 0 : static_cast<uint64_t>(st.st_size);
  return record(path, size, static_cast<uint32_t>(st.st_uid), false, S_ISREG(st.st_mode));
}

std::vector<std::string> Finder::take_big_elf_files() {
  // Reading and resetting in one step keeps a second call from logging the same count again.
  const uint64_t dropped = big_elf_->dropped.exchange(0);
  if (dropped != 0) {
    TW_WARN("Oversize-ELF report list hit its {} entry cap; {} further ELF binary(ies) above "
            "--cloudscan-max-elf-size were not reported",
            kBigElfListCap, dropped);
  }
  std::lock_guard lock(big_elf_->mutex);
  return std::exchange(big_elf_->paths, {});
}

void admit_discovered(const HostFilter* corvane, std::string_view path, uint64_t& ignored_count,
                      scan_list::ScanList& list) {
  // The host filter sees a UTF-8 rendering of the path, while the list receives the original
  // bytes.
  if (corvane != nullptr && host_verdict_ignores(corvane->check(utils::utf8_lossy(path)))) {
    ++ignored_count;
    return;
  }
  list.push(path);
}

}  // namespace tarnwick::scanner::finder
