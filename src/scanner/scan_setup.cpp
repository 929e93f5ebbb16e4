// Set-up and discovery of a whole scan: the started result, the progress
// tracker, and the scan list of admitted paths, read from a listing file or
// walked from the scan roots, followed by the oversize-ELF channel.
//
// Discovery's decisions run on the scan thread alone; helper threads only
// list directories ahead of it. Walks go through `TreeWalk`
// (file_walk.hpp), which never follows a link it is not asked to and never
// opens anything but directories; each regular file it meets is judged by
// the finder and, when admitted, by the host product's filter before it is
// queued. Listing files are streamed line by line into the scan list, so a
// listing of millions of paths stays within the list's memory budget.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

#include "feature_flags/feature_flags.hpp"
#include "hash_verdicts/hash_verdicts.hpp"
#include "mu_plugins/mu_plugins.hpp"
#include "scanner/content_hash.hpp"
#include "scanner/decision_stats/decision_stats.hpp"
#include "scanner/file_walk.hpp"
#include "scanner/prescan.hpp"
#include "scanner/scan_driver.hpp"
#include "scanner/scan_session.hpp"
#include "shm_progress/shm_progress.hpp"
#include "state_tracker/state_tracker.hpp"
#include "utils/base64.hpp"
#include "utils/debug_form.hpp"
#include "utils/digest.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/sys/env.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner::discovery";

// Discovery progress is reported once per this many admitted files, so
// small files do not slow the walk down.
constexpr uint64_t kProgressEvery = 1024;
// The I/O pacer is asked once per this many admitted files: often enough to
// hold a long walk, rarely enough to cost nothing on small files.
constexpr uint64_t kPaceEvery = 512;
// Read buffer of the listing file.
constexpr size_t kListingBufferBytes = 8192;
// Longest listing line accepted: far above PATH_MAX even base64-encoded, so
// only a file that is not a listing reaches it.
constexpr size_t kMaxListingLineBytes = 64 * 1024;

std::string shown(std::string_view path) { return utils::debug_quote(path); }

using ProgressFn = std::function<void(uint64_t, std::string_view)>;

// ---- Listing file ----------------------------------------------------------

// Standard base64 (RFC 4648 alphabet), "=" padding required, canonical only.
utils::Result<std::string> decode_base64_line(std::string_view text) {
  auto decoded = utils::base64_decode_strict(text);
  if (!decoded) return utils::fail(std::move(decoded).error());
  return std::move(*decoded);
}

// Text lines of a file through one small buffer.
class LineReader {
 public:
  LineReader(utils::sys::Env& env, utils::UniqueFd fd) : env_(env), fd_(std::move(fd)) {}

  // The next line without its "\n" (none at the end), or an error that
  // names its line number.
  utils::Result<std::optional<std::string>> next() {
    std::string line;
    ++line_no_;
    while (true) {
      if (pos_ == len_) {
        if (eof_) break;
        if (auto filled = fill(); !filled) return line_error(std::move(filled).error());
        continue;
      }
      const char* start = buf_.data() + pos_;
      const void* nl = std::memchr(start, '\n', len_ - pos_);
      const size_t take = nl ? static_cast<const char*>(nl) - start : len_ - pos_;
      if (line.size() + take > kMaxListingLineBytes) {
        return line_error(utils::Error(fmt::format("line longer than {} bytes", kMaxListingLineBytes)));
      }
      line.append(start, take);
      pos_ += take;
      if (nl) {
        ++pos_;
        return finish(std::move(line));
      }
    }
    if (line.empty()) return std::optional<std::string>{};
    return finish(std::move(line));
  }

  [[nodiscard]] uint64_t line_no() const { return line_no_; }

 private:
  utils::Status fill() {
    while (true) {
      const ssize_t n = env_.read(fd_.get(), buf_.data(), buf_.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return utils::fail(utils::os_error_text(errno));
      pos_ = 0;
      len_ = static_cast<size_t>(n);
      eof_ = n == 0;
      return {};
    }
  }

  utils::Result<std::optional<std::string>> finish(std::string line) {
    if (line.ends_with('\r')) line.pop_back();
    if (!utils::is_valid_utf8(line)) {
      return line_error(utils::Error("stream did not contain valid UTF-8"));
    }
    return std::optional<std::string>(std::move(line));
  }

  utils::Result<std::optional<std::string>> line_error(utils::Error cause) const {
    return utils::fail(
        std::move(cause).context(fmt::format("Error reading listing file at line {}", line_no_)));
  }

  utils::sys::Env& env_;
  utils::UniqueFd fd_;
  std::array<char, kListingBufferBytes> buf_{};
  size_t pos_ = 0;
  size_t len_ = 0;
  bool eof_ = false;
  uint64_t line_no_ = 0;
};

// The file filter's verdict on a listed path (the finder is not involved).
bool listing_keeps(const filters::FileFilter& filter, std::string_view path,
                   const struct stat& st) {
  const uint64_t size = st.st_size < 0 ? 0 : static_cast<uint64_t>(st.st_size);
  if (size == 0 || size < filter.min_size()) return false;
  if (!mu_plugins::admits(path, size, filter.max_size())) return false;
  return filter.non_size_reason(path) == filters::FilterReason::Pass;
}

// What discovery builds, whichever source it reads.
struct Discovery {
  const ScanSession& session;
  scan_list::ScanList list;
  ProgressFn progress;
  // Directories the walks could not open: scan errors of the result.
  std::vector<ScanError>& errors;
  uint64_t excluded = 0;
  uint64_t admitted = 0;
  io_pacer::IoPacer* pacer = nullptr;

  const finder::HostFilter* host() const { return session.corvane_filter().get(); }
};

utils::Status read_listing_file(Discovery& d, const std::filesystem::path& listing) {
  const ScanSession& s = d.session;
  TW_INFO("Reading file listing from {}", shown(listing.native()));
  utils::sys::Env& env = s.env();
  utils::UniqueFd fd(env.open(listing.c_str(), O_RDONLY | O_CLOEXEC, 0));
  if (!fd.valid()) {
    return utils::fail(utils::Error(utils::os_error_text(errno))
                           .context(fmt::format("Cannot open listing file: {}", shown(listing.native()))));
  }
  const bool filtered = !(s.config().rapid_account_scan && s.config().cloud_token);
  const bool b64 = s.config().encode_b64_filenames;
  LineReader reader(env, std::move(fd));
  uint64_t total = 0;
  uint64_t dropped = 0;
  while (true) {
    auto line = TW_TRY(reader.next());
    if (!line) break;
    const std::string_view trimmed = utils::trim_unicode_whitespace(*line);
    if (trimmed.empty()) continue;
    std::string path(trimmed);
    if (b64) {
      auto decoded = decode_base64_line(trimmed);
      if (!decoded) {
        TW_WARN("Skipping invalid base64 on line {}: {}", reader.line_no(), decoded.error().message());
        continue;
      }
      path = utils::utf8_lossy(*decoded);
    }
    // A NUL byte would make the system see a shorter path than the filter
    // judges (".../passwd\0x.php"); no file name holds one.
    if (path.find('\0') != std::string::npos) {
      TW_WARN("Listing file: path on line {} holds a NUL byte, skipping: {}", reader.line_no(),
              shown(path));
      continue;
    }
    struct stat st {};
    if (env.stat(path.c_str(), &st) != 0) {
      TW_DEBUG("Listing file: path does not exist, skipping: {}", shown(path));
      continue;
    }
    ++total;
    if (filtered && !listing_keeps(s.file_filter(), path, st)) {
      ++dropped;
      continue;
    }
    finder::admit_discovered(d.host(), path, d.excluded, d.list);
  }
  if (dropped != 0) {
    TW_INFO("FileFilter dropped {} of {} listing files (size/excludes/extension)", dropped, total);
  }
  return {};
}

// ---- Directory walks -------------------------------------------------------

class DiscoveryVisitor final : public WalkVisitor {
 public:
  DiscoveryVisitor(Discovery& d, finder::Finder& finder) : d_(d), finder_(finder) {}

  bool prunes(std::string_view path, bool is_dir, size_t depth) override {
    return finder_.walk_prunes(path, is_dir, depth);
  }

  void file(std::string_view path, const struct stat& st) override {
    const uint64_t size = st.st_size < 0 ? 0 : static_cast<uint64_t>(st.st_size);
    if (!finder_.record(path, size, static_cast<uint32_t>(st.st_uid), false, true)) return;
    ++d_.admitted;
    if (d_.admitted % kProgressEvery == 0) d_.progress(d_.admitted, path);
    finder::admit_discovered(d_.host(), path, d_.excluded, d_.list);
    if (d_.admitted % kPaceEvery == 0) d_.pacer->pace();
  }

  void unreadable_dir(std::string_view path, int err) override {
    const std::string text = fmt::format("Failed to open directory {}: {}", shown(path),
                                         utils::os_error_text(err));
    TW_WARN("{}", text);
    d_.errors.push_back(ScanError{std::string(path), text});
  }

 private:
  Discovery& d_;
  finder::Finder& finder_;
};

void walk_roots(Discovery& d, finder::Finder& finder, const config::ScanConfig& config,
                const std::vector<std::filesystem::path>& roots) {
  if (roots.size() == 1) {
    TW_INFO("Discovering files in {}", shown(roots[0].native()));
  } else {
    TW_INFO("Discovering files in {} directories (from glob {})", roots.size(),
            shown(config.target_path.native()));
  }
  // With statistics on, the finder asks the host filter itself; those
  // exclusions count with the ones of admission.
  const uint64_t host_excluded_before = finder.host_excluded();
  DiscoveryVisitor visitor(d, finder);
  // Directories are listed on as many threads as the scan has jobs; the
  // visitor still sees the walk of one thread, file by file.
  const size_t walkers = pipeline::thread_count_for(
      config.jobs, config.parallel, std::max(1u, std::thread::hardware_concurrency()));
  TreeWalk walk(d.session.env(), config.follow_symlinks, walkers);
  for (const auto& root : roots) {
    if (roots.size() > 1) TW_DEBUG("Walking {}", shown(root.native()));
    walk.walk(root.native(), visitor);
  }
  d.excluded += finder.host_excluded() - host_excluded_before;
}

// ---- Oversize-ELF channel --------------------------------------------------

std::optional<Detection> oversize_elf_detection(const FileStageContext& s, const std::string& path,
                                                DetectionCategory category) {
  auto entry = finder::FileEntry::from_path_no_fd(path);
  if (!entry) {
    TW_WARN("Can't stat oversize ELF {}, skipping: {}", shown(path), entry.error().message());
    return std::nullopt;
  }
  // The same open as the prescan's, through the file gate: below the scan
  // root, no link on the way unless links are followed, never blocking,
  // regular files only.
  auto digest = [&]() -> utils::Result<utils::DualDigest> {
    auto opened = s.gate.open(*entry);
    if (!opened) return std::unexpected(std::move(opened).error().error);
    utils::PreadSource source(opened->fd());
    return utils::stream_sha256_sha1(source, std::numeric_limits<uint64_t>::max());
  }();
  if (!digest) {
    TW_WARN("Failed to read oversize ELF {}, skipping: {}", shown(path), digest.error().full());
    return std::nullopt;
  }
  if (digest->bytes == 0) {
    TW_WARN("Oversize ELF {} is empty", shown(path));
    return std::nullopt;
  }
  if (const auto* wl = s.whitelist().get(); wl != nullptr && wl->contains(digest->sha1_hex)) {
    TW_TRACE("Skipping oversize ELF {}: whitelisted by QUELLOR-WHITELIST.db (sha1: {})",
             shown(path), digest->sha1_hex);
    return std::nullopt;
  }
  return heuristic_detection(s.report_path(path), kHeuristicElfName, *digest,
                             static_cast<int64_t>(entry->mtime()), entry->ctime(), category);
}

void big_elf_detections(const ScanSession& s, finder::Finder& finder, ScanResult& result,
                        const ProgressFn& progress, uint64_t files_found,
                        io_pacer::IoPacer& pacer) {
  std::vector<std::string> files = finder.take_big_elf_files();
  if (const auto* host = s.corvane_filter().get(); host != nullptr) {
    const size_t before = files.size();
    std::erase_if(files, [&](const std::string& p) {
      return finder::host_verdict_ignores(host->check(utils::utf8_lossy(p)));
    });
    if (files.size() != before) {
      TW_INFO("Corvane filter: {} oversize ELF(s) excluded from reporting", before - files.size());
    }
  }
  if (files.empty()) return;
  DetectionCategory category;
  switch (s.config().elf_heuristics) {
    case config::ElfHeuristics::Malicious: category = DetectionCategory::PhpMalware; break;
    case config::ElfHeuristics::Suspicious: category = DetectionCategory::Suspicious; break;
    default: return;
  }
  std::vector<Detection> found;
  for (const auto& path : files) {
    pacer.pace();
    progress(files_found, path);
    if (auto d = oversize_elf_detection(s.file_context(), path, category)) {
      found.push_back(std::move(*d));
    }
  }
  std::vector<Detection> ignored = extract_ignored(s.content_scanner().ignore_hashes(), found);
  TW_INFO("Oversize-ELF channel: {} of {} ELF binary(ies) above --cloudscan-max-elf-size reported "
          "as SMW-HEUR-ELF without scanning",
          found.size(), files.size());
  for (auto& d : found) result.add_detection(std::move(d));
  for (auto& d : ignored) result.add_detection(std::move(d));
}

std::vector<std::string> spill_dirs_for(const config::ScanConfig& c) {
  // The list takes the report and store paths and uses their directories.
  auto text = [](const std::optional<std::filesystem::path>& p) -> std::optional<std::string> {
    if (!p) return std::nullopt;
    return p->native();
  };
  return scan_list::spill_dirs(text(c.json_report), text(c.csv_report), text(c.rapid_account_scan),
                               c.env.tmpdir);
}

std::string representative_path(const scan_list::ScanList& list, const config::ScanConfig& c) {
  if (auto last = list.last_in_memory()) return *last;
  if (const auto& spilled = list.last_spilled()) return *spilled;
  return c.target_path.native();
}

}  // namespace

pipeline::DiscoveredScan pipeline::set_up_and_discover(ScanSession& session) {
  const config::ScanConfig& c = session.config();
  DiscoveredScan out;
  hash_verdicts::refresh_gate_from(feature_flags::flags_path());
  if (const auto reporter = hash_verdicts::current()) {
    out.hash_verdict_baseline = std::pair{reporter->verdicts(), reporter->deduped()};
  }
  utils::sys::Env& env = session.env();
  const auto now = [&env] { return std::chrono::steady_clock::time_point(env.monotonic()); };
  out.started = now();
  if (!c.listing) {
    out.pacer = io_pacer::IoPacer::for_scan(session.scan_roots(),
                                            c.io_pacing == io_pacer::IoPacingMode::Off,
                                            c.io_pacing_threshold, c.env.pacer,
                                            session.io_pacer_clock());
  }
  out.result.scan_path = utils::utf8_lossy(c.target_path.native());
  out.result.db_version = session.db_version();
  // The console line stays off for quiet and detached runs.
  out.progress = std::make_shared<progress::Progress>(0, c.quiet || c.detached_mode);
  out.progress->set_progress_file(c.progress_file);

  state_tracker::start_state("file_discovery");
  const config::ShmProgressHandle& shm = c.shm_progress;
  if (shm) {
    std::lock_guard lock(shm->mutex);
    if (auto* block = shm->usable()) block->set_stage(shm_progress::kStageListing);
  }
  const auto discovery_started = now();

  std::shared_ptr<progress::Progress> tracker = out.progress;
  ProgressFn progress = [tracker, shm](uint64_t found, std::string_view path) {
    tracker->update_list(found, path);
    if (!shm) return;
    std::lock_guard lock(shm->mutex);
    if (auto* block = shm->usable()) block->update_list(found, path);
  };

  Discovery d{session,
              scan_list::ScanList(scan_list::parse_mem_budget(c.env.scan_list_mem_budget),
                                  spill_dirs_for(c)),
              progress,
              out.result.errors};
  d.pacer = &out.pacer;
  if (c.listing) {
    if (auto read = read_listing_file(d, *c.listing); !read) {
      // A listing that cannot be read fails the scan: an empty, successful
      // scan would read as "nothing found" to whoever asked for it.
      TW_WARN("Failed to read listing file: {}", read.error().message());
      session.set_scan_list_failure(
          fmt::format("Failed to read listing file: {}", read.error().full()));
      state_tracker::end_state();
      return out;
    }
  } else {
    walk_roots(d, session.finder(), c, session.scan_roots());
  }

  const uint64_t found = d.list.pushed();
  out.result.finder_time = std::chrono::duration_cast<Duration>(now() - discovery_started);
  TW_INFO("Found {} files to scan", found);
  if (const auto& stats = session.decision_stats()) {
    decision_stats::DecisionStats taken;
    {
      std::lock_guard lock(stats->mutex);
      taken = std::exchange(stats->stats, decision_stats::DecisionStats{});
    }
    out.result.decision_stats.merge(taken);
  }
  if (d.excluded != 0) TW_INFO("Corvane filter: {} files excluded from scanning", d.excluded);
  out.result.total_files = found;

  big_elf_detections(session, session.finder(), out.result, progress, found, out.pacer);

  const std::string rep = representative_path(d.list, c);
  tracker->set_files_total(found);
  tracker->flush_list_complete(found, rep);
  if (shm) {
    std::lock_guard lock(shm->mutex);
    if (auto* block = shm->usable()) block->update_list(found, rep);
  }
  state_tracker::end_state();

  out.files_found = found;
  out.batch_size = std::max<uint64_t>(std::min(found, pipeline::kMaxBatchFiles), c.batch_size);
  out.scan_list.emplace(std::move(d.list));
  return out;
}

}  // namespace tarnwick::scanner
