// Upload budgets: the environment settings, the submission builder and the
// funnel's end-of-scan line and warnings.
#include "cloudonly/batch.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <thread>
#include <vector>

#include "cloudonly/funnel.hpp"
#include "support/log_lines.hpp"

namespace tarnwick::cloudonly {
namespace {

using batch::Admitted;
using batch::CandidateFile;
using batch::Excluded;
using batch::ExcludeReason;
using batch::Full;
using batch::SubmissionBuilder;

constexpr uint64_t kMiB = 1 << 20;

// The content length and size agree, while sha256 keeps its default because no check here reads
// it. Tests that push many candidates give them all this one default path, so they also rely on
// repeated paths being admitted.
CandidateFile candidate(uint64_t bytes, std::string path = "/home/u/f.php") {
  CandidateFile c;
  c.path = std::move(path);
  c.content.assign(bytes, 'c');
  c.size = bytes;
  return c;
}

// What try_push answered, as a word and the reason.
std::string outcome(const batch::PushOutcome& o) {
  // Tested in turn, with Excluded left for last: std::get throws if the answer holds some further
  // alternative, so a new kind of answer can't pass as an exclusion.
  if (std::holds_alternative<Admitted>(o)) return "admitted";
  if (std::holds_alternative<Full>(o)) return "full";
  return "excluded " + std::string(batch::name_of(std::get<Excluded>(o).reason));
}

// Each row fills a builder through try_push itself, notes the scan counters, then offers one more
// file. A row checks the answer and also its side effects: an admitted file moves both counters, a
// refused one moves neither and is handed back.
TEST(SubmissionBuilder, TryPushByTable) {
  struct Case {
    const char* name;
    SubmissionBuilder builder;
    // Prefilled files are counted like other files, so a row's prefill must fit the builder's own
    // limits or the test stops before the offer.
    size_t prefill_files;
    uint64_t prefill_bytes_each;
    CandidateFile offered;
    std::string want;
  };
  SubmissionBuilder small_submission;
  // This submission limit is below the size of the file offered to it. A 2 MiB file could not fit
  // even an empty 1 MiB submission, so the answer must be Oversize. Full would tell the caller to
  // reset and retry, which could never succeed.
  small_submission.max_submission_bytes = 1'048'576;
  SubmissionBuilder files_cap_reached;
  files_cap_reached.max_scan_files = 10;
  // Setting the counter by hand puts the builder at its cap without pushing ten files, so even a
  // one-byte file is refused.
  files_cap_reached.scan_files_used = 10;
  SubmissionBuilder bytes_cap;
  bytes_cap.max_scan_bytes = 1000;
  // The cap is inclusive: 900 + 100 = 1000 is admitted, while 900 + 101 = 1001 is ScanBudgetBytes.
  bytes_cap.scan_bytes_used = 900;
  SubmissionBuilder bytes_cap_over = bytes_cap;
  SubmissionBuilder oversize_first;  // Oversize is decided before the scan caps
  // The file count is already at its cap here, so a 6 MiB file breaks two rules at once and the
  // reason given shows which is tested first.
  oversize_first.scan_files_used = oversize_first.max_scan_files;
  // Rows sit on both sides of each limit. 5,242,880 bytes is exactly 5 MiB and passes; 31 + 1 = 32
  // MiB fits one submission while 31 + 2 = 33 MiB is Full. Path lengths include the leading slash,
  // so "/" plus 4,095 letters is the longest admitted path, at 4,096 bytes.
  const Case cases[] = {
      {"6 MiB in an empty submission", {}, 0, 0, candidate(6 * kMiB), "excluded Oversize"},
      {"exactly the file cap", {}, 0, 0, candidate(5'242'880), "admitted"},
      {"2 MiB over a 1 MiB submission", small_submission, 0, 0, candidate(2 * kMiB),
       "excluded Oversize"},
      {"oversize before the scan caps", oversize_first, 0, 0, candidate(6 * kMiB),
       "excluded Oversize"},
      {"tiny file, files cap reached", files_cap_reached, 0, 0, candidate(1),
       "excluded ScanBudgetFiles"},
      {"bytes cap reached exactly", bytes_cap, 0, 0, candidate(100), "admitted"},
      {"bytes cap passed by one", bytes_cap_over, 0, 0, candidate(101),
       "excluded ScanBudgetBytes"},
      {"513th file", {}, 512, 1, candidate(1), "full"},
      {"31 MiB held, 2 MiB offered", {}, 31, kMiB, candidate(2 * kMiB), "full"},
      {"31 MiB held, 1 MiB offered", {}, 31, kMiB, candidate(kMiB), "admitted"},
      {"path of 4,097 bytes", {}, 0, 0, candidate(10, "/" + std::string(4096, 'p')),
       "excluded PathTooLong"},
      {"path of 70,000 bytes", {}, 0, 0, candidate(10, "/" + std::string(69'999, 'p')),
       "excluded PathTooLong"},
      {"path of 4,096 bytes", {}, 0, 0, candidate(10, "/" + std::string(4095, 'p')), "admitted"},
      {"path not UTF-8", {}, 0, 0, candidate(10, "/srv/\xE9t\xE9.php"), "excluded PathNotUtf8"},
  };
  for (const Case& c : cases) {
    // try_push changes the builder and the table is const, so each row works on its own copy.
    SubmissionBuilder b = c.builder;
    for (size_t i = 0; i < c.prefill_files; ++i) {
      // A refused prefill would make the row's expected answer meaningless, hence the fatal
      // assertion.
      ASSERT_EQ(outcome(b.try_push(candidate(c.prefill_bytes_each))), "admitted") << c.name;
    }
    // Taken after the prefill, so the differences checked below belong to the offered file alone.
    const uint64_t files_before = b.scan_files_used;
    const uint64_t bytes_before = b.scan_bytes_used;
    // native() gives the raw bytes. Comparing path objects goes element by element and would treat
    // "a//b" and "a/b" as equal.
    const std::string offered_path = c.offered.path.native();
    const uint64_t n = c.offered.content.size();
    const auto got = b.try_push(c.offered);
    EXPECT_EQ(outcome(got), c.want) << c.name;
    if (c.want == "admitted") {
      EXPECT_EQ(b.scan_files_used, files_before + 1) << c.name;
      EXPECT_EQ(b.scan_bytes_used, bytes_before + n) << c.name;
      EXPECT_EQ(b.files.back().path.native(), offered_path) << c.name;
    } else {
      // Nothing counted, and the candidate comes back whole.
      EXPECT_EQ(b.scan_files_used, files_before) << c.name;
      EXPECT_EQ(b.scan_bytes_used, bytes_before) << c.name;
      // Full and Excluded both carry the candidate. The reference points into got, which outlives
      // it.
      const CandidateFile& back = std::holds_alternative<Full>(got)
                                      ? std::get<Full>(got).candidate
                                      : std::get<Excluded>(got).candidate;
      EXPECT_EQ(back.path.native(), offered_path) << c.name;
      EXPECT_EQ(back.content.size(), n) << c.name;
    }
  }
}

// A caller that gets Full is expected to send what it holds, reset, and offer the returned
// candidate again. This walks through that cycle and checks which counters the reset clears.
TEST(SubmissionBuilder, FullCandidateIsAdmittedAfterReset) {
  SubmissionBuilder b;
  for (int i = 0; i < 512; ++i) ASSERT_EQ(outcome(b.try_push(candidate(10))), "admitted");
  // Not const, so the candidate can be moved out of the answer and offered again below without
  // copying its content.
  auto got = b.try_push(candidate(10));
  ASSERT_EQ(outcome(got), "full");
  // The reset empties the file list and submission_bytes, which makes room for the 513th file.
  // Without it the second offer would be Full again.
  b.reset_submission();
  EXPECT_EQ(outcome(b.try_push(std::move(std::get<Full>(got).candidate))), "admitted");
  EXPECT_EQ(b.files.size(), 1u);
  EXPECT_EQ(b.submission_bytes, 10u);
  // The scan counters go on across submissions.
  EXPECT_EQ(b.scan_files_used, 513u);
  // 513 admitted files of 10 bytes. The refused offer in between adds nothing, or this would be
  // 5140.
  EXPECT_EQ(b.scan_bytes_used, 5130u);
}

// The value is passed as an argument, so the test never has to change the process environment.
TEST(ReadBudgetU64, ByTable) {
  constexpr const char* kName = "CLOUD_ONLY_MAX_SCAN_FILES";
  const std::string bad = "is not a positive integer; keeping the built-in budget";
  struct Case {
    // nullopt stands for an unset variable. It is kept apart from an empty string, though both
    // give no budget and no warning.
    std::optional<std::string> value;
    std::optional<uint64_t> want;
    std::string warning;  // empty: no line at all
  };
  // Blanks are trimmed before parsing and before printing: " 18446744073709551616" is one past
  // UINT64_MAX and is quoted without its space. Zero has its own message and prints as a number,
  // so "+0" shows as 0. Bytes that are not UTF-8 count as no value and stay silent. The literal
  // "\xFF" "12" is split because a hex escape would otherwise swallow the digits.
  const Case cases[] = {
      {" +100 ", 100, ""},
      {"8192", 8192, ""},
      {"18446744073709551615", UINT64_MAX, ""},
      {"0", std::nullopt, "[cloud-only] CLOUD_ONLY_MAX_SCAN_FILES=0 ignored; keeping the built-in budget"},
      {"+0", std::nullopt, "[cloud-only] CLOUD_ONLY_MAX_SCAN_FILES=0 ignored; keeping the built-in budget"},
      {"-5", std::nullopt, "[cloud-only] CLOUD_ONLY_MAX_SCAN_FILES=\"-5\" " + bad},
      {"1e3", std::nullopt, "[cloud-only] CLOUD_ONLY_MAX_SCAN_FILES=\"1e3\" " + bad},
      {" 18446744073709551616", std::nullopt,
       "[cloud-only] CLOUD_ONLY_MAX_SCAN_FILES=\"18446744073709551616\" " + bad},
      {"+", std::nullopt, "[cloud-only] CLOUD_ONLY_MAX_SCAN_FILES=\"+\" " + bad},
      {"++1", std::nullopt, "[cloud-only] CLOUD_ONLY_MAX_SCAN_FILES=\"++1\" " + bad},
      {"1 2", std::nullopt, "[cloud-only] CLOUD_ONLY_MAX_SCAN_FILES=\"1 2\" " + bad},
      {"", std::nullopt, ""},
      {" \t ", std::nullopt, ""},
      {"\xFF" "12", std::nullopt, ""},
      {std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const std::string shown = c.value.value_or("<unset>");
    for (int reading = 0; reading < 2; ++reading) {
      // A new capture for each reading, so a warning given only the first time would fail the
      // second round.
      test_support::LogLines logs;
      EXPECT_EQ(batch::read_budget_u64(kName, c.value), c.want) << shown;
      if (c.warning.empty()) {
        EXPECT_EQ(logs.all(), "") << shown;
      } else {
        // Warned at every reading, not once.
        EXPECT_EQ(logs.count(c.warning), 1u) << shown << " reading " << reading << ": " << logs.all();
        EXPECT_EQ(logs.count(" WARN "), 1u) << shown;
      }
    }
  }
}

TEST(CloudOnlyFunnel, AllZeroLineIsBalanced) {
  const CloudOnlyFunnel f;
  // The whole line is compared, which fixes the names and order of the fields for whatever reads
  // the log.
  EXPECT_EQ(f.summary_line(),
            "[cloud-only] funnel: walked=0 resolved_rapid=0 resolved_cas=0 "
            "residue_cloud_unknown=0 residue_cas_disabled=0 residue_no_token=0 "
            "residue_no_feature=0 residue_oversize=0 smart_skipped=0 read_failed=0 "
            "uploaded_files=0 uploaded_bytes=0 verdicts_white=0 verdicts_black=0 "
            "verdicts_injection=0 verdicts_suspicious=0 verdicts_extended_suspicious=0 "
            "verdicts_unscannable=0 fallback_local=0 excluded_budget=0 excluded_scan_bytes_cap=0 "
            "excluded_scan_files_cap=0 max_scan_bytes=0 max_scan_files=0 "
            "unresolved_after_deadline=0 balanced=true");
  test_support::LogLines logs;
  f.log_summary();
  EXPECT_EQ(logs.count(" INFO tarnwick::cloudonly: [cloud-only] funnel: walked=0 "), 1u)
      << logs.all();
  // Uploads equal the caps here, 0 of 0, and still no warning is due: reaching a cap is not enough
  // to report clipping.
  EXPECT_EQ(logs.count("BUDGET-CLIPPED"), 0u);
}

// The residue must equal uploaded + skipped + unread + over budget: 6 + 1 + 1 + 2 = 10. The
// uploads must equal the verdicts plus those unresolved at the deadline: 2 + 1 + 1 + 1 + 1 = 6.
// The two copies below each break one sum and leave the other intact.
TEST(CloudOnlyFunnel, BalanceNeedsBothSums) {
  CloudOnlyFunnel f;
  f.residue_cloud_unknown = 10;
  f.uploaded_files = 6;
  f.smart_skipped = 1;
  f.read_failed = 1;
  f.excluded_budget = 2;
  f.verdicts_white = 2;
  f.verdicts_black = 1;
  f.verdicts_injection = 1;
  f.verdicts_unscannable = 1;
  f.unresolved_after_deadline = 1;
  EXPECT_TRUE(f.balanced());
  EXPECT_TRUE(f.summary_line().ends_with(" balanced=true"));
  CloudOnlyFunnel lost_upload = f;
  // The outcomes now add up to 5 for 6 uploads, while the residue sum still holds.
  lost_upload.unresolved_after_deadline = 0;
  EXPECT_FALSE(lost_upload.balanced());
  CloudOnlyFunnel lost_residue = f;
  // One residue file has no recorded fate: 11 against 10.
  lost_residue.residue_cloud_unknown = 11;
  EXPECT_FALSE(lost_residue.balanced());
  EXPECT_TRUE(lost_residue.summary_line().ends_with(" balanced=false"));
}

TEST(CloudOnlyFunnel, BudgetClippedWarnings) {
  CloudOnlyFunnel f;
  f.max_scan_bytes = 2'147'483'648;
  f.max_scan_files = 8192;
  // This is 483,648 bytes below the cap, yet the warning is still due, because the three files
  // turned away for the byte cap are what count.
  f.uploaded_bytes = 2'147'000'000;
  f.uploaded_files = 8192;
  f.excluded_scan_bytes_cap = 3;
  f.excluded_scan_files_cap = 40;
  test_support::LogLines logs;
  f.warn_if_budget_clipped();
  // The match runs from the level to the newline, so it covers the complete message, including the
  // variable an operator is told to raise.
  EXPECT_EQ(logs.count(
                " WARN tarnwick::cloudonly: [cloud-only] scan BUDGET-CLIPPED: the per-scan byte cap "
                "(2147483648 bytes, uploaded 2147000000) sent 3 file(s) back to the local engine. "
                "This scan was not cloud-only. Raise CLOUD_ONLY_MAX_SCAN_BYTES to change it.\n"),
            1u)
      << logs.all();
  EXPECT_EQ(logs.count(
                " WARN tarnwick::cloudonly: [cloud-only] scan BUDGET-CLIPPED: the per-scan file cap "
                "(8192 files, uploaded 8192) sent 40 file(s) back to the local engine. "
                "This scan was not cloud-only. Raise CLOUD_ONLY_MAX_SCAN_FILES to change it.\n"),
            1u)
      << logs.all();
  CloudOnlyFunnel only_files = f;
  // With no file refused for bytes, only the file cap may warn. It is called through log_summary,
  // which must therefore emit the clipping warnings along with the funnel line.
  only_files.excluded_scan_bytes_cap = 0;
  test_support::LogLines one;
  only_files.log_summary();
  EXPECT_EQ(one.count("BUDGET-CLIPPED"), 1u);
  EXPECT_EQ(one.count("per-scan file cap"), 1u);
}

TEST(CloudOnlyFunnel, QuietThreadLogsAtDebug) {
  const CloudOnlyFunnel f;
  test_support::LogLines logs;
  {
    // While the guard lives, this thread's summary drops to DEBUG. The inner block ends its life
    // before the last call, which must be back at INFO.
    const funnel::QuietGuard quiet;
    f.log_summary();
    // The flag is the calling thread's own.
    std::thread([&] { f.log_summary(); }).join();
  }
  f.log_summary();
  EXPECT_EQ(logs.count("DEBUG tarnwick::cloudonly: [cloud-only] funnel:"), 1u) << logs.all();
  // One line from the second thread, which the guard does not reach, and one from this thread
  // after the guard is gone.
  EXPECT_EQ(logs.count(" INFO tarnwick::cloudonly: [cloud-only] funnel:"), 2u) << logs.all();
}

}  // namespace
}  // namespace tarnwick::cloudonly
