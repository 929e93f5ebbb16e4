// Signature matching by family: which signature of one family matches a
// content view first, and where.
//
// A family's compiled list is walked in order (or only over the prefilter's
// candidates). A match that an exception signature covers does not give up
// the signature: matching resumes one byte after the covered start, so a
// later uncovered occurrence is still found. Those restarts are bounded per
// family check (RestartBudget), and a run of identical exception windows is
// checked once, so text covered at every position costs linear work. A merged expression names the
// member whose capture group took part. PCRE2 failures are contained per
// signature and count as no match.
#include "scanner/family_match/family_match.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "pcre2_utils/pcre2_utils.hpp"
#include "utils/log.hpp"
#include "utils/sys/env.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner::family_match {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner";

// The exception window starts this far before a match and is this long.
constexpr size_t kExceptionLead = 10;
constexpr size_t kExceptionWindow = 70;
// Signatures tried between two reads of the clock against a deadline.
constexpr size_t kSignaturesPerClockRead = 16;
// Pattern text shown in the trace line of a match.
constexpr size_t kTracedPatternBytes = 100;

using signatures::CompiledSignature;
using signatures::SignatureDatabase;

// The first `max` bytes of a text, cut back to a UTF-8 character boundary.
std::string_view utf8_prefix(std::string_view text, size_t max) {
  if (text.size() <= max) return text;
  size_t end = max;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// The member of a merged expression whose group took part, else the
// signature's own id.
uint64_t matched_id(const CompiledSignature& sig, const std::vector<size_t>& groups) {
  if (sig.members.empty()) return sig.id;
  for (size_t group : groups) {
    auto it = std::find_if(sig.members.begin(), sig.members.end(),
                           [&](const signatures::SignatureMember& m) { return m.group == group; });
    if (it != sig.members.end()) return it->member_id;
  }
  return sig.id;
}

std::string name_for(const CompiledSignature& sig, uint64_t id, const SignatureDatabase& db) {
  if (id == sig.id) return sig.name;
  if (auto it = db.signature_names.find(id); it != db.signature_names.end()) return it->second;
  return fmt::format("sig_{:08x}", id);
}

// The exception window of a match at `start`, clamped to the view.
std::string_view window_at(std::string_view view, size_t start) {
  const size_t from = std::min(start >= kExceptionLead ? start - kExceptionLead : 0, view.size());
  const size_t to = std::min(from + kExceptionWindow, view.size());
  return view.substr(from, to - from);
}

// The environment's monotonic clock as a deadline's clock (both read
// CLOCK_MONOTONIC in the production form).
Deadline now() {
  return Deadline(std::chrono::duration_cast<Deadline::duration>(
      utils::sys::default_env().monotonic()));
}

// One row per family, in the order of `Family`.
constexpr FamilySpec kFamilies[] = {
    {Family::Php,
     [](const SignatureDatabase& db) -> const SignatureList& { return db.flex_db_she; },
     &FamilyCandidates::php},
    {Family::Js, [](const SignatureDatabase& db) -> const SignatureList& { return db.js_vir_sig; },
     &FamilyCandidates::js},
    {Family::Adware,
     [](const SignatureDatabase& db) -> const SignatureList& { return db.adware_sig; }, nullptr},
    {Family::Phishing,
     [](const SignatureDatabase& db) -> const SignatureList& { return db.phishing_sig; }, nullptr},
    {Family::Suspicious,
     [](const SignatureDatabase& db) -> const SignatureList& { return db.sus_db; },
     &FamilyCandidates::sus},
    {Family::Cron, [](const SignatureDatabase& db) -> const SignatureList& { return db.cron_db; },
     &FamilyCandidates::cron},
};
static_assert(std::size(kFamilies) == static_cast<size_t>(Family::Cron) + 1);

}  // namespace

bool exception_covers(std::string_view view, size_t start, const SignatureDatabase& db,
                      pcre2_utils::Pcre2MatchContext& ctx, size_t* failed_runs) {
  if (db.except_flex.empty() || ctx.match_data() == nullptr) return false;
  const std::string_view window = window_at(view, start);
  for (const CompiledSignature& ex : db.except_flex) {
    if (!ex.regex) continue;
    auto hit = ex.regex->is_match(window, ctx);
    if (hit && *hit) return true;  // a failing run counts as no match
    if (!hit && failed_runs != nullptr) ++*failed_runs;
  }
  return false;
}

RestartBudget::RestartBudget(size_t view_size)
    : restarts_left(kMaxExceptionRestarts),
      search_bytes_left(
          std::max(kMinRestartSearchBytes, view_size * kRestartSearchBytesPerViewByte)) {}

namespace {

// The exception verdict of the window last checked, so that a run of
// identical windows (a covered match restarted inside repetitive text) is
// checked once: the exceptions see only the window's bytes.
struct WindowMemo {
  std::string window;
  bool covered = false;
  bool valid = false;
};

// Takes one restart that will search `bytes`; false once the budget is out
// (the first refusal logs the line).
bool take_restart(RestartBudget& budget, size_t bytes, const CompiledSignature& sig,
                  size_t view_size) {
  if (!budget.spent && budget.restarts_left > 0 && budget.search_bytes_left >= bytes) {
    --budget.restarts_left;
    budget.search_bytes_left -= bytes;
    ++budget.restarts;
    return true;
  }
  if (!budget.spent) {
    TW_DEBUG(
        "exception restart budget spent at signature {} after {} restarts (view of {} bytes); "
        "judging the view on the matches found so far",
        sig.id, budget.restarts, view_size);
  }
  budget.spent = true;
  return false;
}

// Where the first match of `sig` in `text` can begin at the earliest: the
// first place one of its leading texts stands (0 when it has none), or npos
// when none stands anywhere, so no match exists.
size_t earliest_match_start(std::string_view text, const CompiledSignature& sig) {
  if (sig.leading.empty()) return 0;
  size_t best = std::string_view::npos;
  for (const std::string& lead : sig.leading) {
    // Only a place before the best so far can improve it.
    const std::string_view within =
        best == std::string_view::npos ? text : text.substr(0, best + lead.size() - 1);
    const size_t at = sig.leading_caseless ? utils::find_ascii_icase(within, lead, 0)
                                           : utils::find_bytes(within, lead, 0);
    if (at != std::string_view::npos) best = at;
  }
  return best;
}

}  // namespace

std::optional<Detection> match_signature(std::string_view view, const CompiledSignature& sig,
                                         const SignatureDatabase& db,
                                         pcre2_utils::Pcre2MatchContext& ctx,
                                         RestartBudget* budget) {
  if (!sig.regex) return std::nullopt;
  RestartBudget own(view.size());
  RestartBudget& restarts = budget != nullptr ? *budget : own;
  WindowMemo memo;
  size_t p = 0;
  // Each covered match moves p forward by at least one byte, so the loop
  // ends within view.size() + 1 rounds; the budget ends it much sooner on
  // text built to be covered everywhere.
  while (p <= view.size()) {
    // No match begins before the first of the pattern's leading texts, so
    // the search starts there (the bytes before it still count for "\b").
    const std::string_view rest = view.substr(p);
    const size_t from = earliest_match_start(rest, sig);
    if (from == std::string_view::npos) return std::nullopt;
    auto found = sig.regex->find_with_captured_groups(rest, ctx, from);
    if (!found) {
      TW_DEBUG("PCRE error for signature {}: {}", sig.id, found.error().to_string());
      return std::nullopt;
    }
    if (!found->has_value()) return std::nullopt;
    const pcre2_utils::CapturedGroups& m = **found;
    const size_t start = p + m.span.start;
    const size_t end = p + m.span.end;
    const uint64_t id = matched_id(sig, m.groups);
    TW_TRACE("Pattern match: sig_id={:08x} offset={} len={} pattern={}", id, start, end - start,
             utf8_prefix(sig.pattern, kTracedPatternBytes));
    bool covered = false;
    size_t failed_runs = 0;
    if (!db.except_flex.empty() && ctx.match_data() != nullptr) {
      const std::string_view window = window_at(view, start);
      if (memo.valid && memo.window == window) {
        covered = memo.covered;
      } else {
        covered = exception_covers(view, start, db, ctx, &failed_runs);
        memo.window.assign(window);
        memo.covered = covered;
        memo.valid = true;
      }
    }
    if (covered) {
      // The restart searches at least to the end of this match again, and
      // has paid for the exception runs that hit a limit.
      const size_t cost = (end - start) + failed_runs * kRestartSearchBytesPerFailedRun;
      if (!take_restart(restarts, cost, sig, view.size())) return std::nullopt;
      p = start + 1;
      continue;
    }
    Detection d;
    d.name = name_for(sig, id, db);
    d.sig_id = static_cast<uint32_t>(id);
    d.offset = start;
    d.length = end - start;
    d.category = sig.category;
    return d;
  }
  return std::nullopt;
}

DetectionResult check_signatures_first(std::string_view view, const SignatureList& list,
                                       const CandidateIndexes* candidates,
                                       std::optional<DetectionCategory> category_override,
                                       const SignatureDatabase& db,
                                       pcre2_utils::Pcre2MatchContext& ctx, Deadline deadline) {
  RestartBudget budget(view.size());
  auto try_index = [&](size_t i) -> std::optional<Detection> {
    auto d = match_signature(view, list[i], db, ctx, &budget);
    if (d && category_override) d->category = *category_override;
    return d;
  };
  size_t tried = 0;
  auto out_of_time = [&] {
    return deadline != kNoDeadline && tried++ % kSignaturesPerClockRead == 0 &&
           now() > deadline;
  };
  if (candidates != nullptr) {
    for (size_t i : *candidates) {
      if (i >= list.size() || out_of_time()) break;
      if (auto d = try_index(i)) return d;
    }
    return std::optional<Detection>{};
  }
  for (size_t i = 0; i < list.size(); ++i) {
    if (out_of_time()) break;
    if (auto d = try_index(i)) return d;
  }
  return std::optional<Detection>{};
}

const FamilySpec& family_spec(Family family) { return kFamilies[static_cast<size_t>(family)]; }

const CandidateIndexes* candidates_for(Family family, const FamilyCandidates* all) {
  const FamilySpec& spec = family_spec(family);
  if (all == nullptr || spec.candidates == nullptr) return nullptr;
  return &(all->*spec.candidates);
}

DetectionResult check_family(Family family, std::string_view view, const SignatureDatabase& db,
                             const CandidateIndexes* candidates, Deadline deadline) {
  const FamilySpec& spec = family_spec(family);
  // Adware and phishing always walk their whole list.
  const CandidateIndexes* narrowed = spec.candidates != nullptr ? candidates : nullptr;
  return check_signatures_first(view, spec.list(db), narrowed, std::nullopt, db,
                                pcre2_utils::scanning_context(), deadline);
}

}  // namespace tarnwick::scanner::family_match
