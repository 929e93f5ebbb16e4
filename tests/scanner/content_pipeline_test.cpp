// The content pipeline over fixture buffers: one detection in family order,
// the early exits, the extension re-filing, the inline-confirmed pass and
// the extended-suspicious fallback.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "pcre2_utils/pcre2_utils.hpp"
#include "scanner/content_hash.hpp"
#include "scanner/family_match/family_match.hpp"
#include "scanner/pipeline_hooks.hpp"
#include "scanner/scanner.hpp"
#include "tools/sigdb_writer.hpp"
#include "utils/digest.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;
using test_tools::SigList;

// Settings shared by the tests in this file. It leaves `avdb` unset, so a test that wants the
// fixture signatures must point it at main.db itself.
config::ScanConfig base_config(const fs::path& root) {
  config::ScanConfig cfg{};
  cfg.target_path = root;
  cfg.scan_roots = {root};
  cfg.max_size = 10 * 1024 * 1024;
  // The limit is 10,485,760 bytes, so the 3,000,000-byte buffers used below are still scanned in
  // full. The oversize test lowers this field to get a refusal.
  cfg.cloudscan_size = 10 * 1024 * 1024;
  cfg.mode = 2;
  return cfg;
}

class PipelineFixture : public ::testing::Test {
 protected:
  // The directory name carries the process id and the test name, so test processes running at the
  // same time do not write to or delete each other's main.db.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tw_pipeline_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    test_tools::SigDb db;
    db.add(SigList::FlexDbShe, R"(evil_php_marker\(\))", "PHP.Evil.1");
    db.add(SigList::AdwareSig, R"(adware_banner_[0-9]+)", "Adware.Banner.1");
    db.add(SigList::JsVirSig, R"(document\.write\(unescape)", "JS.Unescape.1");
    db.add(SigList::PhishingSig, R"(verify_your_account_now)", "Phish.Verify.1");
    db.add(SigList::SusDb, R"(suspicious_call_marker)", "Sus.Call.1");
    // This entry never gives a detection of its own. It cancels a match of another signature when
    // its text lies near that match, which the window tests below measure.
    db.add(SigList::ExceptFlex, R"(ALLOWED_VENDOR)", "Except.Vendor");
    db.version = "2024.01";
    ASSERT_TRUE(test_tools::write_sigdb(dir_ / "main.db", db));
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Gives null after recording a test failure when the scanner cannot be created. The suspicious
  // list is off by default, so tests that use plain make_scanner() see only the other families.
  std::unique_ptr<Scanner> make_scanner(bool with_suspicious = false) {
    auto cfg = base_config(dir_);
    cfg.avdb = dir_ / "main.db";
    cfg.with_suspicious = with_suspicious;
    auto s = Scanner::create(std::move(cfg));
    EXPECT_TRUE(s) << s.error().full();
    return s ? std::move(*s) : nullptr;
  }

  // Takes the extension from the path the way std::filesystem does and drops the dot:
  // "/site/app.mjs" gives "mjs", and the letter case is kept. A name such as ".htaccess" has no
  // extension by those rules, which is why a test below uses ".x.htaccess" to get "htaccess". A
  // scan without a value and a failed scan both come back as an empty vector; failures are
  // recorded by the EXPECT.
  static std::vector<Detection> scan(const Scanner& s, std::string_view content,
                                     std::string_view path = "/site/a.php") {
    const auto ext = fs::path(std::string(path)).extension().string();
    auto r = s.scan_content(content, path, ext.empty() ? "" : ext.substr(1));
    EXPECT_TRUE(r) << r.error().full();
    if (!r || !*r) return {};
    return **r;
  }

  fs::path dir_;
};

TEST_F(PipelineFixture, PhpBeatsAdwareAndGivesOneDetection) {
  auto s = make_scanner();
  // Both signatures match this text and the adware one matches first in the buffer. One detection
  // with the PHP name shows that the pipeline stops at the first family that hits instead of
  // gathering them all.
  const std::string content = "<?php\n$x = 'adware_banner_77';\nevil_php_marker();\n";
  auto found = scan(*s, content);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "PHP.Evil.1");
  EXPECT_EQ(found[0].category, DetectionCategory::PhpMalware);
  EXPECT_EQ(found[0].path, "/site/a.php");
  // Size and hashes describe the bytes handed in, not a normalized form of them, so they can be
  // compared with the file on disk.
  EXPECT_EQ(found[0].size, content.size());
  EXPECT_EQ(found[0].sha256, sha256_hex(content));
  EXPECT_EQ(found[0].sha1, compute_sha1(content));

  // With the PHP marker gone the adware signature does hit, which proves that it was outranked
  // above and not simply unable to match.
  auto adware_only = scan(*s, "<?php\n$x = 'adware_banner_77';\n");
  ASSERT_EQ(adware_only.size(), 1u);
  EXPECT_EQ(adware_only[0].category, DetectionCategory::Adware);
}

TEST_F(PipelineFixture, PhpHitInModuleScriptBecomesJsMalware) {
  auto s = make_scanner();
  // The same bytes are scanned under two extensions. The signature name stays the same and only
  // the category follows the extension, so re-filing must not depend on the content.
  const std::string content = "import x from 'y';\nevil_php_marker();\n";
  auto found = scan(*s, content, "/site/app.mjs");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "PHP.Evil.1");
  EXPECT_EQ(found[0].category, DetectionCategory::JsMalware);
  auto same_in_php = scan(*s, content, "/site/app.php");
  ASSERT_EQ(same_in_php.size(), 1u);
  EXPECT_EQ(same_in_php[0].category, DetectionCategory::PhpMalware);
}

TEST_F(PipelineFixture, PhishingOnlyForPageExtensionsAndSuspiciousOnlyWhenAsked) {
  auto s = make_scanner();
  // The page is identical in both scans, so the extension alone decides whether the phishing list
  // is consulted.
  const std::string page = "<html><body>verify_your_account_now</body></html>";
  ASSERT_EQ(scan(*s, page, "/site/login.html").size(), 1u);
  EXPECT_TRUE(scan(*s, page, "/site/notes.txt").empty());

  const std::string sus = "<?php suspicious_call_marker(); ?>";
  EXPECT_TRUE(scan(*s, sus).empty());
  // A second scanner is needed because the suspicious setting is part of the configuration given
  // at creation.
  auto with_sus = make_scanner(/*with_suspicious=*/true);
  auto found = scan(*with_sus, sus);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].category, DetectionCategory::Suspicious);
}

TEST_F(PipelineFixture, WhitelistAndIgnoreListEndTheFile) {
  const std::string content = "<?php evil_php_marker(); ?>";
  auto s = make_scanner();
  ASSERT_EQ(scan(*s, content).size(), 1u);

  // The ASSERT just above shows that this content is detected without a whitelist, so the empty
  // result that follows is the whitelist's doing. The digest here is whitelist_text_hash, not a
  // plain SHA-1 of the bytes.
  s->session().content_scanner().set_whitelist_for_tests(
      whitelist::OptionalWhitelist(std::make_shared<whitelist::WhitelistDb>(
          whitelist::WhitelistDb::from_digests({whitelist_text_hash(content)}))));
  EXPECT_TRUE(scan(*s, content).empty());

  // Content with a NUL byte is looked up by its plain SHA-1.
  const std::string with_nul = content + std::string(1, '\0');
  // This replaces the list installed before, so the entry for the content without the NUL can no
  // longer explain a clean result.
  s->session().content_scanner().set_whitelist_for_tests(
      whitelist::OptionalWhitelist(std::make_shared<whitelist::WhitelistDb>(
          whitelist::WhitelistDb::from_digests({utils::sha1_hex(with_nul)}))));
  EXPECT_TRUE(scan(*s, with_nul).empty());

  // A fresh scanner leaves the whitelists above out of play, so only the ignore list can end this
  // scan. It is keyed by the SHA-256 of the content, unlike the whitelist digests.
  auto t = make_scanner();
  t->session().content_scanner().set_ignore_hashes_for_tests(
      whitelist::ReloadableIgnoreHashList::from_hashes({sha256_hex(content)}));
  EXPECT_TRUE(scan(*t, content).empty());
}

TEST_F(PipelineFixture, BinaryExtensionsAndOversizeBuffersAreNotScanned) {
  auto s = make_scanner();
  const std::string content = "<?php evil_php_marker(); ?>";
  // The content would be detected under a .php path. The upper-case extension reaches the scanner
  // unchanged, so the check for binary types has to ignore case.
  EXPECT_TRUE(scan(*s, content, "/site/font.WOFF2").empty());
  // Empty content is a success that holds no value, not an error. The call goes to scan_content
  // directly because the scan helper would turn both an absent and an empty list into an empty
  // vector.
  auto empty = s->scan_content("", "/site/a.php", "php");
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->has_value());

  auto cfg = base_config(dir_);
  cfg.avdb = dir_ / "main.db";
  // The content is 27 bytes long, so the limit becomes 26 and the buffer is too large by a single
  // byte. As with empty content, the answer is a success without a value.
  cfg.cloudscan_size = content.size() - 1;
  auto small = Scanner::create(std::move(cfg));
  ASSERT_TRUE(small);
  auto over = (*small)->scan_content(content, "/site/a.php", "php");
  ASSERT_TRUE(over);
  EXPECT_FALSE(over->has_value());
}

// One thread scans file after file, so each file's buffers are made from
// blocks the previous files released (an oversized file's are not kept). A
// file whose bytes differ from the one before only where the marker was must
// come out clean: nothing of the earlier file may show through.
TEST_F(PipelineFixture, FilesScannedInARowSeeOnlyTheirOwnBytes) {
  auto s = make_scanner();
  // Builds text of at least `bytes` bytes, ending on a whole line. Each line holds the length of
  // the text before it, so no two lines are equal and leftover bytes from another position would
  // not blend in.
  const auto filler = [](std::size_t bytes) {
    std::string text = "<?php\n";
    while (text.size() < bytes) text += "$value_" + std::to_string(text.size()) + " = strlen('abc');\n";
    return text;
  };
  const std::string marker = "evil_php_marker();\n";
  // Same length as the marker line, 19 bytes, but the last letter and the parentheses are blanks.
  // Equal sizes make the two files ask for equal buffers, which is when stale bytes would be
  // hardest to notice.
  const std::string broken = "evil_php_marke   ;\n";
  ASSERT_EQ(marker.size(), broken.size());
  struct Step {
    std::string name;
    std::string content;
    bool detected;
  };
  // Neither size reaches the 10 MiB scan limit, so "oversized" in the steps below concerns the
  // buffers kept between files and not a refusal to scan.
  const std::string mid = filler(50'000);
  const std::string big = filler(3'000'000);
  // The order of the rows is the test: a broken file follows a marked one so that any remains of
  // the marker would show as a false hit. `mid.substr(6)` drops the six bytes "<?php\n", which the
  // six bytes of "<?php " in front replace.
  const std::vector<Step> steps = {
      {"marked", mid + marker, true},
      {"same size, marker broken", mid + broken, false},
      {"marker first, then filler", "<?php " + marker + mid.substr(6), true},
      {"filler, broken marker first", "<?php " + broken + mid.substr(6), false},
      {"oversized, marked", big + marker, true},
      {"oversized, broken", big + broken, false},
      {"short after oversized", "<?php " + broken, false},
      {"short marked", "<?php " + marker, true},
      {"mid again, broken", mid + broken, false},
  };
  // One scanner and one thread serve all the steps. Creating the scanner inside the loop, or
  // spreading the steps over threads, would take away the buffer reuse being tested.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const auto found = scan(*s, step.content);
    if (step.detected) {
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0].name, "PHP.Evil.1");
      EXPECT_EQ(found[0].size, step.content.size());
      // The hash and the size are checked as well as the name, since these too would be wrong if a
      // detection were built from the bytes of an earlier file.
      EXPECT_EQ(found[0].sha256, sha256_hex(step.content));
    } else {
      EXPECT_TRUE(found.empty());
    }
  }
}

// The allowance is what is left of the limit divided by the threads plus one. With limit 1000, 200
// in use and 3 threads, 800 / 4 gives 200; with nothing in use and one thread, 1000 / 2 gives 500.
// An overspent budget yields 1 and not 0, because 0 already means that there is no budget.
TEST(FileMemoryAllowance, SharesWhatTheBudgetHasLeftAmongTheThreadsAndOneSpare) {
  struct Case {
    uint64_t limit, in_use;
    size_t threads;
    uint64_t allowance;
  } cases[] = {
      {UINT64_MAX, 0, 4, 0},   // no budget: no allowance
      {1000, 0, 1, 500},
      {1000, 200, 3, 200},
      {1000, 0, 0, 500},       // no thread count reads as one thread
      {100, 200, 4, 1},        // budget already spent: the smallest allowance
  };
  for (const auto& c : cases) {
    EXPECT_EQ(file_memory_allowance(c.limit, c.in_use, c.threads), c.allowance)
        << c.limit << " " << c.in_use << " " << c.threads;
  }
}

TEST_F(PipelineFixture, ExceptionCoversMatchesInItsWindowOnly) {
  auto s = make_scanner();
  // The engine set is held in `set` for the whole test, because `db` and `sig` below are
  // references into it.
  auto set = s->session().engines()->get();
  ASSERT_TRUE(set);
  const auto& db = *(*set)->db;
  ASSERT_FALSE(db.flex_db_she.empty());
  auto& ctx = pcre2_utils::scanning_context();
  const auto& sig = db.flex_db_she.front();

  struct Case {
    size_t match_at;
    size_t exception_at;
    bool covered;
  };
  // Offset 5 is checked on bytes 0..70; offset 100 on bytes 90..160. The
  // 14-byte exception text must lie wholly inside the window.
  const Case cases[] = {{5, 22, true},    {5, 56, true},    {5, 57, false},
                        {104, 90, false}, {100, 146, true},
                        {100, 147, false}};
  for (const auto& c : cases) {
    // The two replacements put in exactly as many bytes as they take out, 17 and 14. The view
    // therefore stays at 300 bytes, and the offsets in the table are the real ones whichever text
    // comes first.
    std::string view(300, ' ');
    view.replace(c.match_at, 17, "evil_php_marker()");
    view.replace(c.exception_at, 14, "ALLOWED_VENDOR");
    auto d = family_match::match_signature(view, sig, db, ctx);
    // Covered means that match_signature returns nothing at all, since this view holds only one
    // occurrence of the marker.
    EXPECT_EQ(!d.has_value(), c.covered) << c.match_at << " / " << c.exception_at;
    if (d) EXPECT_EQ(d->offset, c.match_at);
  }
}

TEST_F(PipelineFixture, CoveredFirstOccurrenceYieldsTheSecond) {
  auto s = make_scanner();
  auto set = s->session().engines()->get();
  ASSERT_TRUE(set);
  const auto& db = *(*set)->db;
  // The first marker is at 0 and its window reaches byte 70, which takes in the exception text at
  // 18 to 32. The second marker is at 32 + 200 = 232, and its window starts at 222, well past the
  // exception. A covered match must therefore make the search go on and not end it.
  std::string view = "evil_php_marker() ALLOWED_VENDOR" + std::string(200, ' ') +
                     "evil_php_marker()";
  auto d = family_match::match_signature(view, db.flex_db_she.front(), db,
                                         pcre2_utils::scanning_context());
  ASSERT_TRUE(d);
  EXPECT_EQ(d->offset, view.rfind("evil_php_marker()"));
}

TEST_F(PipelineFixture, CandidatesRestrictTheListAndStopPastItsEnd) {
  auto s = make_scanner();
  auto set = s->session().engines()->get();
  ASSERT_TRUE(set);
  const auto& db = *(*set)->db;
  const std::string view = "<?php evil_php_marker();";
  // An empty list is not the same as having no list: it restricts the family to no signatures, so
  // nothing is tried even though the text would match.
  const CandidateIndexes none;
  // The first index is one past the last signature. The valid index 0 behind it would match, so an
  // empty result shows that the walk stops at the first index out of range and does not skip over
  // it.
  const CandidateIndexes beyond = {db.flex_db_she.size(), 0};
  const CandidateIndexes all = {0};
  EXPECT_FALSE(family_match::check_family(family_match::Family::Php, view, db, &none)->has_value());
  EXPECT_FALSE(
      family_match::check_family(family_match::Family::Php, view, db, &beyond)->has_value());
  EXPECT_TRUE(family_match::check_family(family_match::Family::Php, view, db, &all)->has_value());
}

// Multi-pattern services standing in for the prebuilt databases.
std::shared_ptr<PipelineHooks> hooks_with_esus(uint32_t id) {
  // The precheck reports no family and the extended-suspicious scan answers with `id` for any
  // text, so a detection made with these hooks can come only from the fallback.
  auto hooks = std::make_shared<PipelineHooks>();
  hooks->has_multi_pattern = true;
  hooks->esus_scan = [id](std::string_view) { return std::optional<uint32_t>(id); };
  hooks->precheck = [](std::string_view, std::string_view, bool) { return HsPrecheck{}; };
  return hooks;
}

TEST_F(PipelineFixture, ExtendedSuspiciousOnlyHitGivesItsOwnDetection) {
  auto s = make_scanner();
  s->session().content_scanner().set_pipeline_hooks_for_tests(hooks_with_esus(4711));
  auto found = scan(*s, "<?php echo 'plain page';");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "SMW-ESUS-4711");
  // The number reaches the caller twice, as sig_id and inside the name. Offset and length are zero
  // because the scan hook hands back just an id, with no position.
  EXPECT_EQ(found[0].sig_id, 4711u);
  EXPECT_EQ(found[0].category, DetectionCategory::ExtendedSuspicious);
  EXPECT_EQ(found[0].offset, 0u);
  EXPECT_EQ(found[0].length, 0u);

  // A family hit wins over the extended-suspicious hit.
  auto hooks = hooks_with_esus(4711);
  // The esus hook still answers 4711 for this text. Only the precheck changes, now flagging PHP so
  // that the family rows run and their hit takes precedence.
  hooks->precheck = [](std::string_view, std::string_view, bool) {
    HsPrecheck p;
    p.php = true;
    p.first_hit_tag = "match_o:?,u:1_php";
    return p;
  };
  s->session().content_scanner().set_pipeline_hooks_for_tests(hooks);
  found = scan(*s, "<?php evil_php_marker();");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "PHP.Evil.1");
}

TEST_F(PipelineFixture, TimeRunningOutInsideFamilyMatchingStopsTheLaterRows) {
  // The first family row spends the file's time (its candidate search is
  // slow and selects nothing); the rows after it must not run, so the
  // adware row, which would hit, gives no detection, and one scan error
  // names the matching stage.
  auto s = make_scanner();
  const std::string content = "<?php $x = 'adware_banner_77';";
  // The budget is 20 ms and the candidate search below sleeps for 60 ms. The time is thus sure to
  // be gone when that search returns, while the stages before it have 20 ms to finish in.
  s->session().content_scanner().set_file_time_budget_for_tests(std::chrono::milliseconds(20));
  auto hooks = std::make_shared<PipelineHooks>();
  hooks->has_multi_pattern = true;
  hooks->precheck = [](std::string_view, std::string_view, bool) {
    HsPrecheck p;
    p.php = true;
    p.first_hit_tag = "match_o:?,u:1_php";
    return p;
  };
  hooks->find_candidates = [](std::string_view) {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    return FamilyCandidates{};
  };
  s->session().content_scanner().set_pipeline_hooks_for_tests(hooks);
  // The content scanner is called directly so that the test can read the errors it leaves in the
  // FileContext, which scan_content's three-argument form does not hand back.
  FileContext ctx;
  const ReportContext report{"/site/a.php", content.size(), 0, 0};
  auto r = s->session().content_scanner().scan(content, "/site/a.php", "php", false, report, ctx);
  ASSERT_TRUE(r);
  // Running out of time is not a failed scan: the result is a success, and both an absent list and
  // an empty one are accepted here.
  EXPECT_FALSE(*r && !(*r)->empty());
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].message.find("in stage \"pcre_matching\""), std::string::npos)
      << ctx.errors[0].message;
}

TEST_F(PipelineFixture, FileOutOfTimeGetsAScanErrorNamingTheStage) {
  auto s = make_scanner();
  const std::string content = "<?php evil_php_marker();";
  // The budget must be set before each scan, since the cases share one scanner and the previous
  // case's value would otherwise still apply.
  auto scan_with_budget = [&](std::chrono::nanoseconds budget, FileContext& ctx) {
    s->session().content_scanner().set_file_time_budget_for_tests(budget);
    const ReportContext report{"/site/a.php", content.size(), 0, 0};
    auto r = s->session().content_scanner().scan(content, "/site/a.php", "php", false, report, ctx);
    EXPECT_TRUE(r);
    return r && *r ? (*r)->size() : 0u;
  };
  // A budget of zero is spent before any work and is noticed at normalization. With 20 ms against
  // a 60 ms precheck the file gets past normalization and is stopped in the multi-pattern stage.
  // The 30-second row shows that the same hooks and content give a detection when there is time.
  struct Case {
    std::chrono::nanoseconds budget;
    std::chrono::milliseconds precheck_delay;
    const char* stage;  // nullptr: in time
  } cases[] = {
      {std::chrono::seconds(30), std::chrono::milliseconds(0), nullptr},
      {std::chrono::nanoseconds(0), std::chrono::milliseconds(0), "normalization"},
      {std::chrono::milliseconds(20), std::chrono::milliseconds(60), "multi_pattern"},
  };
  for (const auto& c : cases) {
    auto hooks = std::make_shared<PipelineHooks>();
    hooks->has_multi_pattern = true;
    hooks->precheck = [delay = c.precheck_delay](std::string_view, std::string_view, bool) {
      std::this_thread::sleep_for(delay);
      HsPrecheck p;
      p.php = true;
      p.first_hit_tag = "match_o:?,u:1_php";
      return p;
    };
    s->session().content_scanner().set_pipeline_hooks_for_tests(hooks);
    FileContext ctx;
    const size_t found = scan_with_budget(c.budget, ctx);
    if (c.stage == nullptr) {
      EXPECT_EQ(found, 1u);
      EXPECT_TRUE(ctx.errors.empty());
      continue;
    }
    EXPECT_EQ(found, 0u) << c.stage;
    // Exactly one error is expected, so the stages after the one that ran out must not report the
    // same overrun again.
    ASSERT_EQ(ctx.errors.size(), 1u) << c.stage;
    EXPECT_EQ(ctx.errors[0].path, "/site/a.php");
    EXPECT_NE(ctx.errors[0].message.find("file exceeds its time budget"), std::string::npos);
    EXPECT_NE(ctx.errors[0].message.find(std::string("in stage \"") + c.stage + "\""),
              std::string::npos)
        << ctx.errors[0].message;
  }
}

TEST_F(PipelineFixture, PrecheckWithoutFamilyStopsUnlessTxtInNonBasicMode) {
  auto s = make_scanner();
  auto hooks = std::make_shared<PipelineHooks>();
  hooks->has_multi_pattern = true;
  // The precheck finds no family for either file, though the text does hold the PHP marker. The
  // .js file stops there; the htaccess file goes on to the family rows in the mode 2 set by
  // base_config and is detected.
  hooks->precheck = [](std::string_view, std::string_view, bool) { return HsPrecheck{}; };
  s->session().content_scanner().set_pipeline_hooks_for_tests(hooks);
  const std::string content = "RewriteRule x evil_php_marker()";
  EXPECT_TRUE(scan(*s, content, "/site/a.js").empty());
  EXPECT_EQ(scan(*s, content, "/site/.x.htaccess").size(), 1u);
}

TEST_F(PipelineFixture, InlineConfirmedHits) {
  auto s = make_scanner();
  auto hooks = std::make_shared<PipelineHooks>();
  hooks->has_multi_pattern = true;
  DetectionCategory category = DetectionCategory::Suspicious;
  // `category` is captured by reference, so changing the variable later changes what the installed
  // hook answers, without installing new hooks. Both it and the hook belong to this test body, so
  // no scan may run after it ends.
  hooks->scan_inline_verify = [&](std::string_view, std::string_view, std::string_view, bool) {
    InlineVerifyOutcome out;
    out.hs_matches = 1;
    Detection d;
    d.name = "IV.Hit";
    d.category = category;
    out.detection = d;
    return out;
  };
  s->session().content_scanner().set_pipeline_hooks_for_tests(hooks);
  const std::string content = "<?php evil_php_marker();";

  // A suspicious inline hit is set aside: the full pipeline decides.
  auto found = scan(*s, content);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "PHP.Evil.1");

  // With a malware category the inline hit is final. The full pipeline would have given PHP.Evil.1
  // for this content, so the name IV.Hit shows that it was not asked.
  category = DetectionCategory::PhpMalware;
  found = scan(*s, content);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "IV.Hit");
  // The hook filled in only the name and the category, so the content hash was added by the
  // pipeline.
  EXPECT_EQ(found[0].sha256, sha256_hex(content));
  // The counters cover both scans. The suspicious hit that was set aside still counts as a file
  // with a detection, hence 2 and not 1.
  EXPECT_EQ(s->session().inline_verify_stats().files_scanned.load(), 2u);
  EXPECT_EQ(s->session().inline_verify_stats().files_with_detections.load(), 2u);
}

TEST_F(PipelineFixture, InterpreterGateLogsPoolSaturation) {
  auto cfg = base_config(dir_);
  cfg.avdb = dir_ / "main.db";
  cfg.deobfuscate = true;
  auto s = Scanner::create(std::move(cfg));
  ASSERT_TRUE(s);
  auto hooks = std::make_shared<PipelineHooks>();
  int submitted = 0;
  std::optional<std::chrono::steady_clock::time_point> slot_deadline;
  // Answers as a pool that never frees a slot, and keeps the deadline it was given. The hook does
  // not wait itself, so the test stays quick and can still check that the pipeline was willing to
  // wait.
  hooks->vm_submit = [&](std::string_view, std::chrono::steady_clock::time_point until, uint64_t) {
    ++submitted;
    slot_deadline = until;
    VmJobOutcome out;
    out.no_slot = true;
    return out;
  };
  (*s)->session().content_scanner().set_pipeline_hooks_for_tests(hooks);
  std::vector<std::string> lines;
  // Declared after `lines` so that it is destroyed first; a log line arriving later would
  // otherwise be added to a vector that no longer exists.
  utils::log::CaptureForTests cap([&](std::string_view line) { lines.emplace_back(line); });
  const auto before = std::chrono::steady_clock::now();
  const std::string content = "<?php eval($_POST['x']);";
  FileContext ctx;
  const ReportContext report{"/site/a.php", content.size(), 0, 0};
  auto r = (*s)->session().content_scanner().scan(content, "/site/a.php", "php", false, report, ctx);
  ASSERT_TRUE(r);
  // The file waits for a slot (leaving the job its budget inside the
  // file's) instead of skipping the interpreter, and is still matched on its other
  // views; the missed deobfuscation is a scan error of the file, so the summary counts it.
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_EQ(ctx.errors[0].path, "/site/a.php");
  EXPECT_EQ(ctx.errors[0].message, kVmNoSlotError);
  // One submission only: a job without a slot is not handed in a second time.
  EXPECT_EQ(submitted, 1);
  ASSERT_TRUE(slot_deadline.has_value());
  EXPECT_GT(*slot_deadline, before);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("VM skipped (no pending slot within the file's time budget)") != std::string::npos;
  }));
}

TEST_F(PipelineFixture, InterpreterTextBecomesTheDeobfuscatedView) {
  auto cfg = base_config(dir_);
  cfg.avdb = dir_ / "main.db";
  cfg.deobfuscate = true;
  auto s = Scanner::create(std::move(cfg));
  ASSERT_TRUE(s);
  auto hooks = std::make_shared<PipelineHooks>();
  hooks->vm_pending = [] { return uint64_t{0}; };
  hooks->vm_submit = [](std::string_view, std::chrono::steady_clock::time_point, uint64_t) {
    VmJobOutcome out;
    out.answer = VmAnswer{"<?php evil_php_marker(); /* decoded payload */", std::nullopt};
    out.budget_ms = 2000;
    return out;
  };
  (*s)->session().content_scanner().set_pipeline_hooks_for_tests(hooks);
  auto found = scan(**s, "<?php eval(str_rot13('riny_cuc_znexre();'));");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "PHP.Evil.1");
}

TEST(BuiltinSet, DetectsBase64EvalAndPassesACleanPage) {
  const fs::path root = fs::temp_directory_path();
  // No `avdb` is set, so this scanner runs without the fixture database and its hits come from
  // signatures that need no file.
  auto s = Scanner::create(base_config(root));
  ASSERT_TRUE(s) << s.error().full();
  auto hit = (*s)->scan_content("<?php eval(base64_decode(\"x\"));", "/w/x.php", "php");
  // Three layers are checked in turn: the call succeeded, it holds a value, and that list has one
  // entry. Reading the entry without the first two checks would be undefined behavior on a failed
  // or empty scan.
  ASSERT_TRUE(hit);
  ASSERT_TRUE(hit->has_value());
  ASSERT_EQ((*hit)->size(), 1u);
  EXPECT_EQ((**hit)[0].category, DetectionCategory::PhpMalware);

  // An ordinary configuration page with defines, a function and a require, which are also common
  // in malware. It guards against signatures broad enough to hit plain site code.
  const std::string clean = R"(<?php
/**
 * The base configuration for WordPress
 * @package WordPress
 */
define( 'DB_NAME', 'wordpress' );
define( 'DB_USER', 'wp' );
$table_prefix = 'wp_';
if ( ! defined( 'ABSPATH' ) ) {
	define( 'ABSPATH', __DIR__ . '/' );
}
function wp_title_filter( $title ) {
	return esc_html( trim( $title ) );
}
add_filter( 'wp_title', 'wp_title_filter' );
require_once ABSPATH . 'wp-settings.php';
)";
  auto none = (*s)->scan_content(clean, "/w/wp-config.php", "php");
  ASSERT_TRUE(none);
  EXPECT_TRUE(!none->has_value() || (*none)->empty());
}

}  // namespace
}  // namespace tarnwick::scanner
