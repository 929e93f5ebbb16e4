/*
 * Folds partial scan outcomes into one and answers questions about the detections they hold. A
 * constexpr table pairs report keys with member pointers and combining rules, and `merge` walks
 * it, so timings, counters and flags are combined by one loop instead of a statement per field.
 * Detections take a second path: `list_for` maps a category to its vector, and adding, merging and
 * counting go through that mapping. A new figure therefore needs a table row, and a new category
 * needs a case in the switch.
 */
#include "scanner/result/result.hpp"

#include <fmt/format.h>

namespace tarnwick::scanner {
namespace {

using Place = ScanFigure::Place;
using Form = ScanFigure::Form;
using Merge = ScanFigure::Merge;

// The four builders each set exactly one member pointer and leave the other two null. `merge`
// relies on this: it finds the type of a figure by testing which pointer is set.
constexpr ScanFigure seconds(std::string_view key, Place place, Duration ScanResult::*d) {
  return ScanFigure{key, place, Form::Seconds, Merge::Sum, d, nullptr, nullptr};
}
// Sums unless told otherwise; the hash-verdict rows pass `Merge::Keep` so that folding in a part
// cannot change them.
constexpr ScanFigure count(std::string_view key, Place place, uint64_t ScanResult::*c,
                           Merge merge = Merge::Sum) {
  return ScanFigure{key, place, Form::Count, merge, nullptr, c, nullptr};
}
// Takes no place because capped counts are written in the body block. The cap belongs to the
// report form only: `merge` still adds the full 64-bit values.
constexpr ScanFigure capped(std::string_view key, uint64_t ScanResult::*c) {
  return ScanFigure{key, Place::Body, Form::CappedCount, Merge::Sum, nullptr, c, nullptr};
}
constexpr ScanFigure flag(std::string_view key, Place place, bool ScanResult::*f) {
  return ScanFigure{key, place, Form::Flag, Merge::Or, nullptr, nullptr, f};
}

// Row order matters, since readers of `scan_figures` see the rows in this sequence. A `ScanResult`
// figure without a row would compile but be dropped silently by `merge`, so even figures that no
// report writes are listed, as `Unwritten`.
constexpr ScanFigure kFigures[] = {
    seconds("scan_time", Place::Lead, &ScanResult::scan_time),
    count("total_files", Place::Files, &ScanResult::total_files),
    count("scanned_files", Place::Files, &ScanResult::scanned_files),
    seconds("finder_time", Place::Files, &ScanResult::finder_time),
    seconds("deobfuscate_time", Place::Body, &ScanResult::deobfuscate_time),
    seconds("scan_time_hs", Place::Body, &ScanResult::scan_time_hs),
    seconds("smart_time_hs", Place::Body, &ScanResult::smart_time_hs),
    seconds("scan_time_preg", Place::Body, &ScanResult::scan_time_preg),
    seconds("smart_time_preg", Place::Body, &ScanResult::smart_time_preg),
    seconds("cas_time", Place::Body, &ScanResult::cas_time),
    seconds("cas_hash_time", Place::Body, &ScanResult::cas_hash_time),
    seconds("cas_http_time", Place::Body, &ScanResult::cas_http_time),
    count("cloud_batch_size", Place::Body, &ScanResult::cloud_batch_size),
    flag("cas_incomplete", Place::Body, &ScanResult::cas_incomplete),
    capped("cas_batches_skipped", &ScanResult::cas_batches_skipped),
    capped("cas_files_unanswered", &ScanResult::cas_files_unanswered),
    capped("cas_white_count", &ScanResult::cas_white_count),
    capped("cas_white_extended_count", &ScanResult::cas_white_extended_count),
    capped("cas_black_count", &ScanResult::cas_black_count),
    capped("cas_injection_count", &ScanResult::cas_injection_count),
    flag("rapid_requested", Place::Body, &ScanResult::rapid_requested),
    flag("rapid_enabled", Place::Body, &ScanResult::rapid_enabled),
    capped("rapid_writes", &ScanResult::rapid_writes),
    capped("rapid_hits", &ScanResult::rapid_hits),
    capped("rapid_misses", &ScanResult::rapid_misses),
    capped("rapid_withheld", &ScanResult::rapid_withheld),
    seconds("io_paused_seconds", Place::Body, &ScanResult::io_paused),
    count("io_pause_count", Place::Body, &ScanResult::io_pause_count),
    // The driver writes the two hash-verdict figures once per scan.
    count("hash_verdicts_recorded", Place::Body, &ScanResult::hash_verdicts_recorded, Merge::Keep),
    count("hash_verdicts_deduped", Place::Body, &ScanResult::hash_verdicts_deduped, Merge::Keep),
    count("cis_submitted", Place::Body, &ScanResult::cis_submitted),
    count("cis_errors", Place::Body, &ScanResult::cis_errors),
    count("cis_skipped", Place::Body, &ScanResult::cis_skipped),
    count("cis_capped", Place::Body, &ScanResult::cis_capped),
    count("cis_esus_submitted", Place::Body, &ScanResult::cis_esus_submitted),
    count("cis_esus_errors", Place::Body, &ScanResult::cis_esus_errors),
    seconds("cis_time", Place::Body, &ScanResult::cis_time),
    // Resident jobs read these; no report of a one-shot scan writes them.
    count("cis_route_malicious", Place::Unwritten, &ScanResult::cis_route_malicious),
    count("cis_route_esus", Place::Unwritten, &ScanResult::cis_route_esus),
    count("cis_route_no_verdict", Place::Unwritten, &ScanResult::cis_route_no_verdict),
    flag("interrupted", Place::Unwritten, &ScanResult::interrupted),
};

}  // namespace

// The span views a constant with static storage, so callers may keep it for the life of the
// program.
std::span<const ScanFigure> scan_figures() { return kFigures; }


ScanResult ScanResult::error_result(std::string scan_path, std::string db_version) {
  ScanResult r;
  r.scan_path = std::move(scan_path);
  r.db_version = std::move(db_version);
  return r;
}

// Reuses the const overload so the switch exists once. Casting const away is legal here because
// this overload can only be called on a non-const result.
std::vector<Detection>& ScanResult::list_for(DetectionCategory category) {
  return const_cast<std::vector<Detection>&>(std::as_const(*this).list_for(category));
}

// The switch has no default, which lets a compiler warn when a new enumerator lacks a case.
const std::vector<Detection>& ScanResult::list_for(DetectionCategory category) const {
  switch (category) {
    case DetectionCategory::PhpMalware: return php_malware;
    case DetectionCategory::JsMalware: return js_malware;
    case DetectionCategory::Phishing: return phishing;
    case DetectionCategory::Adware: return adware;
    case DetectionCategory::Suspicious: return suspicious;
    case DetectionCategory::ExtendedSuspicious: return extended_suspicious;
    case DetectionCategory::CloudHash: return cloudhash;
    case DetectionCategory::IgnoredByHash: return ignored;
  }
  // Reached only by a value that is no enumerator, such as a bad cast from an integer. It throws
  // because there is no list to return a reference to.
  throw utils::Panic("detection category out of range");
}

// The category is read before the move takes effect: `std::move` is only a cast, and the detection
// is emptied later, inside `push_back`.
void ScanResult::add_detection(Detection detection) {
  list_for(detection.category).push_back(std::move(detection));
}

namespace {
// Leaves `from` with unspecified contents, which is acceptable because `merge` owns its argument
// by value and drops it afterwards.
template <typename T>
void append(std::vector<T>& into, std::vector<T>& from) {
  // An empty target takes over the whole buffer, so no element is moved singly. Otherwise elements
  // go behind the existing ones: [a] and [b, c] give [a, b, c].
  if (into.empty()) {
    into = std::move(from);
    return;
  }
  into.insert(into.end(), std::make_move_iterator(from.begin()),
              std::make_move_iterator(from.end()));
}
}  // namespace

utils::Status ScanResult::merge(ScanResult other) {
  // Must stay ahead of the loops below, since nothing is rolled back once lists have been moved.
  if (db_version != other.db_version) {
    return utils::fail(fmt::format("Cannot merge ScanResults with different db_versions: '{}' vs '{}'",
                                   db_version, other.db_version));
  }
  // Depends on the enumerators running from 0 to the count minus one without gaps. The count must
  // also stay below 256, or the `uint8_t` index would wrap and the loop would never end.
  for (uint8_t c = 0; c < kDetectionCategoryCount; ++c) {
    auto category = static_cast<DetectionCategory>(c);
    append(list_for(category), other.list_for(category));
  }
  append(errors, other.errors);

  for (const ScanFigure& f : scan_figures()) {
    // For example, a total of 5 recorded verdicts stays 5 whatever the other part holds.
    if (f.merge == ScanFigure::Merge::Keep) continue;
    // The pointer that is set decides the operation, not the `Sum` or `Or` tag; only `Keep` is
    // looked at. With one pointer per row, exactly one of these three lines acts.
    if (f.duration != nullptr) this->*f.duration += other.*f.duration;
    if (f.count != nullptr) this->*f.count += other.*f.count;
    if (f.flag != nullptr) this->*f.flag = this->*f.flag || other.*f.flag;
  }
  return {};
}

// Counts entries, not files: a path with two detections counts twice, and the ignored list is
// included.
size_t ScanResult::detection_count() const {
  size_t n = 0;
  for (uint8_t c = 0; c < kDetectionCategoryCount; ++c) {
    n += list_for(static_cast<DetectionCategory>(c)).size();
  }
  return n;
}

}  // namespace tarnwick::scanner
