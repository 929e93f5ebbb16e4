#pragma once
// Signature matching by family: which signature of one family's compiled
// list matches a content view first, and where.
//
// The families (PHP malware, JavaScript malware, adware, phishing,
// suspicious, cron) differ only in the list of the signature database they
// walk and in whether the literal prefilter narrows that list; both are
// rows of one table (`family_spec`), and `check_family` is the one check
// over any of them.
//
// Thread-safety: pure functions of their inputs; the PCRE2 match context is
// the calling thread's own (`pcre2_utils::scanning_context`), so checks run
// on every scanning thread at once.
//
// Bounds: every regex run keeps to the match limits of pcre2_utils; the
// restarts after exception-covered matches are bounded per check
// (`RestartBudget`, from the bounds below); a deadline is
// read between signatures. Nothing recurses on content.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "pcre2_utils/pcre2_utils.hpp"
#include "scanner/detection.hpp"
#include "signatures/compiled_signature.hpp"
#include "signatures/signatures.hpp"
#include "utils/error.hpp"

namespace tarnwick::scanner::family_match {

// Ascending indexes into one compiled signature list: the prefilter's
// candidates for that family.
using CandidateIndexes = std::vector<size_t>;
using SignatureList = std::vector<signatures::CompiledSignature>;
// A check stops (finding nothing more) once this time has passed; the clock
// is read between signatures.
using Deadline = std::chrono::steady_clock::time_point;
inline constexpr Deadline kNoDeadline = Deadline::max();
using DetectionResult = utils::Result<std::optional<Detection>>;

// Restarts after exception-covered matches on one view, per family check:
// a real file has a handful of covered occurrences; thousands mean text
// built to make the search quadratic.
inline constexpr size_t kMaxExceptionRestarts = 4'096;
// Bytes the restarted searches of one family check may cover, as a multiple
// of the view, plus a floor for small views: covered matches of ordinary
// length are all searched, one covered match that spans the rest of a large
// view is searched again a few times only.
inline constexpr size_t kRestartSearchBytesPerViewByte = 4;
inline constexpr size_t kMinRestartSearchBytes = 1'048'576;
// An exception run that ends at a PCRE2 limit costs about as much as
// searching this many bytes; a restarted match pays it from the same budget.
inline constexpr size_t kRestartSearchBytesPerFailedRun = 256 * 1024;

enum class Family : uint8_t { Php, Js, Adware, Phishing, Suspicious, Cron };

// Candidate indexes per family from the literal prefilter (the families
// whose lists it narrows).
struct FamilyCandidates {
  CandidateIndexes php;
  CandidateIndexes js;
  CandidateIndexes sus;
  CandidateIndexes cron;
};

// One family's row: the list it walks and its prefilter candidates (none:
// the whole list is always walked).
struct FamilySpec {
  Family family;
  const SignatureList& (*list)(const signatures::SignatureDatabase& db);
  CandidateIndexes FamilyCandidates::*candidates;
};
[[nodiscard]] const FamilySpec& family_spec(Family family);
// Whether the prefilter narrows the family's list.
[[nodiscard]] inline bool uses_candidates(Family family) {
  return family_spec(family).candidates != nullptr;
}
// The family's share of `all` (null when `all` is null or the family takes
// no candidates).
[[nodiscard]] const CandidateIndexes* candidates_for(Family family, const FamilyCandidates* all);

// The first signature of the family's list in `db` that matches `view`
// (walking only `candidates` when given and the family takes them), with
// the calling thread's match context.
[[nodiscard]] DetectionResult check_family(Family family, std::string_view view,
                                           const signatures::SignatureDatabase& db,
                                           const CandidateIndexes* candidates,
                                           Deadline deadline = kNoDeadline);

// The first signature of `list` (over `candidates` when given) that
// matches, with its category or the override.
[[nodiscard]] DetectionResult check_signatures_first(
    std::string_view view, const SignatureList& list, const CandidateIndexes* candidates,
    std::optional<DetectionCategory> category_override, const signatures::SignatureDatabase& db,
    pcre2_utils::Pcre2MatchContext& ctx, Deadline deadline = kNoDeadline);

// Searches again after a match that an exception covers, shared by the
// signatures tried on one view. A restart searches the rest of the view
// again, so hostile text (a long match covered at every start) would make
// them quadratic; past the budget the view is judged on the matches found
// so far (a covered match stays covered) and one debug line says so.
struct RestartBudget {
  explicit RestartBudget(size_t view_size);
  size_t restarts_left;      // from kMaxExceptionRestarts
  size_t search_bytes_left;  // bytes the restarted searches may cover
  size_t restarts = 0;       // restarts made
  bool spent = false;        // a restart was refused
};

// One signature over one view: the first match no exception of `db`
// covers, named through `db`'s name table for merged members. Without a
// budget, the call has one of its own.
[[nodiscard]] std::optional<Detection> match_signature(
    std::string_view view, const signatures::CompiledSignature& signature,
    const signatures::SignatureDatabase& db, pcre2_utils::Pcre2MatchContext& ctx,
    RestartBudget* budget = nullptr);

// Whether an exception signature of `db` matches the window around a match
// at `start` (from start - 10, 70 bytes, clamped to the view). Exception
// runs that fail (a match or depth limit) are counted into `failed_runs`
// when given.
[[nodiscard]] bool exception_covers(std::string_view view, size_t start,
                                    const signatures::SignatureDatabase& db,
                                    pcre2_utils::Pcre2MatchContext& ctx,
                                    size_t* failed_runs = nullptr);

}  // namespace tarnwick::scanner::family_match
