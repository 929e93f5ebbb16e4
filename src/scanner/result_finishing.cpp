// Result finishing: admin-tool re-filing, the text summary,
// and the inline-verify totals logged at the end of a scan.
#include "scanner/result_finishing.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "pcre2_utils/pcre2_utils.hpp"
#include "scanner/content_hash.hpp"
#include "scanner/content_scanner.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner";

// "admin", a dot or hyphen, "tool", an optional "s": anywhere, any case.
constexpr std::string_view kAdminToolPattern = R"((?i)admin[\.\-]tools?)";
// Alternatives in this order, so "-BLKH-SA-" is replaced as a whole.
constexpr std::string_view kSeverityInfixPattern = "-(BLKH-SA|BLKH|INJ|SA)-";
constexpr std::string_view kEsusInfix = "-ESUS-";

// Runs in two passes: the first renames and marks matches in place, the second moves them out.
// `list` and `esus` must be different vectors, because the second pass grows one while shrinking
// the other.
void refile_admin_tools(std::vector<Detection>& list, std::vector<Detection>& esus) {
  std::vector<size_t> moved;
  for (size_t i = 0; i < list.size(); ++i) {
    Detection& d = list[i];
    // Matching ignores case, but the infix pattern used below is case-sensitive.
    if (!pcre2_utils::quick::is_match(kAdminToolPattern, d.name)) continue;
    // "X-BLKH-SA-admin-tool" becomes "X-ESUS-admin-tool". A name without such an infix keeps its
    // text and is still moved.
    d.name = pcre2_utils::quick::replace_all_str(kSeverityInfixPattern, d.name, kEsusInfix);
    // Set before the move so the category agrees with the list the detection ends up in.
    d.category = DetectionCategory::ExtendedSuspicious;
    moved.push_back(i);
  }
  // Goes from the highest index down, because an erase shifts everything behind it. With indices 1
  // and 4, erasing 4 first leaves 1 correct; the other way round, the second item would have slid
  // to 3.
  for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
    esus.push_back(std::move(list[*it]));
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(*it));
  }
}

// Durations count nanoseconds, so 1,500,000,000 becomes 1.5.
double seconds(Duration d) { return static_cast<double>(d.count()) / 1e9; }

// Writes by length, so the view needs no terminating zero and a percent sign in the text has no
// special meaning.
void put(std::FILE* out, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
}

// `whole` must not be zero, or the result is NaN or infinity; `report` checks its divisors first.
// 1 of 4 gives 25.0.
double percent_of(uint64_t part, uint64_t whole) {
  return static_cast<double>(part) / static_cast<double>(whole) * 100.0;
}

}  // namespace

void sanitize_admin_tools_detections(ScanResult& result, bool detect_admin_tools) {
  if (detect_admin_tools) return;
  // Phishing, adware and ignored detections stay where they are even when their names match. The
  // order of this list is also the order in which the groups arrive in the extended-suspicious
  // list.
  for (auto* list : {&result.php_malware, &result.js_malware, &result.suspicious,
                     &result.cloudhash}) {
    refile_admin_tools(*list, result.extended_suspicious);
  }
}

Detection make_vuln_esus_detection(std::string path, const std::vector<std::string>& tags,
                                   std::string_view content, int64_t mtime, int64_t ctime) {
  Detection d;
  // Tags "a" and "b" give "VULN-ESUS-a,b"; with no tags the name is just the prefix.
  d.name = fmt::format("VULN-ESUS-{}", fmt::join(tags, ","));
  d.sha256 = sha256_hex(content);
  d.sha1 = compute_sha1(content);
  d.path = std::move(path);
  d.size = content.size();
  d.mtime = mtime;
  d.ctime = ctime;
  d.category = DetectionCategory::ExtendedSuspicious;
  return d;
}

void print_summary(const ScanResult& r, std::FILE* out) {
  put(out, "");
  put(out, "=== Scan Summary ===");
  put(out, fmt::format("Files scanned: {}/{}", r.scanned_files, r.total_files));
  put(out, fmt::format("Scan time: {:.2f}s", seconds(r.scan_time)));
  put(out, fmt::format("Finder time: {:.2f}s", seconds(r.finder_time)));
  // One nonzero value among these three prints all six lines, including those at 0.00s. Smart and
  // CAS times do not open the block by themselves.
  if (r.deobfuscate_time.count() != 0 || r.scan_time_hs.count() != 0 ||
      r.scan_time_preg.count() != 0) {
    put(out, fmt::format("Deobfuscate time: {:.2f}s", seconds(r.deobfuscate_time)));
    put(out, fmt::format("Hyperscan scan: {:.2f}s", seconds(r.scan_time_hs)));
    put(out, fmt::format("Hyperscan smart: {:.2f}s", seconds(r.smart_time_hs)));
    put(out, fmt::format("PCRE2 scan: {:.2f}s", seconds(r.scan_time_preg)));
    put(out, fmt::format("PCRE2 smart: {:.2f}s", seconds(r.smart_time_preg)));
    put(out, fmt::format("CAS time: {:.2f}s", seconds(r.cas_time)));
  }
  put(out, "");
  put(out, "Detections:");
  // Categories with no detections are printed too, with a count of 0, so the block has the same
  // number of lines for every scan.
  for (uint8_t c = 0; c < kDetectionCategoryCount; ++c) {
    const auto category = static_cast<DetectionCategory>(c);
    put(out, fmt::format("  {}: {}", category_label(category), r.list_for(category).size()));
  }
  put(out, "");
  // Sums three lists only: 2 PHP, 1 JS and 3 cloud-hash detections print 6. Phishing and adware
  // show up in the category lines above but not in either total.
  put(out, fmt::format("Total Critical: {}",
                       r.php_malware.size() + r.js_malware.size() + r.cloudhash.size()));
  put(out, fmt::format("Total Suspicious: {}", r.suspicious.size()));
  if (!r.errors.empty()) {
    put(out, "");
    put(out, fmt::format("Errors: {}", r.errors.size()));
  }
  // Pushes the block out of the stdio buffer now; the stream stays open and belongs to the caller.
  std::fflush(out);
}

// Relaxed loads make each number whole but do not order the counters among themselves, so the
// figures agree with each other only once the threads that update them are done.
void InlineVerifyAggregateStats::report() const {
  const uint64_t files = files_scanned.load(std::memory_order_relaxed);
  // Besides keeping an unused run out of the log, this protects the divisions by `files` below.
  if (files == 0) return;
  const uint64_t matches = hs_matches.load(std::memory_order_relaxed);
  const uint64_t attempts = pcre_attempts.load(std::memory_order_relaxed);
  const uint64_t confirms = pcre_confirms.load(std::memory_order_relaxed);
  const uint64_t with_detections = files_with_detections.load(std::memory_order_relaxed);
  const uint64_t without_match = files_without_hs_match.load(std::memory_order_relaxed);
  const uint64_t raw_skipped = raw_scans_skipped.load(std::memory_order_relaxed);
  // The subtraction is unsigned, so confirms above matches would wrap to a huge number; they give
  // 0 instead. 10 matches with 4 confirms leave 6 rejected, a rate of 60.0%.
  const uint64_t rejected = matches > confirms ? matches - confirms : 0;
  const double fp_rate = matches == 0 ? 0.0 : percent_of(rejected, matches);
  const double per_file = static_cast<double>(files);

  TW_INFO("=== Inline Verify Statistics ===");
  TW_INFO("  Files scanned: {}", files);
  TW_INFO("  Files with detections: {}", with_detections);
  TW_INFO("  Files with no HS matches: {} ({:.1f}%)", without_match, percent_of(without_match, files));
  TW_INFO("  Raw scans skipped (norm==raw): {} ({:.1f}%)", raw_skipped,
          percent_of(raw_skipped, files));
  TW_INFO("  Total HS matches: {} (avg {:.1f}/file)", matches,
          static_cast<double>(matches) / per_file);
  TW_INFO("  Total PCRE2 attempts: {} (avg {:.1f}/file)", attempts,
          static_cast<double>(attempts) / per_file);
  TW_INFO("  Total PCRE2 confirms: {}", confirms);
  TW_INFO("  False positive rate: {:.1f}% ({} HS matches rejected by PCRE2)", fp_rate, rejected);
  TW_INFO("================================");
}

}  // namespace tarnwick::scanner
