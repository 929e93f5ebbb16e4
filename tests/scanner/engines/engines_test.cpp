// Building the engine set: eager and lazy loading, remembered failures, and
// the Hyperscan and inline-verify parts that degrade instead of failing.
#include "support/log_lines.hpp"
#include "scanner/engines/engines.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "tools/hs_fixture_writer.hpp"
#include "tools/sigdb_writer.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner::engines {
namespace {

namespace fs = std::filesystem;
namespace tt = test_tools;
using Log = test_support::LogLines;

// Gives each test its own directory with a signature database and a Hyperscan set generated from
// that same database. The shared origin matters: a Hyperscan hit can be confirmed only if its
// signature is also found in the database. Tests take params() as the working setup and spoil one
// part of it.
class EnginesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep test processes that run side by side out of each other's
    // files.
    dir_ = fs::temp_directory_path() /
           fmt::format("tw_eng_{}_{}", ::getpid(),
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same process id may have left.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Two PHP signatures, one JS and one cron, none for the suspicious group. This explains the
    // "SUS=false" in the expected log lines and the count of 4 in the lookup. The number inside
    // each name matters too, because the lookup drops out when names carry none.
    db_.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST\[)", "SMW-INJ-1001-php.post-1");
    db_.add(tt::SigList::FlexDbShe, R"(assert\(\$_REQUEST)", "SMW-INJ-1002-php.assert-1");
    db_.add(tt::SigList::JsVirSig, R"(document\.write\(unescape)", "SMW-JS-2001-js.unesc-1");
    db_.add(tt::SigList::CronDb, R"(wget\s+\S+\s*\|\s*sh)", "SMW-CRON-3001-cron.pipe-1");
    db_.version = "2024.05.01";
    ASSERT_TRUE(tt::write_sigdb(avdb(), db_));
    ASSERT_EQ(tt::write_hs_fixture_set(hs_dir(), tt::hs_fixture_from_sigdb(db_), tt::HsForm::Image),
              "");
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path avdb() const { return dir_ / "sigs.db"; }
  fs::path hs_dir() const { return dir_ / "hs"; }
  EngineParams params() const {
    return EngineParams{.avdb_path = avdb(), .hyperscan_dir = hs_dir(), .mode = 2};
  }

  fs::path dir_;
  tt::SigDb db_;
};

// Eager creation does all the work inside create(), so the load counts as attempted before get()
// is called. The later get() hands out the finished set.
TEST_F(EnginesTest, EagerBuildHasEveryPart) {
  Log log;
  auto engines = LazyEngines::create(params(), EngineLoad::Eager);
  ASSERT_TRUE(engines) << engines.error().full();
  EXPECT_TRUE((*engines)->load_attempted());
  auto set = (*engines)->get();
  ASSERT_TRUE(set);
  EXPECT_FALSE((*set)->db->flex_db_she.empty());
  ASSERT_TRUE((*set)->prefilter);
  // The prefilter has to cover the full list of its group, since a signature left out of it could
  // be missed without any error.
  EXPECT_EQ((*set)->prefilter->pattern_count(prefilter::PrefilterGroup::Php),
            (*set)->db->flex_db_she.size());
  EXPECT_EQ((*set)->prefilter->pattern_count(prefilter::PrefilterGroup::Cron),
            (*set)->db->cron_db.size());
  ASSERT_TRUE((*set)->hyperscan);
  ASSERT_TRUE((*set)->inline_verify);
  EXPECT_EQ((*set)->inline_verify->id_count(), 4u);
  EXPECT_TRUE(log.has("Hyperscan engine initialized: PHP=true, JS=true, SUS=false, CRON=true"));
  EXPECT_TRUE(log.has("Hyperscan enabled: PHP=true, JS=true, SUS=false, CRON=true, version="));
  EXPECT_TRUE(log.has("Inline verify lookup: 4 unmerged signatures")) << log.all();
  EXPECT_TRUE(log.has("(direct mmap)"));
  EXPECT_EQ((*engines)->load_error(), std::nullopt);
  EXPECT_EQ((*engines)->db_version(), "2024.05.01");

  // The set confirms a hit end to end.
  const std::string text = "<?php eval($_POST['x']);";
  // Runs a real hit through both parts: Hyperscan finds the candidate and the lookup leads to the
  // PCRE2 pattern that confirms it and supplies the name.
  const auto r = (*set)->hyperscan->scan_inline_verify(
      text, text, *(*set)->inline_verify, pcre2_utils::scanning_context(), "/a.php", false);
  ASSERT_TRUE(r.detection);
  EXPECT_EQ(r.detection->name, "SMW-INJ-1001-php.post-1");
}

// The database is the one part that cannot be done without, so its failure makes create() itself
// fail. The returned error puts "scan engines unavailable" before the cause, while the log line
// carries the cause after its own prefix and appears once.
TEST_F(EnginesTest, EagerFailureOfTheDatabaseFailsCreation) {
  Log log;
  auto p = params();
  p.avdb_path = "/nonexistent";
  auto engines = LazyEngines::create(p, EngineLoad::Eager);
  ASSERT_FALSE(engines);
  EXPECT_TRUE(engines.error().message().starts_with(
      "scan engines unavailable (signature database failed to load): Failed to load signature "
      "database from \"/nonexistent\": "))
      << engines.error().message();
  EXPECT_EQ(log.count("Scan engines failed to load: Failed to load signature database from "
                      "\"/nonexistent\": "),
            1u);
  EXPECT_FALSE(log.has("Hyperscan"));  // nothing after the database runs
}

// Lazy creation succeeds even with a bad path, because nothing is opened until the first get().
// That first attempt is final: its error is stored and returned to later callers without another
// try.
TEST_F(EnginesTest, LazyFailureIsRememberedForEveryCaller) {
  auto p = params();
  p.avdb_path = "/nonexistent";
  Log log;
  auto engines = LazyEngines::create(p, EngineLoad::Lazy);
  ASSERT_TRUE(engines);
  auto& e = **engines;
  EXPECT_FALSE(e.load_attempted());
  EXPECT_EQ(e.load_error(), std::nullopt);
  EXPECT_EQ(e.db_version(), "");
  EXPECT_FALSE(log.has("Scan engines failed to load"));
  EXPECT_TRUE(log.has("Scan engines deferred (cloud-only)"));

  // Sized before the threads start, so each thread writes to its own element and needs no lock.
  // Growing the vector later would invalidate the references they hold.
  std::vector<std::string> errors(6);
  std::vector<std::thread> threads;
  for (auto& err : errors) {
    threads.emplace_back([&] {
      auto set = e.get();
      err = set ? "built" : set.error().message();
    });
  }
  // The results may be read only after all threads have been joined.
  for (auto& t : threads) t.join();
  for (const auto& err : errors) {
    EXPECT_TRUE(err.starts_with("scan engines unavailable (signature database failed to load): "
                                "Failed to load signature database from \"/nonexistent\""))
        << err;
    EXPECT_EQ(err, errors.front());
  }
  EXPECT_TRUE(e.load_attempted());
  ASSERT_TRUE(e.load_error());
  // load_error() holds the bare cause, without the "scan engines unavailable" prefix that get()
  // adds, so it matches the end of the caller's message.
  EXPECT_TRUE(errors.front().ends_with(*e.load_error()));
  // Six callers, but one load attempt and one failure line.
  EXPECT_EQ(log.count("Scan engines failed to load"), 1u);
  EXPECT_EQ(log.count("Loading external signature database"), 1u);
}

TEST_F(EnginesTest, LazyBuildRunsOnceForConcurrentCallers) {
  Log log;
  auto engines = *LazyEngines::create(params(), EngineLoad::Lazy);
  std::vector<std::shared_ptr<const EngineSet>> seen(8);
  std::vector<std::thread> threads;
  for (auto& s : seen) {
    threads.emplace_back([&] { s = *engines->get(); });
  }
  for (auto& t : threads) t.join();
  // Compares pointers, not contents: all eight callers must share one and the same set.
  for (const auto& s : seen) EXPECT_EQ(s, seen.front());
  EXPECT_EQ(log.count("Loading external signature database"), 1u);
  EXPECT_EQ(log.count("Hyperscan engine initialized"), 1u);
}

// signature_ids() changes its source with the build. Beforehand it lists all four names in the
// file, and asking for them must not start a load. Afterwards it lists only the PHP malware names,
// so the cron name disappears.
TEST_F(EnginesTest, SignatureNamesBeforeAndAfterTheBuild) {
  auto engines = *LazyEngines::create(params(), EngineLoad::Lazy);
  // Before: the file's name table, without building.
  const auto before = engines->signature_ids();
  EXPECT_EQ(before->size(), 4u);
  EXPECT_TRUE(before->contains("SMW-CRON-3001-cron.pipe-1"));
  EXPECT_FALSE(engines->load_attempted());
  ASSERT_TRUE(engines->get());
  // After: the names of the compiled PHP malware list.
  const auto after = engines->signature_ids();
  EXPECT_FALSE(after->contains("SMW-CRON-3001-cron.pipe-1"));
  EXPECT_FALSE(after->empty());
}

// Hyperscan and the inline-verify lookup are optional. Whatever goes wrong with them, creation
// succeeds, the database is there, and a single log line gives the reason.
TEST_F(EnginesTest, HyperscanProblemsOnlyRemoveTheirPart) {
  ASSERT_EQ(tt::write_broken_variants(dir_ / "broken"), "");
  struct Case {
    const char* name;
    std::optional<fs::path> avdb;
    fs::path hs;
    bool enabled;
    bool has_hyperscan;
    bool has_lookup;
    const char* line;
  };
  // The switched-off case also points to an absent directory, which shows that the setting is
  // looked at first. In the last case Hyperscan loads normally and only the lookup is lost,
  // because it needs a database file to be built from.
  const Case cases[] = {
      {"missing dir", avdb(), dir_ / "absent", true, false, false,
       "Hyperscan disabled: no databases found at \""},
      {"unusable file", avdb(), dir_ / "broken" / "directory", true, false, false,
       "Hyperscan disabled: failed to load (Failed to mmap "},
      {"switched off", avdb(), dir_ / "absent", false, false, false,
       "Hyperscan disabled: MALWARE_SCANNING.hyperscan=false (agent-config)"},
      {"no avdb", std::nullopt, hs_dir(), true, true, false,
       "Inline verify requires --avdb, disabling"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so that the count of 1 below covers this case alone.
    Log log;
    auto engines = LazyEngines::create(
        EngineParams{.avdb_path = c.avdb, .hyperscan_dir = c.hs, .hyperscan_enabled = c.enabled},
        EngineLoad::Eager);
    ASSERT_TRUE(engines) << engines.error().full();
    auto set = *(*engines)->get();
    EXPECT_TRUE(set->db);
    EXPECT_EQ(set->hyperscan != nullptr, c.has_hyperscan);
    EXPECT_EQ(set->inline_verify != nullptr, c.has_lookup);
    EXPECT_EQ(log.count(c.line), 1u) << log.all();
    if (!c.enabled) EXPECT_FALSE(log.has("folder not found"));  // no file was looked at
  }
}

// The only signature has a name without a number, so the lookup ends up empty and is dropped
// instead of being kept as one that confirms nothing. Hyperscan stays, as its files load
// independently of this database.
TEST_F(EnginesTest, LookupWithoutNumericIdsIsDropped) {
  tt::SigDb plain;
  plain.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST\[)", "NoNumberName");
  ASSERT_TRUE(tt::write_sigdb(dir_ / "plain.db", plain));
  Log log;
  auto engines = LazyEngines::create(
      EngineParams{.avdb_path = dir_ / "plain.db", .hyperscan_dir = hs_dir()}, EngineLoad::Eager);
  ASSERT_TRUE(engines);
  auto set = *(*engines)->get();
  EXPECT_TRUE(set->hyperscan);
  EXPECT_FALSE(set->inline_verify);
  EXPECT_TRUE(log.has(
      "Unmerged signature lookup is empty (all patterns failed to compile?), disabling inline "
      "verify"));
}

TEST_F(EnginesTest, BuiltInSetAndDisabledPrefilter) {
  Log log;
  auto engines = *LazyEngines::create(
      EngineParams{.hyperscan_dir = dir_ / "absent", .disable_prefilter = true}, EngineLoad::Lazy);
  // Without a database path the version is known before any build, and it stays the same
  // afterwards.
  EXPECT_EQ(engines->db_version(), "builtin");
  auto set = engines->get();
  ASSERT_TRUE(set);
  EXPECT_TRUE((*set)->prefilter);  // still built; the scanner decides not to use it
  EXPECT_TRUE(log.has("Using built-in signatures"));
  EXPECT_TRUE(log.has(
      "AC prefilter DISABLED (--disable-prefilter): all patterns checked with PCRE2 directly"));
  EXPECT_EQ(engines->db_version(), "builtin");
}

// The empty set is there from the start, so get() returns it without loading and load_attempted()
// stays false even after the call. The prefilter exists with zero patterns, so callers need no
// special case for a missing one.
TEST(PreloadedEmpty, IsBuiltAndEmpty) {
  Log log;
  auto engines = LazyEngines::preloaded_empty();
  EXPECT_FALSE(engines->load_attempted());
  auto set = engines->get();
  ASSERT_TRUE(set);
  EXPECT_TRUE((*set)->db->flex_db_she.empty());
  EXPECT_FALSE((*set)->hyperscan);
  ASSERT_TRUE((*set)->prefilter);
  EXPECT_EQ((*set)->prefilter->pattern_count(prefilter::PrefilterGroup::Php), 0u);
  EXPECT_TRUE(engines->signature_ids()->empty());
  EXPECT_EQ(engines->db_version(), "");
  EXPECT_FALSE(engines->load_attempted());
  EXPECT_FALSE(log.has("signature"));
}

}  // namespace
}  // namespace tarnwick::scanner::engines
