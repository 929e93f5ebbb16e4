/*
 * Asks the cloud about one batch of files and sorts the batch into settled files and residue that
 * still needs a local scan. `hash_lookup_stage` passes the entries to the client through
 * `EntrySource`, which reads them by index through the file gate, then adds the answer's counts
 * and detections to the scan result. White verdicts are checked against the files' present
 * metadata before they are cached or used to settle anything. The entries are moved out only in
 * the last loop, because every earlier step still reads them.
 */
#include "scanner/hash_lookup_stage.hpp"

#include <chrono>

#include <fmt/format.h>

#include "scanner/content_hash.hpp"
#include "scanner/decision_stats/decision_stats.hpp"
#include "scanner/file_context.hpp"
#include "scanner/prescan.hpp"
#include "scanner/result_finishing.hpp"
#include "scanner/scan_driver.hpp"
#include "utils/debug_form.hpp"
#include "utils/digest.hpp"
#include "utils/file_io.hpp"
#include "utils/hex.hpp"
#include "utils/log.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::scanner {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner";
// The signature-id field of a record decided by the cloud.
constexpr std::string_view kCloudSigId = "\x01" "cloud.rx";

// Reads a file the gate opened, by offset, through the gate's environment.
class GateSource final : public utils::ByteSource {
 public:
  // The descriptor is borrowed, so the opened file must outlive this source. Each source keeps its
  // own offset, starting at 0, and so does not depend on the descriptor's shared position.
  GateSource(utils::sys::Env& env, int fd) : env_(env), fd_(fd) {}
  utils::Result<std::size_t> read(std::span<std::uint8_t> buf) override {
    const ssize_t n = utils::sys::pread_full(env_, fd_, buf.data(), buf.size(), offset_);
    if (n < 0) return utils::fail(utils::os_error_text(errno));
    offset_ += static_cast<uint64_t>(n);
    return static_cast<std::size_t>(n);
  }

 private:
  utils::sys::Env& env_;
  int fd_;
  uint64_t offset_ = 0;
};

// The batch's entries as the lookup reads them: through the gate, never by
// path, and only as far as the lookup asks.
class EntrySource final : public cloudscan::LookupSource {
 public:
  // Both references must stay valid and the vector unchanged for as long as the client uses this
  // source. An index refers to the same position in `entries` as in the list of files given to the
  // client.
  EntrySource(const FileGate& gate, const std::vector<finder::FileEntry>& entries)
      : gate_(gate), entries_(entries) {}

  std::optional<cloudscan::LookupHash> known_hash(size_t i) override {
    // A digest already held by the entry saves opening and reading the file again.
    const auto memo = entries_[i].memo();
    if (!memo) return std::nullopt;
    return cloudscan::LookupHash{utils::hex::encode(memo->sha256), memo->bytes_hashed,
                                 memo->is_elf};
  }

  utils::Result<bool> starts_with_elf_magic(size_t i) override {
    auto opened = gate_.open(entries_[i]);
    if (!opened) return std::unexpected(std::move(opened).error().error);
    uint8_t magic[4] = {};
    const ssize_t n = utils::sys::pread_full(gate_.env(), opened->fd(), magic, sizeof magic, 0);
    if (n < 0) return utils::fail(utils::os_error_text(errno));
    // The count is tested first, so a file of fewer than four bytes gives false and not an error.
    return n == 4 && magic[0] == 0x7F && magic[1] == 'E' && magic[2] == 'L' && magic[3] == 'F';
  }

  utils::Result<cloudscan::LookupHash> hash(size_t i, uint64_t limit, bool remember) override {
    auto opened = gate_.open(entries_[i]);
    if (!opened) return std::unexpected(std::move(opened).error().error);
    GateSource source(gate_.env(), opened->fd());
    auto memo = utils::stream_content_hash(source, limit);
    if (!memo) return std::unexpected(std::move(memo).error());
    // A digest is kept on the entry only if reading ended below the limit, because a file that
    // reaches it may go on and the digest would then cover just a part. With a limit of 1000, 999
    // bytes are remembered and 1000 are not. For a limit of 0 the unsigned subtraction wraps to
    // the maximum and the test always passes.
    if (remember && memo->bytes_hashed <= limit - 1) {
      finder::ContentMemo m;
      m.sha256 = memo->sha256;
      m.bytes_hashed = memo->bytes_hashed;
      m.hashed_at = memo->hashed_at;
      m.is_elf = memo->is_elf;
      (void)entries_[i].set_memo(m);
    }
    return cloudscan::LookupHash{utils::hex::encode(memo->sha256), memo->bytes_hashed,
                                 memo->is_elf};
  }

 private:
  const FileGate& gate_;
  const std::vector<finder::FileEntry>& entries_;
};

// The all-zero defaults stand in for a path in the answer that matches no entry of the batch.
struct Facts {
  uint64_t size = 0;
  int64_t mtime = 0;
  int64_t ctime = 0;
};

uint64_t wall_seconds(utils::sys::Clock& clock) {
  const int64_t s = clock.wall_ns() / 1'000'000'000;
  // A clock set before 1970 gives 0; a plain cast would turn the negative value into a huge one.
  return s > 0 ? static_cast<uint64_t>(s) : 0;
}

}  // namespace

uint64_t record_cloud_only_verdicts(rapidscan::RapidAccountScan& store,
                                    const std::vector<CloudOnlyDecided>& records,
                                    uint64_t size_limit) {
  const uint64_t cap = store.config().hash_cap;
  // A cap of 0 means that the store adds no bound of its own. With a size limit of 2,000,000 and a
  // cap of 1,000,000, records above 1,000,000 bytes are passed over.
  const uint64_t limit = cap == 0 ? size_limit : std::min(size_limit, cap);
  uint64_t accepted = 0;
  for (const auto& r : records) {
    if (r.size > limit) continue;
    const auto verdict = r.outcome == kOutcomeWhiteExtended ? rapidscan::Verdict::WHITE_EXTENDED
                                                            : rapidscan::Verdict::WHITE;
    auto stored = store.record_result(r.path, static_cast<int64_t>(r.scanned_at), verdict,
                                      r.sha256, kCloudSigId, r.name);
    // One failed write does not stop the rest; that record is just not cached. A write that
    // succeeds but returns false is not counted as accepted either.
    if (!stored) {
      TW_DEBUG("Failed to record cloud-only RapidScan result: {}", stored.error().message());
      continue;
    }
    if (*stored) ++accepted;
  }
  return accepted;
}

std::pair<std::vector<detection::Detection>, std::vector<detection::Detection>>
cloud_detections_from_result(const cloudscan::CloudScanResult& answer,
                             const std::vector<finder::FileEntry>& entries,
                             const HashLookupInputs& in) {
  // Keyed by the entry's own path, as the answer's maps are. If a path occurs twice in the batch,
  // the later entry's values win.
  cloudscan::PathMap<Facts> facts;
  for (const auto& e : entries) {
    facts[e.path()] = Facts{e.size(), static_cast<int64_t>(e.mtime()), e.ctime()};
  }
  // Applied only to the path shown in a detection. Lookups keep using the original path, since a
  // mapped one would not be found in the answer or the facts.
  const auto report = [&](const std::string& p) { return in.report_path ? in.report_path(p) : p; };
  std::vector<detection::Detection> hashed;
  const auto make = [&](const cloudscan::PathMap<std::string>& map) {
    for (const auto& [path, name] : map) {
      const auto hex_it = answer.hashes.find(path);
      std::optional<std::string> hex;
      if (hex_it != answer.hashes.end()) hex = hex_it->second;
      const std::string sha = sha256_or_warn(hex, path, "CloudScan");
      const auto f = facts.find(path);
      const Facts known = f == facts.end() ? Facts{} : f->second;
      detection::Detection d;
      d.path = report(path);
      d.name = name;
      d.sha256 = sha;
      d.sha1 = sha;
      // Prefers the length that was actually hashed, then the size at discovery, and ends at 0
      // when neither is known.
      d.size = answer.get_hashed_len(path).value_or(known.size);
      d.mtime = known.mtime;
      d.ctime = known.ctime;
      d.category = detection::DetectionCategory::CloudHash;
      hashed.push_back(std::move(d));
    }
  };
  make(answer.black);
  make(answer.injection);

  std::vector<detection::Detection> esus;
  // These detections are built from the file's bytes and not from the cloud's hash, so the file
  // has to be read again here.
  for (const auto& [path, ids] : answer.vulnerable) {
    const auto f = facts.find(path);
    const Facts known = f == facts.end() ? Facts{} : f->second;
    // Read through the entry and the gate, bounded by the scan's --size.
    utils::Result<BoundedRead> content = utils::fail("no file gate");
    const finder::FileEntry* entry = nullptr;
    for (const auto& e : entries) {
      // The loop runs to the end, so the last matching entry is used, in line with the facts map.
      if (cloudscan::same_lookup_path(e.path(), path)) entry = &e;
    }
    if (entry == nullptr) {
      content = utils::fail("not a file of this batch");
    } else if (in.gate != nullptr) {
      content = read_file_entry_bounded(*in.gate, *entry, in.max_size);
    }
    if (!content) {
      TW_WARN("VULN-ESUS: failed to read {} for hash computation, skipping: {}",
              utils::debug_quote(path), content.error().message());
      continue;
    }
    if (content->bytes.empty()) {
      TW_WARN("VULN-ESUS: empty content for {}, skipping detection", utils::debug_quote(path));
      continue;
    }
    esus.push_back(
        make_vuln_esus_detection(report(path), ids, content->bytes, known.mtime, known.ctime));
  }
  return {std::move(hashed), std::move(esus)};
}

HashLookupOutcome hash_lookup_stage(const HashLookupInputs& in,
                                    std::vector<finder::FileEntry> entries, ScanResult& result,
                                    cloudonly::CloudOnlyFunnel& funnel) {
  HashLookupOutcome out;
  // The gate is needed even when a clock is supplied, because the entry source below dereferences
  // it; the client must be set as well.
  utils::sys::Clock& clock = in.clock ? *in.clock : static_cast<utils::sys::Clock&>(in.gate->env());
  // Taken before the lookup because it later serves as the hashing time of files without a memo. A
  // time taken afterwards could be later than the moment the content was read.
  const uint64_t now = wall_seconds(clock);

  std::vector<cloudscan::LookupFile> files;
  files.reserve(entries.size());
  // Must keep the order of `entries`, since the client's indices are used directly on that vector.
  for (const auto& e : entries) files.push_back(cloudscan::LookupFile{e.path(), e.size()});
  EntrySource source(*in.gate, entries);
  const int64_t started = clock.monotonic_ns();
  cloudscan::CloudScanResult answer = in.client->process_files(files, source, in.rapid != nullptr);
  // The totals are added to and not assigned, so they build up over successive batches.
  result.cas_time += std::chrono::duration_cast<decltype(result.cas_time)>(
      std::chrono::nanoseconds(clock.monotonic_ns() - started));
  result.cas_white_count += answer.white_count;
  result.cas_white_extended_count += answer.white_extended_count;
  result.cas_black_count += answer.black_count;
  result.cas_injection_count += answer.injection_count;
  result.cas_hash_time += std::chrono::duration_cast<decltype(result.cas_hash_time)>(answer.hash_time);
  result.cas_http_time += std::chrono::duration_cast<decltype(result.cas_http_time)>(answer.api_time);
  result.cloud_batch_size += answer.files_asked;
  result.cas_batches_skipped += answer.unanswered_batches;
  result.cas_files_unanswered += answer.unanswered_hashes;
  // Set but never cleared here, so one incomplete batch marks the whole result.
  if (answer.incomplete) result.cas_incomplete = true;

  auto [hashed, esus] = cloud_detections_from_result(answer, entries, in);
  std::vector<detection::Detection> ignored;
  // The ignore list is applied to the hash-based detections alone. Those it picks out are still
  // added to the result, after the others.
  if (in.ignore_hashes != nullptr) ignored = extract_ignored(*in.ignore_hashes, hashed);
  for (auto& d : hashed) result.add_detection(std::move(d));
  for (auto& d : esus) result.add_detection(std::move(d));
  for (auto& d : ignored) result.add_detection(std::move(d));

  // True for verdicts that lead to a detection. They take precedence over white below, so a path
  // found both black and white is not cached as white.
  const auto answered = [&](const std::string& p) {
    return answer.black.contains(p) || answer.injection.contains(p) ||
           answer.vulnerable.contains(p);
  };
  if (in.collect_decisions) {
    FileContext decisions;
    decisions.collect_decisions = true;
    for (const auto& e : entries) {
      const std::string& p = e.path();
      // The first match decides, so a path in several sets is counted once, under the most serious
      // of these names.
      const char* d = answer.black.contains(p)        ? "black"
                      : answer.injection.contains(p)  ? "injection"
                      : answer.vulnerable.contains(p) ? "vulnerable"
                      : answer.white.contains(p)      ? "white"
                                                      : "SCAN";
      decisions.decide("cloud_assisted_scan", d, p, e.size());
    }
    decisions.fold_into(result);
  }

  // A white verdict holds for the bytes that were hashed. If the metadata differs now, or cannot
  // be read, the file loses the verdict and goes to the residue. This has to come before the
  // caching and the final split, which both consult the set.
  cloudscan::PathSet changed;
  for (const auto& e : entries) {
    if (answer.white.contains(e.path()) && !e.unchanged_since_discovery()) {
      TW_WARN("CloudScan: {} changed after it was hashed; CAS white verdict not applied, "
              "scanning locally",
              utils::debug_quote(e.path()));
      changed.insert(e.path());
    }
  }

  if (in.rapid != nullptr) {
    std::vector<CloudOnlyDecided> records;
    for (const auto& e : entries) {
      const std::string& p = e.path();
      uint8_t kind = 0;
      // Tested before plain white, so a path in both sets keeps the extended verdict.
      if (answer.white_extended.contains(p)) {
        kind = kOutcomeWhiteExtended;
      } else if (answer.white.contains(p)) {
        kind = kOutcomeWhite;
      }
      if (kind == 0 || answered(p) || changed.contains(p)) continue;
      CloudOnlyDecided r;
      const auto hex = answer.hashes.find(p);
      // A SHA-256 digest is 32 bytes, hence 64 hex digits. Without a usable one only the caching
      // is skipped; the final loop can still settle the file as white.
      if (hex == answer.hashes.end() || hex->second.size() != 64 ||
          !utils::hex::decode_into(hex->second, r.sha256)) {
        TW_DEBUG("CloudScan: no sha256 for white file {}, verdict not cached",
                 utils::debug_quote(p));
        continue;
      }
      r.path = p;
      r.size = e.size();
      const auto memo = e.memo();
      // The memo's time is preferred because the content may have been hashed before this stage
      // began. A file without a memo, such as one that reached the hashing limit, gets the time
      // from the start of the stage.
      r.scanned_at = memo ? memo->hashed_at : now;
      r.outcome = kind;
      records.push_back(std::move(r));
    }
    out.white_records = record_cloud_only_verdicts(*in.rapid, records, in.max_size);
  }

  const uint64_t larger = std::max(in.cloudscan_size, in.cloudscan_max_elf_size);
  // Each entry moves into exactly one of the two lists, and both keep the batch order. `p` refers
  // into the entry, so it must not be used after the move.
  for (auto& e : entries) {
    const std::string& p = e.path();
    if ((answer.white.contains(p) && !changed.contains(p)) || answered(p)) {
      ++funnel.resolved_cas;
      if (!answered(p)) ++out.settled_white;
      out.settled.push_back(std::move(e));
      continue;
    }
    pipeline::ResidueReason reason = pipeline::ResidueReason::CloudUnknown;
    // An incomplete answer outranks size: every file left over from such a batch gets CasDisabled,
    // even an oversize one.
    if (answer.incomplete) {
      reason = pipeline::ResidueReason::CasDisabled;
      ++funnel.residue_cas_disabled;
    } else if (e.size() > larger) {
      reason = pipeline::ResidueReason::Oversize;
      ++funnel.residue_oversize;
    } else {
      ++funnel.residue_cloud_unknown;
    }
    out.residue.emplace_back(std::move(e), reason);
  }
  return out;
}

}  // namespace tarnwick::scanner
