// The per-file decision: one table over the rows of the decision and the
// cases that tell them apart.
#include <gtest/gtest.h>

#include "rapidscan/rapidscan.hpp"

namespace tarnwick::rapidscan {
namespace {

using V = Verdict;
using M = RescanMode;
using A = Action;
using R = ActionReason;

// The two hashes differ in their first byte alone, the rest being zero, which is enough for them
// to compare as different content.
constexpr Sha256 kHashA = {1};
constexpr Sha256 kHashB = {2};

struct Case {
  std::string what;
  std::optional<V> verdict;  // none: no cached record
  // Chooses whether the current hash equals the cached one; it has no effect in the row without a
  // record.
  bool same_hash;
  // "LOADED" is the one id in the signature set built below; "GONE" plays a signature that has
  // since been dropped from it.
  std::string sig;
  M mode;
  // The cutoff is given directly, because determine_action only reads it from the config and does
  // not work it out.
  std::optional<int64_t> cutoff;
  std::optional<uint32_t> freq;
  int64_t scanned_ts;
  A action;
  R reason;
};

// The rows also fix the order of the tests, as many cases match more than one. A verdict that is
// always rescanned outranks changed content, as WHITE_EXTENDED shows. Changed content outranks
// recalculation and the never-rescan verdicts, as CONFLICT and WHITE show. A removed signature
// outranks the mode, so mode NONE still rescans it.
TEST(DetermineAction, Table) {
  // With a cutoff of 100, a record made at 100 is rescanned and one made at 101 is skipped. This
  // needs mode SUSPICIOUS and a frequency above 0; at 50 with no frequency, with 0 or in mode NONE
  // the record is kept. The cloud marker is not in the loaded set, yet it does not count as a
  // removed signature, and only mode ALL rescans it. RX_SUSPICIOUS_EXTENDED and
  // RX_SUSPICIOUS_IGNORED carry ids that are not loaded either, and neither gives
  // SignatureRemoved.
  const std::vector<Case> cases = {
      {"no record", std::nullopt, true, "", M::None, {}, {}, 0, A::Rescan, R::NoCachedRecord},
      {"NEW_FILE same hash", V::NEW_FILE, true, "", M::None, {}, {}, 0, A::RecalcHash,
       R::VerdictRequiresRecalc},
      {"UNKNOWN same hash", V::UNKNOWN, true, "", M::All, {}, {}, 0, A::RecalcHash,
       R::VerdictRequiresRecalc},
      {"CONFLICT changed", V::CONFLICT, false, "", M::None, {}, {}, 0, A::Rescan,
       R::ContentChanged},
      {"BLACK unchanged", V::BLACK, true, "", M::None, {}, {}, 0, A::Rescan,
       R::VerdictAlwaysRescan},
      {"WHITE_EXTENDED changed", V::WHITE_EXTENDED, false, "", M::None, {}, {}, 0, A::Rescan,
       R::VerdictAlwaysRescan},
      {"WHITE changed", V::WHITE, false, "", M::None, {}, {}, 0, A::Rescan, R::ContentChanged},
      {"RX_GOOD changed", V::RX_GOOD, false, "", M::None, {}, {}, 0, A::Rescan,
       R::ContentChanged},
      {"malware, signature gone, mode NONE", V::RX_MALWARE, true, "GONE", M::None, {}, {}, 0,
       A::Rescan, R::SignatureRemoved},
      {"heuristic, signature gone, mode ALL", V::HEURISTIC, true, "GONE", M::All, {}, {}, 0,
       A::Rescan, R::SignatureRemoved},
      {"suspicious, signature gone", V::RX_SUSPICIOUS, true, "GONE", M::Suspicious, {}, {}, 0,
       A::Rescan, R::SignatureRemoved},
      {"malware, signature loaded, mode NONE", V::RX_MALWARE, true, "LOADED", M::None, {}, {}, 0,
       A::Skip, R::HashMatches},
      {"malware, empty signature, mode NONE", V::RX_MALWARE, true, "", M::None, {}, {}, 0,
       A::Skip, R::HashMatches},
      {"malware, cloud marker, mode NONE", V::RX_MALWARE, true, std::string(kCloudOnlyMarker),
       M::None, {}, {}, 0, A::Skip, R::HashMatches},
      {"malware, cloud marker, mode SUSPICIOUS", V::RX_MALWARE, true,
       std::string(kCloudOnlyMarker), M::Suspicious, {}, {}, 0, A::Skip, R::HashMatches},
      {"malware, cloud marker, mode ALL", V::RX_MALWARE, true, std::string(kCloudOnlyMarker),
       M::All, {}, {}, 0, A::Rescan, R::ModeRequiresRescan},
      {"signature only tested for detections", V::RX_GOOD, true, "GONE", M::None, {}, {}, 0,
       A::Skip, R::HashMatches},
      {"WHITE, mode ALL", V::WHITE, true, "", M::All, {}, {}, 0, A::Skip, R::VerdictNeverRescan},
      {"DUAL_USE", V::DUAL_USE, true, "", M::Suspicious, {}, {}, 0, A::Skip,
       R::VerdictNeverRescan},
      {"RX_SKIPPED_SMART, mode ALL", V::RX_SKIPPED_SMART, true, "", M::All, {}, {}, 0, A::Skip,
       R::VerdictNeverRescan},
      {"RX_SKIPPED_DIE", V::RX_SKIPPED_DIE, true, "", M::None, {}, {}, 0, A::Skip,
       R::VerdictNeverRescan},
      {"RX_GOOD, mode NONE", V::RX_GOOD, true, "", M::None, {}, {}, 0, A::Skip, R::HashMatches},
      {"RX_GOOD, mode ALL", V::RX_GOOD, true, "", M::All, {}, {}, 0, A::Rescan,
       R::ModeRequiresRescan},
      {"RX_GOOD, mode SUSPICIOUS, no cutoff", V::RX_GOOD, true, "", M::Suspicious, {}, 10, 5,
       A::Skip, R::HashMatches},
      {"malware, signature loaded, SUSPICIOUS", V::RX_MALWARE, true, "LOADED", M::Suspicious, {},
       {}, 0, A::Rescan, R::ModeRequiresRescan},
      {"suspicious, empty id, SUSPICIOUS", V::RX_SUSPICIOUS, true, "", M::Suspicious, {}, {}, 0,
       A::Rescan, R::ModeRequiresRescan},
      {"RX_GOOD at the cutoff", V::RX_GOOD, true, "", M::Suspicious, 100, 10, 100, A::Rescan,
       R::FrequencyRescan},
      {"RX_GOOD after the cutoff", V::RX_GOOD, true, "", M::Suspicious, 100, 10, 101, A::Skip,
       R::HashMatches},
      {"RX_SUSPICIOUS_EXTENDED before the cutoff", V::RX_SUSPICIOUS_EXTENDED, true, "1234",
       M::Suspicious, 100, 10, 50, A::Rescan, R::FrequencyRescan},
      {"cutoff without frequency", V::RX_GOOD, true, "", M::Suspicious, 100, {}, 50, A::Skip,
       R::HashMatches},
      {"cutoff with frequency 0", V::RX_GOOD, true, "", M::Suspicious, 100, 0, 50, A::Skip,
       R::HashMatches},
      {"cutoff in mode NONE", V::RX_GOOD, true, "", M::None, 100, 10, 50, A::Skip,
       R::HashMatches},
      {"RX_SUSPICIOUS_IGNORED before the cutoff", V::RX_SUSPICIOUS_IGNORED, true, "x",
       M::Suspicious, 100, 10, 50, A::Skip, R::HashMatches},
  };
  for (const Case& c : cases) {
    RapidScanConfig config;
    config.mode = c.mode;
    config.cutoff_ts = c.cutoff;
    config.rescan_frequency = c.freq;
    // The config is rebuilt for each row, so no row can see the mode, cutoff or signatures of
    // another.
    config.signatures = LoadedSignatures::lazy(
        [] { return std::make_shared<const SignatureSet>(SignatureSet{"LOADED"}); });
    RapidScanRecord record;
    // Without a verdict the record keeps its default, which does not matter because a null pointer
    // is passed in its place.
    if (c.verdict) record.verdict = *c.verdict;
    record.sha256 = kHashA;
    // Goes through the same fixed-width field as a stored record, so the lookup works on the id as
    // it would be read back. Both test ids are short enough to fit whole.
    record.sig_id = RapidScanRecord::sig_field(c.sig);
    record.scanned_ts = c.scanned_ts;
    // The cached record always holds kHashA; passing kHashB as the current hash is what makes the
    // content count as changed.
    const Decision d = actions::determine_action(c.verdict ? &record : nullptr,
                                                 c.same_hash ? kHashA : kHashB, config);
    // Names are compared instead of enum values so that a failing row prints readable text next to
    // its description.
    EXPECT_EQ(action_name(d.first), action_name(c.action)) << c.what;
    EXPECT_EQ(reason_name(d.second), reason_name(c.reason)) << c.what;
  }
}

// Each decision adds one to its action's counter and one to its reason's entry, so four decisions
// give 2 + 1 + 1 across the actions.
TEST(ActionStats, CountsActionsAndReasons) {
  ActionStats s;
  s.record({A::Skip, R::HashMatches});
  s.record({A::Skip, R::HashMatches});
  s.record({A::RecalcHash, R::VerdictRequiresRecalc});
  s.record({A::Rescan, R::NoCachedRecord});
  EXPECT_EQ(s.skip, 2u);
  EXPECT_EQ(s.recalc, 1u);
  EXPECT_EQ(s.rescan, 1u);
  EXPECT_EQ(s.reasons.at(R::HashMatches), 2u);
  // A reason that did not occur has no entry at all, not a zero, so readers must test for it
  // before using at().
  EXPECT_FALSE(s.reasons.contains(R::ContentChanged));
}

}  // namespace
}  // namespace tarnwick::rapidscan
