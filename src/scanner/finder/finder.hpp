#pragma once
// The finder: first gate of file selection.
//
// While the scanner core walks the scan targets it asks `walk_prunes` for
// every entry and hands every regular file to `record` with its size and
// owner. The finder applies the file filter in a fixed order, counts each
// decision in the decision statistics when they are collected, consults the
// host product's ignore filter (through the `HostFilter` seam; absent means
// nothing is excluded) and sets aside ELF executables too large to scan for
// the oversize-ELF report. Admitted paths go through `admit_discovered` into
// the scan list. `FileEntry` (file_entry.hpp) is the record of one
// discovered file for the rest of the scan.
//
// Ownership: the finder owns its copy of the file filter; the statistics, the
// oversize-ELF list and its overflow counter are shared with the scanner core,
// which reads them after the walk.
//
// Thread-safety: `record` runs on the discovery thread; the statistics and
// the list are each behind a mutex held for one call, the counter is atomic.
//
// Bounds: at most kBigElfListCap oversize ELF paths are kept (the rest are
// only counted); the ELF test reads kElfHeaderSize bytes of a file, opened
// through the scan's file gate (`set_file_opener`), which never blocks and
// refuses anything but a regular file.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filters/filters.hpp"
#include "filters/host_filter.hpp"
#include "scanner/decision_stats/decision_stats.hpp"
#include "scanner/finder/file_entry.hpp"
#include "scanner/finder/opened_file.hpp"

namespace tarnwick::scanner::scan_list {
class ScanList;
}

namespace tarnwick::scanner::finder {

// Oversize ELF paths kept for the report; a larger list would only feed a
// report nobody reads, while the count of the rest is still logged.
inline constexpr size_t kBigElfListCap = 10000;
// Bytes of an ELF header the oversize test looks at (ident + e_type).
inline constexpr size_t kElfHeaderSize = 18;

// The host product's ignore filter as the finder sees it (filters module).
using filters::host_verdict_decision;
using filters::host_verdict_ignores;
using filters::HostFilter;
using filters::HostVerdict;

// Opens a discovered path for the oversize-ELF test: the scan's file gate
// (scanner/file_gate.hpp) behind it, none when the gate refuses the path.
using FileOpener = std::function<std::optional<OpenedFile>(std::string_view path)>;

// Result of the oversize-ELF test.
enum class OversizeElf : uint8_t {
  No = 0,      // not an oversize ELF case
  Admit = 1,   // above the filter's maximum, within the ELF limit: scanned
  Report = 2,  // above the ELF limit: listed for the report, never scanned
};

// The ELF limit for an ELF mode (0 off, 1 heuristics, 2 heuristics as
// suspicious, 3 heuristics ignored) and --cloudscan-max-elf-size: set only
// for modes 1 and 2; 0 stands for no limit.
[[nodiscard]] std::optional<uint64_t> elf_cutoff_for(uint8_t elf_mode, uint64_t max_elf_size);

class Finder {
 public:
  explicit Finder(filters::FileFilter filter);

  // Attaches shared statistics and the (optional) host filter; `record`
  // then counts every decision and consults the host filter itself.
  [[nodiscard]] Finder with_decision_stats(
      std::shared_ptr<decision_stats::LockedDecisionStats> stats,
      std::shared_ptr<const HostFilter> corvane) &&;
  void set_elf_cutoff(std::optional<uint64_t> cutoff) { elf_cutoff_ = cutoff; }
  // How the ELF test opens a file; without one it reads no header, so no
  // file is an oversize ELF case.
  void set_file_opener(FileOpener opener) { opener_ = std::move(opener); }

  [[nodiscard]] OversizeElf classify_oversize_elf(std::string_view path, uint64_t size) const;
  // True when the path is to be queued for scanning. `is_dir` only reaches
  // the statistics; the walk passes false and true.
  bool record(std::string_view path, uint64_t size, uint32_t uid, bool is_dir, bool is_file);
  // The walk's prune test for one entry (depth 0 = the starting point).
  [[nodiscard]] bool walk_prunes(std::string_view path, bool is_dir, size_t depth) const {
    return filter_.walk_prunes(path, is_dir, depth);
  }
  // The walk's per-file step: metadata (following links as the filter
  // says), then `record`. An entry whose metadata cannot be read is dropped.
  bool record_walk_file(std::string_view path);

  // Hands over the oversize-ELF list, leaving it empty; logs how many more
  // were not listed because the list was full.
  [[nodiscard]] std::vector<std::string> take_big_elf_files();

  [[nodiscard]] const filters::FileFilter& filter() const { return filter_; }
  [[nodiscard]] const std::optional<uint64_t>& elf_cutoff() const { return elf_cutoff_; }
  [[nodiscard]] const std::shared_ptr<decision_stats::LockedDecisionStats>& stats() const {
    return stats_;
  }
  [[nodiscard]] uint64_t big_elf_dropped() const { return big_elf_->dropped.load(); }
  // Paths `record` dropped on the host filter's word (only with statistics,
  // where it consults the filter itself); the scanner core adds them to the
  // exclusions it counts in `admit_discovered`.
  [[nodiscard]] uint64_t host_excluded() const { return host_excluded_->load(); }

 private:
  struct BigElfList {
    std::mutex mutex;
    std::vector<std::string> paths;
    std::atomic<uint64_t> dropped{0};
  };

  void note_big_elf(std::string_view path);
  [[nodiscard]] bool in_size_range(std::string_view path, uint64_t size) const;
  bool record_with_stats(std::string_view path, uint64_t size, bool is_dir, bool is_file,
                         OversizeElf elf);

  filters::FileFilter filter_;
  std::optional<uint64_t> elf_cutoff_;
  FileOpener opener_;
  std::shared_ptr<BigElfList> big_elf_;
  std::shared_ptr<decision_stats::LockedDecisionStats> stats_;
  std::shared_ptr<const HostFilter> corvane_;
  std::shared_ptr<std::atomic<uint64_t>> host_excluded_;
};

// The last gate before the scan list: with a host filter, drops (and counts
// in `ignored_count`) the paths it ignores; pushes the others.
void admit_discovered(const HostFilter* corvane, std::string_view path, uint64_t& ignored_count,
                      scan_list::ScanList& list);

}  // namespace tarnwick::scanner::finder
