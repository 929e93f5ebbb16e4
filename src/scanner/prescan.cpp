// The door of the local scan for one discovered file: the prescan gates and
// the bounded read.
//
// Gates run in a fixed order and the first that decides ends the prescan:
// scan-root confinement, the ELF rules, the size gate (with the mu-plugins
// rules), the host product's filter, the bounded read, empty content, smart
// triage and the die guard. Only the ELF test reads before the size gate,
// and then only the 18-byte header; oversize mu-plugins and ELF executables
// are hashed by streaming, never held in memory.
//
// The file is opened once, by the file gate, at the first gate that needs
// its bytes (at once when links are not followed: the gate's confinement
// stands in for the canonical-path check). The ELF header, the hashing of
// oversize files and the bounded read all use that one descriptor, with
// pread at explicit offsets, so users of a descriptor kept since discovery
// never disturb each other's file position.
#include "scanner/prescan.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <limits>
#include <memory>
#include <system_error>

#include "filters/filters.hpp"
#include "hash_verdicts/hash_verdicts.hpp"
#include "mu_plugins/mu_plugins.hpp"
#include "pcre2_utils/pcre2_utils.hpp"
#include "scanner/content_hash.hpp"
#include "scanner/decision_stats/decision_stats.hpp"
#include "state_tracker/state_tracker.hpp"
#include "utils/debug_form.hpp"
#include "utils/digest.hpp"
#include "utils/file_io.hpp"
#include "utils/hex.hpp"
#include "utils/log.hpp"
#include "utils/sys.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::scanner {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner::prescan";

// The ELF test looks at the identification bytes and e_type only.
constexpr size_t kElfHeaderBytes = 18;
constexpr std::string_view kElfMagic = "\x7f" "ELF";
// 64-bit, little-endian, version 1, System V ABI, e_type 4 (core).
constexpr std::string_view kCoreDumpHeader{
    "\x7f" "ELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x04\x00", kElfHeaderBytes};

// PHP under mu-plugins in this band is loaded on every request but too big
// to scan: it is reported by its hashes instead.
constexpr uint64_t kMuPluginOversizeMin = mu_plugins::kAnyExtensionCap + 1;
constexpr uint64_t kMuPluginOversizeMax = mu_plugins::kPhpCap;
// One byte past the band, so a file that grew beyond it is told apart.
constexpr uint64_t kMuPluginHashLimit = kMuPluginOversizeMax + 1;
// Files below mu-plugins are scanned up to this size whatever --size says.
constexpr uint64_t kMuPluginScanLimit = mu_plugins::kAnyExtensionCap;

// One pread is at most this big, so a file that grows while it is read
// costs no more than one chunk past the cap.
constexpr size_t kReadChunkBytes = 1 << 20;

constexpr std::string_view kMuPluginOversizeName = "SMW-HEUR-MUPLUGIN-OVERSIZE";

std::string shown(std::string_view path) { return utils::debug_quote(path); }

utils::Error os_error(int err, std::string outer) {
  return utils::Error(utils::os_error_text(err)).context(std::move(outer));
}

void warn_outside_root(std::string_view path) {
  TW_WARN("Skipping file outside scan root (possible symlink escape): {}", shown(path));
}

// What the size gate decided.
struct SizeGate {
  std::optional<PrescanOutcome> decided;  // set when the gate ended the prescan
  uint64_t read_cap = 0;
};

// Ends the calling thread's state-trace file on every way out.
struct TraceFileScope {
  explicit TraceFileScope(std::string_view path) {
    if (state_tracker::enabled()) state_tracker::start_file(utils::utf8_lossy(path));
  }
  ~TraceFileScope() { state_tracker::end_file(); }
  TraceFileScope(const TraceFileScope&) = delete;
  TraceFileScope& operator=(const TraceFileScope&) = delete;
};

}  // namespace

// ---- Opening and reading a discovered file ---------------------------------

namespace {

// The buffer the scanning thread read its last file into, kept for its next
// file so that a scan of many small files does not allocate one per file.
thread_local std::string t_read_buffer;

std::string take_read_buffer() {
  std::string buffer = std::move(t_read_buffer);
  t_read_buffer = std::string();
  buffer.clear();
  return buffer;
}

}  // namespace

void give_back_read_buffer(std::string&& bytes) {
  if (bytes.capacity() > kKeptReadBufferBytes) {
    std::string().swap(bytes);  // released: an oversized file's buffer is not kept
    return;
  }
  t_read_buffer = std::move(bytes);
}

size_t kept_read_buffer_capacity() { return t_read_buffer.capacity(); }

// The bounded read of an opened file: at most `cap` bytes, and one byte
// more to tell a file that holds more than the cap.
utils::Result<BoundedRead> read_bounded(utils::sys::Env& env, const OpenedFile& file,
                                        const finder::FileEntry& entry, uint64_t cap) {
  const std::string& path = entry.path();
  const uint64_t size_now = file.size();
  if (size_now != entry.size()) {
    TW_WARN("File size changed during scan: {} (expected {}, got {})", shown(path), entry.size(),
            size_now);
  }
  const uint64_t limit = cap == std::numeric_limits<uint64_t>::max() ? cap : cap + 1;
  BoundedRead out;
  out.bytes = take_read_buffer();
  out.actual_size = size_now;
  out.bytes.reserve(static_cast<size_t>(std::min(cap, size_now)));
  while (out.bytes.size() < limit) {
    const size_t old = out.bytes.size();
    // The first read asks for the size the file has now and one byte more
    // (which tells a file that grew); later reads go by whole chunks.
    const uint64_t want = old == 0 ? size_now + 1 : kReadChunkBytes;
    const size_t chunk = static_cast<size_t>(std::min<uint64_t>({limit - old, want, kReadChunkBytes}));
    // The buffer grows without being zero-filled first: pread writes it.
    ssize_t got = 0;
    int read_errno = 0;
    out.bytes.resize_and_overwrite(old + chunk, [&](char* buf, size_t) {
      got = utils::sys::pread_full(env, file.fd(), buf + old, chunk, old);
      if (got < 0) read_errno = errno;
      return old + (got < 0 ? 0 : static_cast<size_t>(got));
    });
    if (got < 0) {
      return utils::fail(os_error(read_errno, fmt::format("Failed to read file {}", shown(path))));
    }
    if (static_cast<size_t>(got) < chunk) break;  // end of file
  }
  out.complete = out.bytes.size() <= cap;
  if (!out.complete) out.bytes.resize(static_cast<size_t>(cap));
  return out;
}

utils::Result<BoundedRead> read_file_entry_bounded(const FileGate& gate,
                                                   const finder::FileEntry& entry, uint64_t cap) {
  auto opened = gate.open(entry);
  if (!opened) return std::unexpected(std::move(opened).error().error);
  return read_bounded(gate.env(), *opened, entry, cap);
}

// ---- The gates ---------------------------------------------------------------

namespace {

// The first min(size, 18) bytes; none on a short read.
std::optional<std::string> read_elf_header(utils::sys::Env& env, const OpenedFile& file) {
  const size_t want = static_cast<size_t>(std::min<uint64_t>(file.size(), kElfHeaderBytes));
  std::string header(want, '\0');
  const ssize_t got = utils::sys::pread_full(env, file.fd(), header.data(), want, 0);
  if (got < 0 || static_cast<size_t>(got) != want) return std::nullopt;
  return header;
}

class Prescan {
 public:
  Prescan(const FileStageContext& stage, const finder::FileEntry& entry, FileContext& context)
      : s_(stage), entry_(entry), config_(stage.config), ctx_(context), path_(entry.path()) {}

  PrescanOutcome run() {
    hash_verdicts::begin_file();
    if (!s_.gate.follows_symlinks()) {
      if (auto refused = confinement()) return std::move(*refused);
    }
    if (config_.elf_heuristics != config::ElfHeuristics::Off) {
      if (auto decided = elf_rules()) return std::move(*decided);
    }
    SizeGate size = size_gate();
    if (size.decided) return std::move(*size.decided);
    if (host_filter_ignores()) return PrescanSkip{};
    return read_and_triage(size.read_cap);
  }

 private:
  void row(std::string_view stage, std::string_view decision) const {
    ctx_.decide(stage, decision, path_, entry_.size());
  }

  // The file opened once by the gate, at the first step that needs it.
  const GateResult& file() const {
    if (!opened_) opened_.emplace(s_.gate.open(entry_));
    return *opened_;
  }
  utils::Error open_error() const { return file().error().error; }

  // The gate's confinement: a path outside every root is skipped; one whose
  // directories now lead out of the root is refused (a failed file, which
  // the scan reports as a scan error). Other open failures surface where
  // the bytes are needed.
  std::optional<PrescanOutcome> confinement() const {
    const GateResult& opened = file();
    if (opened) return std::nullopt;
    switch (opened.error().refusal) {
      case GateRefusal::OutsideRoots:
        warn_outside_root(path_);
        return PrescanSkip{};
      case GateRefusal::LeftRoot:
        TW_WARN("Not reading {}: {}", shown(path_), opened.error().error.full());
        return PrescanFailed{opened.error().error};
      default:
        return std::nullopt;
    }
  }

  std::optional<PrescanOutcome> elf_rules() const {
    const auto header = file() ? read_elf_header(s_.env, *file()) : std::nullopt;
    if (!header || header->size() < kElfMagic.size() || !header->starts_with(kElfMagic)) {
      row("elf", "SKIP");
      return std::nullopt;
    }
    if (*header == kCoreDumpHeader) {
      row("core_dump", "SCAN");
      TW_TRACE("Skipping {}: core dump file", shown(path_));
      return PrescanSkip{};
    }
    row("core_dump", "SKIP");
    switch (config_.elf_heuristics) {
      case config::ElfHeuristics::Ignore:
        row("elf", "heuristics_ignore");
        record_from_open_file("elf", "heuristics_ignore");
        TW_TRACE("Skipping {}: ELF binary (heuristics-ignore mode)", shown(path_));
        return PrescanSkip{};
      case config::ElfHeuristics::Malicious:
        row("elf", "heuristics");
        return report_elf(DetectionCategory::PhpMalware);
      case config::ElfHeuristics::Suspicious:
        row("elf", "heuristics_suspicious");
        return report_elf(DetectionCategory::Suspicious);
      case config::ElfHeuristics::Off:
        break;
    }
    return std::nullopt;
  }

  PrescanOutcome report_elf(DetectionCategory category) const {
    auto digest = hash_whole(std::nullopt);
    if (!digest) {
      TW_WARN("Failed to read ELF file {}, skipping: {}", shown(path_), digest.error().full());
      return PrescanSkip{};
    }
    if (digest->bytes == 0) {
      TW_WARN("ELF file {} is empty", shown(path_));
      return PrescanSkip{};
    }
    hash_verdicts::record("elf",
                          category == DetectionCategory::PhpMalware ? "heuristics"
                                                                    : "heuristics_suspicious",
                          hash_verdicts::HexDigest{digest->sha256_hex});
    if (const auto* wl = s_.whitelist().get(); wl != nullptr && wl->contains(digest->sha1_hex)) {
      TW_TRACE("Skipping {}: ELF whitelisted by QUELLOR-WHITELIST.db (sha1: {})", shown(path_),
               digest->sha1_hex);
      return PrescanSkip{};
    }
    return detections(heuristic_detection(report_path(), kHeuristicElfName, *digest,
                                          static_cast<int64_t>(entry_.mtime()), entry_.ctime(),
                                          category));
  }

  // --size, raised for files under a mu-plugins directory.
  uint64_t size_limit() const {
    const uint64_t max = config_.max_size;
    return mu_plugins::scan_size_limit(path_, max);
  }

  // A verdict's digest comes from the file this scan opened, never from
  // the path again, and a file over the size limit is not read for one.
  void record_from_open_file(std::string_view engine, std::string_view reason) const {
    if (!hash_verdicts::reports(engine, reason) || !file()) return;
    const uint64_t limit = size_limit();
    if (file()->size() > limit) return;
    hash_verdicts::record(engine, reason, hash_verdicts::OpenFile{file()->fd(), limit});
  }

  // For a file too big to read: only a digest the scan already made of the
  // whole file serves.
  void record_from_memo(std::string_view engine, std::string_view reason) const {
    if (!hash_verdicts::reports(engine, reason)) return;
    const auto memo = entry_.memo();
    if (!memo || memo->bytes_hashed != entry_.size()) return;
    hash_verdicts::record(engine, reason,
                          hash_verdicts::HexDigest{utils::hex::encode(memo->sha256)});
  }

  SizeGate size_gate() const {
    const uint64_t max = config_.max_size;
    const uint64_t size = entry_.size();
    if (config_.oversize_read_cap) {
      // An upload job scans every file, reading past --size up to its cap.
      row("checker_size_range_sig_scan", "SCAN");
      return SizeGate{std::nullopt, size > max ? *config_.oversize_read_cap : max};
    }
    if (mu_plugins::is_oversize_php(path_, size)) return SizeGate{oversize_mu_plugin(), 0};
    const uint64_t limit = size_limit();
    if (size > limit) {
      row("checker_size_range_sig_scan", "TOO_BIG");
      record_from_memo("checker_size_range_sig_scan", "TOO_BIG");
      TW_TRACE("Skipping {}: file too large ({} > {})", shown(path_), size, max);
      return SizeGate{PrescanSkip{}, 0};
    }
    row("checker_size_range_sig_scan", "SCAN");
    return SizeGate{std::nullopt, limit};
  }

  PrescanOutcome oversize_mu_plugin() const {
    auto digest = hash_whole(kMuPluginHashLimit);
    if (!digest) {
      TW_WARN("Failed to read oversize mu-plugin {}, skipping: {}", shown(path_),
              digest.error().full());
      return PrescanSkip{};
    }
    if (digest->bytes < kMuPluginOversizeMin || digest->bytes > kMuPluginOversizeMax) {
      TW_DEBUG("{} is {} bytes at read time ({} at discovery): outside the {}..={} band of the "
               "oversize mu-plugin rule, leaving it to the next scan",
               shown(path_), digest->bytes, entry_.size(), kMuPluginOversizeMin,
               kMuPluginOversizeMax);
      row("mu_plugins_oversize", "SKIP");
      return PrescanSkip{};
    }
    row("mu_plugins_oversize", "heuristics");
    TW_INFO("{}: {} bytes PHP under mu-plugins, above the {} byte cap — reported as {} without "
            "scanning (WRK-55219)",
            shown(path_), digest->bytes, kMuPluginScanLimit, kMuPluginOversizeName);
    return detections(heuristic_detection(report_path(), kMuPluginOversizeName, *digest,
                                          static_cast<int64_t>(entry_.mtime()), entry_.ctime(),
                                          DetectionCategory::PhpMalware));
  }

  bool host_filter_ignores() const {
    const filters::CorvaneFilter* host = s_.host_filter;
    if (host == nullptr || !finder::host_verdict_ignores(host->check(utils::utf8_lossy(path_))))
      return false;
    TW_TRACE("Skipping {}: matched Corvane internal filter", shown(path_));
    return true;
  }

  PrescanOutcome read_and_triage(uint64_t read_cap) const {
    const auto started = s_.env.monotonic();
    if (!file()) return PrescanFailed{open_error()};
    auto read = read_bounded(s_.env, *file(), entry_, read_cap);
    if (!read) return PrescanFailed{std::move(read).error()};
    state_tracker::record_substate(
        "read_file", std::chrono::duration<double>(s_.env.monotonic() - started).count());
    if (!read->complete) {
      TW_DEBUG("hash-verdict: {} read truncated at {} bytes; pre-read verdicts not reported (their "
               "PHP hash is whole-file)",
               shown(path_), read_cap);
    }
    if (read->bytes.empty()) {
      row("checker_before_norm", "failed_to_read");
      return PrescanSkip{};
    }
    PrescanContent content{std::move(read->bytes), filters::FileFilter::rule_extension(path_),
                           read->actual_size, false};
    const bool whole = read->complete;
    if (config_.smart || config_.use_filters) {
      switch (smart_triage(content, whole)) {
        case filters::SmartDecision::Kind::Skip: return PrescanSkip{true};
        case filters::SmartDecision::Kind::EsusOnly:
          content.esus_only = true;
          return content;
        case filters::SmartDecision::Kind::Scan: break;
      }
    }
    if (config_.skip_die && filters::is_die_guarded(content.bytes)) {
      row("smart_scan", "is_die");
      if (whole) hash_verdicts::record("smart_scan", "is_die", hash_verdicts::Content{content.bytes});
      TW_TRACE("Skipping {}: die-guarded log (SKIP_DIE)", shown(path_));
      return PrescanSkip{};
    }
    return content;
  }

  filters::SmartDecision::Kind smart_triage(const PrescanContent& c, bool whole) const {
    const std::string_view bytes = c.bytes;
    const std::string_view header = bytes.substr(0, std::min(bytes.size(), filters::kSmartHeaderBytes));
    std::optional<std::string_view> tail;
    if (bytes.size() >= 2) tail = bytes.substr(bytes.size() - 2);
    const auto started = s_.env.monotonic();
    const filters::SmartDecision decision =
        s_.smart_filter.should_scan_smart(c.extension, header, bytes, tail);
    ctx_.timings.smart_time_preg += std::chrono::duration_cast<Duration>(s_.env.monotonic() - started);
    const std::string_view reason_name =
        decision.reason == filters::SmartFilterReason::NotInteresting ? "is_not_interesting"
                                                                      : "is_not_critical";
    const std::string_view reason_label =
        decision.reason ? filters::smart_filter_reason_name(*decision.reason) : "";
    switch (decision.kind) {
      case filters::SmartDecision::Kind::Skip:
        row("smart_scan", reason_name);
        if (whole) hash_verdicts::record("smart_scan", reason_name, hash_verdicts::Content{bytes});
        TW_TRACE("Smart filter: skipping {} (reason: {})", shown(path_), reason_label);
        break;
      case filters::SmartDecision::Kind::EsusOnly:
        row("checker_before_norm", "interesting_for_esus");
        if (whole) hash_verdicts::record("checker_before_norm", "interesting_for_esus",
                                      hash_verdicts::Content{bytes});
        TW_TRACE("Smart filter: ESUS-only check for {}", shown(path_));
        break;
      case filters::SmartDecision::Kind::Scan:
        row("smart_scan", "SCAN");
        TW_TRACE("Smart filter: scanning {} (reason: {})", shown(path_), reason_label);
        break;
    }
    return decision.kind;
  }

  // SHA-256 and SHA-1 in one streaming pass, of at most `limit` bytes.
  utils::Result<utils::DualDigest> hash_whole(std::optional<uint64_t> limit) const {
    if (!file()) return std::unexpected(open_error());
    utils::PreadSource source(file()->fd());
    return utils::stream_sha256_sha1(source, limit.value_or(std::numeric_limits<uint64_t>::max()));
  }

  std::string report_path() const { return s_.report_path(path_); }

  // The detection kept or re-filed as ignored by hash, kept ones first.
  PrescanOutcome detections(Detection d) const {
    std::vector<Detection> kept;
    kept.push_back(std::move(d));
    std::vector<Detection> ignored = extract_ignored(s_.ignore_hashes(), kept);
    for (auto& i : ignored) kept.push_back(std::move(i));
    return PrescanDetections{std::move(kept)};
  }

  const FileStageContext& s_;
  const finder::FileEntry& entry_;
  const config::ScanConfig& config_;
  FileContext& ctx_;
  const std::string& path_;
  mutable std::optional<GateResult> opened_;
};

}  // namespace

Detection heuristic_detection(std::string report_path, std::string_view name,
                              const utils::DualDigest& digest, int64_t mtime, int64_t ctime,
                              DetectionCategory category) {
  Detection d;
  d.path = std::move(report_path);
  d.name = std::string(name);
  d.sha256 = digest.sha256_hex;
  d.sha1 = digest.sha1_hex;
  d.size = digest.bytes;
  d.mtime = mtime;
  d.ctime = ctime;
  d.category = category;
  return d;
}

PrescanOutcome prescan_file(const FileStageContext& stage, const finder::FileEntry& entry,
                            FileContext& context) {
  return Prescan(stage, entry, context).run();
}

FileScanResult scan_discovered_file(const FileStageContext& stage, const finder::FileEntry& entry,
                                    FileContext& context) {
  const TraceFileScope trace(entry.path());
  PrescanOutcome outcome = prescan_file(stage, entry, context);
  if (std::holds_alternative<PrescanSkip>(outcome)) return std::optional<std::vector<Detection>>{};
  if (auto* d = std::get_if<PrescanDetections>(&outcome)) {
    return std::optional<std::vector<Detection>>(std::move(d->detections));
  }
  if (auto* f = std::get_if<PrescanFailed>(&outcome)) return std::unexpected(std::move(f->error));
  auto& c = std::get<PrescanContent>(outcome);
  const ReportContext report{stage.report_path(entry.path()), c.actual_size,
                             static_cast<int64_t>(entry.mtime()), entry.ctime()};
  FileScanResult result =
      stage.content.scan(c.bytes, entry.path(), c.extension, c.esus_only, report, context);
  give_back_read_buffer(std::move(c.bytes));
  return result;
}

// An internal fault while scanning one file fails that file only: the scan
// of a hostile tree must not end because one input hit a bug.
FileScanResult scan_discovered_file_guarded(const FileStageContext& stage,
                                            const finder::FileEntry& entry, FileContext& context) {
  try {
    return scan_discovered_file(stage, entry, context);
  } catch (...) {
    const std::string text = utils::panic_message(std::current_exception());
    TW_ERROR("Internal error while scanning {}: {}", utils::debug_quote(entry.path()), text);
    return std::unexpected(utils::Error("internal error: " + text));
  }
}

}  // namespace tarnwick::scanner
