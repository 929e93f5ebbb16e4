// Restarts after exception-covered matches: bounded on text covered at every
// position, and still finding a later uncovered occurrence in ordinary text.
#include "scanner/family_match/family_match.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "pcre2_utils/pcre2_utils.hpp"
#include "scanner/scanner.hpp"
#include "support/log_lines.hpp"
#include "support/text.hpp"
#include "tools/sigdb_writer.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;
using family_match::kMinRestartSearchBytes;
using family_match::kRestartSearchBytesPerFailedRun;
using test_tools::SigList;

class RestartFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // A scanner whose PHP list holds `sig` and whose exceptions are `excepts`.
  const signatures::SignatureDatabase& db_with(const std::string& sig,
                                               const std::vector<std::string>& excepts) {
    return db_with(std::vector<std::string>{sig}, excepts);
  }
  const signatures::SignatureDatabase& db_with(const std::vector<std::string>& sigs,
                                               const std::vector<std::string>& excepts) {
    test_tools::SigDb db;
    for (size_t i = 0; i < sigs.size(); ++i) {
      db.add(SigList::FlexDbShe, sigs[i], "PHP.Restart." + std::to_string(i + 1));
    }
    for (const std::string& e : excepts) db.add(SigList::ExceptFlex, e);
    return load(std::move(db));
  }
  const signatures::SignatureDatabase& load(test_tools::SigDb db) {
    dir_ = fs::temp_directory_path() /
           ("tw_restart_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    db.version = "2024.01";
    EXPECT_TRUE(test_tools::write_sigdb(dir_ / "main.db", db));
    config::ScanConfig cfg{};
    cfg.target_path = dir_;
    cfg.scan_roots = {dir_};
    cfg.avdb = dir_ / "main.db";
    auto s = Scanner::create(std::move(cfg));
    EXPECT_TRUE(s) << s.error().full();
    scanner_ = std::move(*s);
    auto set = scanner_->session().engines()->get();
    EXPECT_TRUE(set);
    set_ = *set;
    return *set_->db;
  }

  fs::path dir_;
  std::unique_ptr<Scanner> scanner_;
  std::shared_ptr<const engines::EngineSet> set_;
};

TEST_F(RestartFixture, MatchCoveredAtEveryStartStopsAtTheBudget) {
  // "a+b" over "aaa...ab" against the exception "a": every restart matches
  // the rest of the view again. 200 KiB would take minutes unbounded.
  const auto& db = db_with("a+b", {"a"});
  const std::string view = std::string(200 * 1024, 'a') + "b";
  test_support::LogLines log;
  family_match::RestartBudget budget(view.size());
  auto d = family_match::match_signature(view, db.flex_db_she.front(), db,
                                         pcre2_utils::scanning_context(), &budget);
  EXPECT_FALSE(d.has_value());
  EXPECT_TRUE(budget.spent);
  // The search budget (a floor of 1 MiB here) allows a few long restarts.
  EXPECT_GE(budget.restarts, 4u);
  EXPECT_LE(budget.restarts, kMinRestartSearchBytes / (100 * 1024));
  EXPECT_EQ(log.count("exception restart budget spent"), 1u);
}

TEST_F(RestartFixture, ExceptionsAtTheirLimitSpendTheBudget) {
  // The first exception backtracks into the match limit on every window of
  // [ab] text before the second covers the match.
  const auto& db = db_with("[ab]{4}", {"(?:[ab]|[ab][ab])+[de]", "[ab]"});
  std::string view;
  for (size_t i = 0; i < 4096; ++i) view += (i * 7919 % 13 < 6) ? 'a' : 'b';
  family_match::RestartBudget budget(view.size());
  auto d = family_match::match_signature(view, db.flex_db_she.front(), db,
                                         pcre2_utils::scanning_context(), &budget);
  EXPECT_FALSE(d.has_value());
  EXPECT_TRUE(budget.spent);
  // The first eleven starts share one window (it is clamped to the view's
  // start); past them each costly window takes a quarter of the budget.
  EXPECT_LE(budget.restarts, 11u + kMinRestartSearchBytes / kRestartSearchBytesPerFailedRun);
}

TEST_F(RestartFixture, ManyCoveredOccurrencesStillYieldTheUncoveredOne) {
  // 3,000 covered calls, then one without the vendor mark: ordinary text
  // of this kind stays within the budget, so the last one is found.
  const auto& db = db_with(R"(evil_call\(\))", {"VENDOR_OK"});
  const std::string covered = "evil_call() VENDOR_OK;\n" + std::string(60, ' ') + "\n";
  const std::string view = test_support::repeat(covered, 3000) + "evil_call();\n";
  auto r = family_match::check_family(family_match::Family::Php, view, db, nullptr);
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->has_value());
  EXPECT_EQ((*r)->offset, view.rfind("evil_call()"));
}

TEST_F(RestartFixture, RunOfIdenticalWindowsIsCheckedOnce) {
  // Inside a run of "x" every window is the same 70 bytes, so the costly
  // exception (at its match limit on such a window) runs once for the run
  // rather than once per restart. The first start whose window reaches past
  // the run is not covered.
  const auto& db = db_with("x{3}", {"(?:x|xx)+[yz]", "^x+$"});
  const std::string view = std::string(3000, 'x') + std::string(100, '.');
  family_match::RestartBudget budget(view.size());
  auto d = family_match::match_signature(view, db.flex_db_she.front(), db,
                                         pcre2_utils::scanning_context(), &budget);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->offset, 3000u - 70u + 10u + 1u);
  EXPECT_FALSE(budget.spent);
  EXPECT_EQ(budget.restarts, d->offset);
}

TEST_F(RestartFixture, FamilyCheckStopsAtItsDeadline) {
  // The only matching signature is the last of the list: a check whose
  // deadline has passed reads the clock before its first signature and
  // stops there.
  std::vector<std::string> sigs;
  for (int i = 0; i < 39; ++i) {
    sigs.push_back(std::string{static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 26)} +
                   std::to_string(i * 7919) + "q");
  }
  sigs.push_back(R"(evil_call\(\))");
  const auto& db = db_with(sigs, {});
  ASSERT_GE(db.flex_db_she.size(), 20u);
  const std::string view = "<?php evil_call(); ?>";
  auto in_time = family_match::check_family(family_match::Family::Php, view, db, nullptr);
  ASSERT_TRUE(in_time && in_time->has_value());
  EXPECT_EQ((*in_time)->name, "PHP.Restart.40");
  auto late =
      family_match::check_family(family_match::Family::Php, view, db, nullptr,
                                 std::chrono::steady_clock::now() - std::chrono::seconds(1));
  ASSERT_TRUE(late);
  EXPECT_FALSE(late->has_value());
}

TEST_F(RestartFixture, EachFamilyWalksItsOwnListAndOnlySomeTakeCandidates) {
  using family_match::Family;
  struct Row {
    Family family;
    SigList list;
    std::string word;
    bool takes_candidates;
  };
  const Row rows[] = {
      {Family::Php, SigList::FlexDbShe, "phpword", true},
      {Family::Js, SigList::JsVirSig, "jsword", true},
      {Family::Adware, SigList::AdwareSig, "adword", false},
      {Family::Phishing, SigList::PhishingSig, "phishword", false},
      {Family::Suspicious, SigList::SusDb, "susword", true},
      {Family::Cron, SigList::CronDb, "cronword", true},
  };
  test_tools::SigDb built;
  std::string view = "<?php";
  for (const Row& r : rows) {
    built.add(r.list, r.word, "Family." + r.word);
    view += " " + r.word;
  }
  const signatures::SignatureDatabase& db = load(std::move(built));
  const family_match::CandidateIndexes none;
  const family_match::FamilyCandidates all{{0}, {0}, {0}, {0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.word);
    auto hit = family_match::check_family(r.family, view, db, nullptr);
    ASSERT_TRUE(hit && hit->has_value());
    EXPECT_EQ((*hit)->name, "Family." + r.word);
    // Empty candidates stop a family that takes them; the others walk
    // their whole list regardless.
    auto narrowed = family_match::check_family(r.family, view, db, &none);
    ASSERT_TRUE(narrowed);
    EXPECT_EQ(narrowed->has_value(), !r.takes_candidates);
    EXPECT_EQ(family_match::uses_candidates(r.family), r.takes_candidates);
    const family_match::CandidateIndexes* share = family_match::candidates_for(r.family, &all);
    EXPECT_EQ(share != nullptr, r.takes_candidates);
  }
}

}  // namespace
}  // namespace tarnwick::scanner

namespace tarnwick::scanner {
namespace {

TEST(LeadingTextStart, SameMatchesAsASearchFromTheStart) {
  // Every built-in signature, with its leading texts and without them, over
  // texts joined from the pieces the built-in patterns are made of: a match
  // just after a word byte (where "\b" fails), cases mixed, one branch's
  // text before another's match, nothing at all. Both must find the same
  // first match everywhere.
  const signatures::SignatureDatabase db = signatures::SignatureDatabase::builtin();
  const std::vector<std::string> pieces = {
      "exec", "EXEC", "(", " ", "$", "_POST", "eval", "x", "shell_", "base64_decode", "<form",
      " action=", "'", "login", "PayPal", "<input", " type=", "password", "\n",
      "document.location", "=", "http://a/click", "coinhive", "preg_replace", "/e", ",",
      "assert", "System", "popen", "proc_open", "passthru", "create_function",
      "file_put_contents", "fwrite", "$_GET", "gzinflate", "str_rot13", "gzuncompress", "\"",
      "[", "]", ")", ";", "_"};
  std::mt19937 rng(5);
  std::vector<std::string> texts = {"", "myexec($x); exec($y)", "xsystem($c) system ($d)",
                                    "EVAL ( $_post['a'])", "shell_exec($a)"};
  for (int t = 0; t < 1500; ++t) {
    std::string text;
    const size_t n = 1 + rng() % 40;
    for (size_t k = 0; k < n; ++k) text += pieces[rng() % pieces.size()];
    texts.push_back(std::move(text));
  }
  size_t with_leading = 0;
  size_t matches = 0;
  for (const auto* list : {&db.flex_db_she, &db.js_vir_sig, &db.adware_sig, &db.phishing_sig,
                           &db.sus_db, &db.cron_db}) {
    for (const signatures::CompiledSignature& sig : *list) {
      if (sig.leading.empty()) continue;
      ++with_leading;
      signatures::CompiledSignature plain = sig;
      plain.leading.clear();
      for (const std::string& text : texts) {
        SCOPED_TRACE(testing::Message() << sig.pattern << " over " << text);
        const auto fast =
            family_match::match_signature(text, sig, db, pcre2_utils::scanning_context());
        const auto full =
            family_match::match_signature(text, plain, db, pcre2_utils::scanning_context());
        ASSERT_EQ(fast.has_value(), full.has_value());
        if (!fast) continue;
        ++matches;
        EXPECT_EQ(fast->offset, full->offset);
        EXPECT_EQ(fast->length, full->length);
        EXPECT_EQ(fast->sig_id, full->sig_id);
      }
    }
  }
  // The built-in set does open with such texts, and the texts do match.
  EXPECT_GE(with_leading, 8u);
  EXPECT_GE(matches, 100u);
}

}  // namespace
}  // namespace tarnwick::scanner
