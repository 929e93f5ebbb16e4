// Loading: fresh and through the validated cache, cache failures, the scan
// mode, optimisation of one list, the built-in set and the info readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "support/log_lines.hpp"
#include "pcre2_utils/pcre2_utils.hpp"

#include "signatures/cache.hpp"
#include "signatures/codec.hpp"
#include "signatures/pattern_compile.hpp"
#include "signatures/signatures.hpp"
#include "tools/sigdb_writer.hpp"
#include "utils/log.hpp"

namespace tarnwick::signatures {
namespace {

namespace tt = test_tools;
using test_support::LogLines;

// Deletes whatever an earlier run left under the same name before creating the directory again. A
// leftover "main.cache.db" would otherwise turn a load that a test expects to be fresh into a
// cached one. The callers pass different names, because two tests sharing a name would wipe each
// other's files.
std::filesystem::path fresh_dir(std::string_view name) {
  auto dir = std::filesystem::path(::testing::TempDir()) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Fills ten lists with one entry apiece, apart from FlexDbShe, which gets three. Two of those
// share the start `eval\(\$_` and merge during preparation, so three flex entries become two
// patterns. Many expected numbers below rest on these entries, so adding or moving one means
// working those numbers out again.
tt::SigDb sample_db() {
  tt::SigDb db;
  db.add(tt::SigList::DbShe, "legacy_one", "Legacy.1");
  db.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST)", "Backdoor.Post");
  db.add(tt::SigList::FlexDbShe, R"(eval\(\$_GET)", "Backdoor.Get");
  db.add(tt::SigList::FlexDbShe, R"(assert\(\$_REQUEST)", "Backdoor.Assert");
  db.add(tt::SigList::XFlexDbShe, R"(base64_decode\(\$x)", "Expert.1");
  db.add(tt::SigList::XXFlexDbShe, R"(gzinflate\(\$y)", "Paranoid.1");
  db.add(tt::SigList::JsVirSig, "coinhive", "Miner.1");
  db.add(tt::SigList::XJsVirSig, "cryptonight", "Miner.2");
  db.add(tt::SigList::SusDb, R"(shell_exec\()", "Sus.1");
  db.add(tt::SigList::CronDb, R"(wget\s+http)", "Cron.1");
  db.add(tt::SigList::AdwareSig, "adserver", "Ad.1");
  // Has to stay the last entry: ChangedNameLineInvalidatesCache renames whatever stands at the
  // back of the name list.
  db.add(tt::SigList::PhishingSig, "paypal-login", "Phish.1");
  db.version = "2024.05";
  db.build_date = "2024-05-01";
  return db;
}

// Collects the pattern texts without their order, since a fresh and a cached list may be ordered
// differently. A multiset still notices when a pattern appears once on one side and twice on the
// other.
std::multiset<std::string> patterns_of(const std::vector<CompiledSignature>& list) {
  std::multiset<std::string> out;
  for (const auto& s : list) out.insert(s.pattern);
  return out;
}

// Works out the hash a cache must carry to be accepted for this database. It encodes and parses
// the database in memory, then hashes the raw id text together with the raw name text, so no file
// is touched and a test can ask for the hash before or after writing one.
std::string hash_of(const tt::SigDb& db) {
  auto parsed = SignatureDatabase::parse_database_raw(tt::make_sigdb(db)).value();
  return cache::compute_mnemo_hash_from_raw(parsed.ids_text, parsed.names_text);
}

// The reverse of cache::read_cache_text: compresses with zlib, then encodes as base64. The stream
// is a temporary, so the file is flushed and closed at the end of the statement and a load on the
// next line sees it complete.
void write_cache_text(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << codec::base64_encode(codec::deflate_zlib(text, 6).value());
}

TEST(Loader, FirstLoadGeneratesCacheSecondUsesIt) {
  const auto dir = fresh_dir("loader_first_second");
  const auto db_path = dir / "main.db";
  const auto cache_path = dir / "main.cache.db";
  ASSERT_TRUE(tt::write_sigdb(db_path, sample_db()));

  // Declared outside the block because it is compared with the cached copy further down. Each of
  // the two loads has its own LogLines scope, so that "Generated cache" from the first load cannot
  // be counted against the second.
  SignatureDatabase fresh;
  {
    LogLines log;
    // The six patterns in the log line are two flex, one expert, one paranoid and two JS entries.
    // The suspicious, cron, adware and phishing entries are prepared too but are not part of that
    // number.
    fresh = SignatureDatabase::load_from_file(db_path).value();
    // Prepared PHP and JS entries: the two eval patterns merge into one.
    EXPECT_EQ(log.count(fmt::format("Generated cache: 6 patterns at \"{}\"", cache_path.string())),
              1u)
        << log.all();
    EXPECT_EQ(log.count("Cache invalid"), 0u);
  }
  ASSERT_TRUE(std::filesystem::exists(cache_path));
  EXPECT_FALSE(fresh.from_cache);
  EXPECT_EQ(fresh.db_she.size(), 1u);
  EXPECT_EQ(fresh.version, "2024.05");
  // After a fresh load the counts describe the raw lists, not the prepared ones, and come out one
  // above the number of entries: the single legacy entry gives 2, the three flex entries give 4,
  // and the empty second list gives 0. The prepared flex list checked next holds two.
  EXPECT_EQ(fresh.pattern_counts, (PatternCounts{2, 0, 4, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(fresh.flex_db_she.size(), 2u);

  SignatureDatabase cached;
  {
    LogLines log;
    cached = SignatureDatabase::load_from_file(db_path).value();
    EXPECT_EQ(log.count(fmt::format("Loaded validated cache from \"{}\"", cache_path.string())), 1u)
        << log.all();
    EXPECT_EQ(log.count("Generated cache"), 0u);
  }
  EXPECT_TRUE(cached.from_cache);
  // Legacy entries do not come back from the cache: the fresh load held one in db_she, this one
  // holds none. That is why the comparison loop below leaves out both legacy lists.
  EXPECT_TRUE(cached.db_she.empty());
  EXPECT_TRUE(cached.x_db_she.empty());
  EXPECT_EQ(cached.version, "2024.05");
  EXPECT_EQ(cached.build_date, "2024-05-01");
  // With a cached load the counts are the sizes of the prepared lists, so flex is 2 here where the
  // fresh load said 4.
  EXPECT_EQ(cached.pattern_counts, (PatternCounts{0, 0, 2, 1, 1, 1, 1, 1, 1}));
  for (ListId id : {ListId::FlexDbShe, ListId::XFlexDbShe, ListId::XXFlexDbShe, ListId::JsVirSig,
                    ListId::XJsVirSig, ListId::SusDb, ListId::CronDb, ListId::AdwareSig,
                    ListId::PhishingSig}) {
    // The lists must hold the same patterns whichever way they were loaded; otherwise a second run
    // would detect something different from the first.
    EXPECT_EQ(patterns_of(cached.list(id)), patterns_of(fresh.list(id))) << list_name(id);
  }
  // The merged eval pair is named after its first member, from the name table.
  const auto merged = std::find_if(cached.flex_db_she.begin(), cached.flex_db_she.end(),
                                   [](const CompiledSignature& s) { return s.members.size() == 2; });
  ASSERT_NE(merged, cached.flex_db_she.end());
  // `_GET` leads the merged pair although sample_db adds `_POST` first, so the merged entry takes
  // the id of the `_GET` text and `_POST` becomes its second member.
  EXPECT_EQ(merged->id, tt::sigdb_id(R"(eval\(\$_GET)"));
  EXPECT_EQ(merged->name, "Backdoor.Get");
  EXPECT_EQ(merged->members[1].member_id, tt::sigdb_id(R"(eval\(\$_POST)"));
  // The cache text stores no category, as the golden form in the next test shows, so the loader
  // has to set it again from the list a pattern was read from.
  EXPECT_EQ(merged->category, detection::DetectionCategory::PhpMalware);
  EXPECT_EQ(cached.sus_db.at(0).category, detection::DetectionCategory::Suspicious);
  EXPECT_EQ(cached.adware_sig.at(0).category, detection::DetectionCategory::Adware);
}

// Pins the decoded cache text byte for byte. It is in PHP's serialize format, where an array
// states its number of entries and a string its length in bytes, so a changed key order, a missing
// key or a wrong length shows up here. The outer array has 18 keys, and lists without entries are
// still written as `a:0:{}`.
TEST(Loader, CacheTextMatchesGoldenForm) {
  const auto dir = fresh_dir("loader_golden");
  tt::SigDb db;
  db.add(tt::SigList::CronDb, "wget", "Cron.1");
  db.add(tt::SigList::SusDb, "s", "Sus.1");
  db.version = "7.1";
  db.build_date = "2024-02-03";
  ASSERT_TRUE(tt::write_sigdb(dir / "g.db", db));
  ASSERT_TRUE(SignatureDatabase::load_from_file(dir / "g.db"));

  const auto crc_w = tt::sigdb_id("wget");
  const auto crc_s = tt::sigdb_id("s");
  // The marker goes inside the closing delimiter, which makes it part of the compiled text, and
  // the id in it is padded to eight hex digits.
  const std::string cron = fmt::format("~wget(?<X{:08x}>)~msi", crc_w);
  const std::string sus = fmt::format("~s(?<X{:08x}>)~msi", crc_s);
  // The _Mnemo table is ordered by id, so which name is written first depends on the two ids and
  // is worked out here. std::minmax returns references, which stay valid because crc_w and crc_s
  // are named variables; passing the two calls directly would leave lo and hi dangling.
  const auto [lo, hi] = std::minmax(crc_w, crc_s);
  const std::string lo_name = lo == crc_w ? "Cron.1" : "Sus.1";
  const std::string hi_name = hi == crc_w ? "Cron.1" : "Sus.1";
  // The hash covers the id and name lines as the database stores them: ids in hex without padding,
  // one per line with a closing newline, in the order they were added. That differs from both the
  // padded markers and the sorted _Mnemo table.
  const std::string hash = cache::compute_mnemo_hash_from_raw(
      fmt::format("{:x}\n{:x}\n", crc_w, crc_s), "Cron.1\nSus.1\n");
  // Doubled braces stand for literal ones in the format string. The arguments come as a length
  // followed by its text, so the two must stay paired. One suspicious and one cron entry give a
  // count of 0 and a count_susp of 1.
  const std::string expected = fmt::format(
      R"(a:18:{{s:6:"_DBShe";a:0:{{}}s:7:"X_DBShe";a:0:{{}}s:10:"_FlexDBShe";a:0:{{}})"
      R"(s:11:"X_FlexDBShe";a:0:{{}}s:12:"XX_FlexDBShe";a:0:{{}}s:9:"_JSVirSig";a:0:{{}})"
      R"(s:10:"X_JSVirSig";a:0:{{}}s:6:"_SusDB";a:1:{{i:0;s:{}:"{}";}})"
      R"(s:7:"_CronDB";a:1:{{i:0;s:{}:"{}";}}s:11:"_ExceptFlex";a:0:{{}})"
      R"(s:10:"_AdwareSig";a:0:{{}}s:12:"_PhishingSig";a:0:{{}}s:9:"_DeMapper";a:0:{{}})"
      R"(s:6:"_Mnemo";a:2:{{i:{};s:{}:"{}";i:{};s:{}:"{}";}})"
      R"(s:16:"sig_db_meta_info";a:2:{{s:7:"version";s:3:"7.1";s:10:"build_date";s:10:"2024-02-03";}})"
      R"(s:5:"count";i:0;s:10:"count_susp";i:1;s:4:"hash";s:64:"{}";}})",
      sus.size(), sus, cron.size(), cron, lo, lo_name.size(), lo_name, hi, hi_name.size(), hi_name,
      hash);
  // Comparing the decoded text keeps the test independent of the exact bytes zlib produces.
  EXPECT_EQ(cache::read_cache_text(dir / "g.cache.db").value(), expected);
}

// Changes a name and leaves the patterns alone. The cached patterns would still be right, but
// their names would be stale, which is why the hash has to cover the name text as well as the ids.
TEST(Loader, ChangedNameLineInvalidatesCache) {
  const auto dir = fresh_dir("loader_mismatch");
  tt::SigDb db = sample_db();
  ASSERT_TRUE(tt::write_sigdb(dir / "main.db", db));
  ASSERT_TRUE(SignatureDatabase::load_from_file(dir / "main.db"));
  // Must be taken before the rename below, since hash_of reads the current content of db.
  const std::string old_hash = hash_of(db);
  db.names.back().name = "Phish.Renamed";
  const std::string new_hash = hash_of(db);
  // Rewrites just the database; the cache from the first load stays beside it and is now out of
  // date.
  ASSERT_TRUE(tt::write_sigdb(dir / "main.db", db));
  {
    LogLines log;
    auto loaded = SignatureDatabase::load_from_file(dir / "main.db").value();
    EXPECT_FALSE(loaded.from_cache);
    // "Expected" is the hash of the database as it is now and "got" is the one stored in the cache
    // file. The message shows the first 16 characters of both.
    EXPECT_EQ(log.count(fmt::format(
                  "Cache invalid or corrupted: Cache hash mismatch: expected {}, got {}, regenerating",
                  new_hash.substr(0, 16), old_hash.substr(0, 16))),
              1u)
        << log.all();
    EXPECT_EQ(log.count("Generated cache"), 1u);
  }
  const std::string text = cache::read_cache_text(dir / "main.cache.db").value();
  // Regenerating must replace the stale file, not just skip it. The load after this one then
  // validates against the new hash.
  EXPECT_EQ(cache::find_stored_hash(text).value(), new_hash);
  EXPECT_TRUE(SignatureDatabase::load_from_file(dir / "main.db").value().from_cache);
}

// Edits the cache text of a freshly loaded sample database, then loads again.
struct CacheEditCase {
  const char* name;
  // Receives the decoded cache text. The result is encoded again before it is written, so a
  // rejected case fails on its content and not on its encoding.
  std::function<std::string(std::string)> edit;
  const char* warning;  // nullptr: the edited cache still validates
};

TEST(Loader, CacheFailuresRegenerate) {
  // Builds an edit that cuts a key together with its array and stops just before the next key. The
  // strings are captured by value because the returned lambda outlives the arguments.
  auto erase_between = [](std::string from, std::string to) {
    return [from, to](std::string text) {
      const auto a = text.find(from);
      const auto b = text.find(to);
      return text.erase(a, b - a);
    };
  };
  // Shows which parts a cache can lack. Without _SusDB it still validates and that list is empty,
  // while a missing _FlexDBShe or hash rejects the whole file. The first case leaves `a:18` at the
  // head with one key fewer behind it, so loading does not hold the cache to that number.
  const std::vector<CacheEditCase> cases = {
      {"no _SusDB array", erase_between("s:6:\"_SusDB\"", "s:7:\"_CronDB\""), nullptr},
      {"no _FlexDBShe array", erase_between("s:10:\"_FlexDBShe\"", "s:11:\"X_FlexDBShe\""),
       "Cache invalid or corrupted: Array _FlexDBShe not found, regenerating"},
      {"no hash", erase_between("s:4:\"hash\"", "\";}"),
       "Cache invalid or corrupted: Cache hash not found, regenerating"},
      {"upper-case hash",
       [](std::string text) {
         // 17 is the length of `s:4:"hash";s:64:"`, so `at` is the first of the 64 hash
         // characters. The value is the same in upper case, but the stored text is compared with
         // case and no longer equals the computed one.
         const auto at = text.find("s:4:\"hash\";s:64:\"") + 17;
         for (std::size_t i = at; i < at + 64; ++i) text[i] = static_cast<char>(std::toupper(text[i]));
         return text;
       },
       "Cache invalid or corrupted: Cache hash mismatch: expected "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Recreated for each case, so that an edit starts from an untouched cache and not from the
    // result of the case before.
    const auto dir = fresh_dir("loader_cache_edit");
    ASSERT_TRUE(tt::write_sigdb(dir / "main.db", sample_db()));
    ASSERT_TRUE(SignatureDatabase::load_from_file(dir / "main.db"));
    const auto cache_path = dir / "main.cache.db";
    write_cache_text(cache_path, c.edit(cache::read_cache_text(cache_path).value()));
    // Starts after the first load and the edit, so the "Generated cache" count below covers the
    // reload alone.
    LogLines log;
    auto loaded = SignatureDatabase::load_from_file(dir / "main.db").value();
    if (c.warning == nullptr) {
      EXPECT_TRUE(loaded.from_cache) << log.all();
      EXPECT_TRUE(loaded.sus_db.empty());
      // The untouched lists are still read in full when another array is absent.
      EXPECT_EQ(loaded.flex_db_she.size(), 2u);
    } else {
      EXPECT_FALSE(loaded.from_cache);
      EXPECT_EQ(log.count(c.warning), 1u) << log.all();
      EXPECT_EQ(log.count("Generated cache"), 1u);
    }
  }
}

TEST(Loader, UnreadableOrCorruptCacheRegenerates) {
  const auto dir = fresh_dir("loader_corrupt");
  ASSERT_TRUE(tt::write_sigdb(dir / "main.db", sample_db()));
  // Placed before the first load, so the loader meets a cache it did not write. The space and the
  // exclamation mark are outside the base64 alphabet.
  std::ofstream(dir / "main.cache.db") << "not base64!";
  {
    LogLines log;
    EXPECT_FALSE(SignatureDatabase::load_from_file(dir / "main.db").value().from_cache);
    EXPECT_EQ(log.count("Cache invalid or corrupted: Cache base64 decode failed, regenerating"), 1u);
  }
  // A directory in the cache's place: validation, delete and write all fail,
  // and the freshly prepared database is still returned.
  std::filesystem::remove(dir / "main.cache.db");
  // The load above has regenerated the file, so it had to be removed before a directory could take
  // its path. The inner directory matters: std::filesystem::remove deletes an empty directory but
  // refuses one with content.
  std::filesystem::create_directories(dir / "main.cache.db" / "inside");
  LogLines log;
  auto loaded = SignatureDatabase::load_from_file(dir / "main.db");
  // The cache just saves work, so failing to write it is logged and does not fail the load.
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->flex_db_she.size(), 2u);
  EXPECT_EQ(log.count("Cache invalid or corrupted: Failed to read cache"), 1u) << log.all();
  EXPECT_EQ(log.count("Failed to generate cache: Failed to write cache file"), 1u) << log.all();
}

// Shows that the cache is consulted before the line count is checked. The same eleven-line
// database fails when there is no cache and loads when a matching one lies beside it.
TEST(Loader, ElevenLineDatabase) {
  const auto dir = fresh_dir("loader_eleven");
  tt::SigDbOptions eleven;
  eleven.line_count = 11;
  ASSERT_TRUE(tt::write_sigdb(dir / "main.db", sample_db(), eleven));
  auto failed = SignatureDatabase::load_from_file(dir / "main.db");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message(), "Invalid database format: expected at least 12 parts, got 11");

  // A cache that validates against the empty name table is used instead.
  cache::CacheData d;
  // Carries no marker, and the name table is empty, so the signature is named after its position
  // in the list: "cached_0".
  d.flex_db_she = {"~abc~msi"};
  d.hash = cache::compute_mnemo_hash_from_raw("", "");
  ASSERT_TRUE(cache::write_cache_file(dir / "main.cache.db", d));
  auto loaded = SignatureDatabase::load_from_file(dir / "main.db");
  ASSERT_TRUE(loaded) << loaded.error().full();
  EXPECT_TRUE(loaded->from_cache);
  ASSERT_EQ(loaded->flex_db_she.size(), 1u);
  EXPECT_EQ(loaded->flex_db_she[0].name, "cached_0");
}

TEST(Loader, LoadErrors) {
  const auto dir = fresh_dir("loader_errors");
  auto missing = SignatureDatabase::load_from_file(dir / "none.db");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message(), fmt::format("Failed to read \"{}\"", (dir / "none.db").string()));
  // Four characters are a valid base64 length, so decoding fails because of the characters
  // themselves.
  std::ofstream(dir / "bad.db") << "@@@@";
  EXPECT_EQ(SignatureDatabase::load_from_file(dir / "bad.db").error().message(),
            "Base64 decode failed");
}

// Takes the four characters after the opening "~", enough to tell the sample entries apart:
// `~base64_decode...` gives "base". Keeps the order of the list, which is what PremergeByMode
// checks.
std::vector<std::string> heads(const std::vector<CompiledSignature>& list) {
  std::vector<std::string> out;
  for (const auto& s : list) out.push_back(s.pattern.substr(1, 4));
  return out;
}

TEST(Loader, PremergeByMode) {
  const auto dir = fresh_dir("loader_modes");
  ASSERT_TRUE(tt::write_sigdb(dir / "main.db", sample_db()));
  const SignatureDatabase fresh = SignatureDatabase::load_from_file(dir / "main.db").value();
  // Reads the cache that the load on the line before has just written; the assertion that follows
  // makes sure of it, since the cached row would otherwise test nothing new.
  const SignatureDatabase cached = SignatureDatabase::load_from_file(dir / "main.db").value();
  ASSERT_TRUE(cached.from_cache);

  struct Case {
    std::uint8_t mode;
    bool from_cache;
    std::vector<std::string> flex;
    std::size_t x_flex, xx_flex, js, x_js;
  };
  // Mode 0 moves nothing. Mode 1 folds the expert list and the second JS list into their main
  // lists, and mode 2 adds the paranoid list; 9 behaves like 2. Fresh lists are ordered again
  // after the merge, so "base" lands between "asse" and "eval", whereas lists from the cache get
  // the additions at the end.
  const std::vector<Case> cases = {
      {0, false, {"asse", "eval"}, 1, 1, 1, 1},
      {1, false, {"asse", "base", "eval"}, 0, 0, 2, 0},
      {2, false, {"asse", "base", "eval", "gzin"}, 0, 0, 2, 0},
      {9, false, {"asse", "base", "eval", "gzin"}, 0, 0, 2, 0},
      {2, true, {"asse", "eval", "base", "gzin"}, 0, 0, 2, 0},  // cache order kept
  };
  for (const auto& c : cases) {
    // The mode is cast to int because a stream prints a std::uint8_t as a raw character.
    SCOPED_TRACE(::testing::Message() << "mode " << int(c.mode) << " cached " << c.from_cache);
    // Works on a copy, since premerging changes the lists in place and the two loaded databases
    // serve several rows.
    SignatureDatabase db = c.from_cache ? cached : fresh;
    LogLines log;
    db.premerge_by_mode(c.mode);
    EXPECT_EQ(heads(db.flex_db_she), c.flex);
    EXPECT_EQ(db.x_flex_db_she.size(), c.x_flex);
    EXPECT_EQ(db.xx_flex_db_she.size(), c.xx_flex);
    EXPECT_EQ(db.js_vir_sig.size(), c.js);
    EXPECT_EQ(db.x_js_vir_sig.size(), c.x_js);
    EXPECT_EQ(log.count(fmt::format(
                  "Pre-merged patterns for mode {}: {} flex_db_she, {} js_vir_sig (from_cache: {})",
                  int(c.mode), c.flex.size(), c.js, c.from_cache)),
              1u)
        << log.all();
  }
}

TEST(Loader, FreshListsAreOrderedBySortKey) {
  const auto dir = fresh_dir("loader_sort");
  tt::SigDb db;
  // The leading optional quote run is ignored by the sort key.
  db.add(tt::SigList::SusDb, "zeta");
  db.add(tt::SigList::SusDb, R"(\s*['"]{0,1}alpha)");
  // Upper case on purpose. Compared byte by byte, "Mid" would come before the backslash of the
  // alpha pattern; the sort key is in lower case, which puts it between "alpha" and "zeta".
  db.add(tt::SigList::SusDb, "Mid");
  ASSERT_TRUE(tt::write_sigdb(dir / "s.db", db));
  SignatureDatabase loaded = SignatureDatabase::load_from_file(dir / "s.db").value();
  loaded.premerge_by_mode(0);
  ASSERT_EQ(loaded.sus_db.size(), 3u);
  EXPECT_TRUE(loaded.sus_db[0].pattern.find("alpha") != std::string::npos);
  EXPECT_TRUE(loaded.sus_db[1].pattern.starts_with("~Mid"));
  EXPECT_TRUE(loaded.sus_db[2].pattern.starts_with("~zeta"));
}

// Blank and empty entries are dropped and a repeated pattern is kept once, so the four inputs give
// the same result as "abc" alone.
TEST(Loader, OptimizeOneList) {
  const std::string marker = member_marker(tt::sigdb_id("abc"));
  EXPECT_EQ(SignatureDatabase::optimize_patterns_for_cache({"abc", "  ", "abc", ""}),
            std::vector<std::string>{"~abc" + marker + "~msi"});
  EXPECT_EQ(SignatureDatabase::optimize_patterns_for_cache({"abc"}),
            std::vector<std::string>{"~abc" + marker + "~msi"});
  EXPECT_TRUE(SignatureDatabase::optimize_patterns_for_cache({}).empty());
}

TEST(Builtin, FixedSetOfSeventeen) {
  LogLines log;
  const SignatureDatabase db = SignatureDatabase::builtin();
  EXPECT_EQ(log.count("Loaded 15 built-in signatures"), 1u) << log.all();
  EXPECT_EQ(db.version, "builtin");
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char today[16];
  std::strftime(today, sizeof today, "%Y-%m-%d", &tm);
  EXPECT_EQ(db.build_date, today);
  EXPECT_EQ(db.flex_db_she.size(), 11u);
  EXPECT_EQ(db.js_vir_sig.size(), 4u);
  EXPECT_EQ(db.phishing_sig.size(), 2u);
  // Walks the lists by casting the index, which relies on the ListId values running from 0 to
  // kListCount - 1 without gaps.
  std::size_t total = 0;
  for (std::size_t i = 0; i < kListCount; ++i) {
    for (const auto& s : db.list(static_cast<ListId>(i))) {
      ++total;
      EXPECT_EQ(s.name, "unknown");
      // Built-in entries have no name line to look up, so the id comes from the pattern text
      // alone.
      EXPECT_EQ(s.id, tt::sigdb_id(s.pattern));
      EXPECT_EQ(s.category, SignatureDatabase::list_category(static_cast<ListId>(i)));
    }
  }
  // 11 flex, 4 JS and 2 phishing entries make up the total, which proves that the other lists are
  // empty.
  EXPECT_EQ(total, 17u);
  EXPECT_FALSE(db.from_cache);
  EXPECT_EQ(db.js_vir_sig[2].pattern, R"(~\bcoin-hive\.com~i)");
}

TEST(Builtin, SignaturesMatchTypicalDroppers) {
  const SignatureDatabase db = SignatureDatabase::builtin();
  auto ctx = pcre2_utils::Pcre2MatchContext::try_new(1'000'000, 200'000).value();
  // The upper-case EVAL and the spaces around the parenthesis make sure that the pattern ignores
  // case and allows whitespace.
  EXPECT_TRUE(db.flex_db_she[0].regex->is_match("<?php EVAL ( $_POST['x']);", ctx).value());
  EXPECT_TRUE(db.js_vir_sig[2].regex->is_match("src=//coin-hive.com/lib", ctx).value());
  // The dot in the pattern is escaped, so another character in its place must not match.
  EXPECT_FALSE(db.js_vir_sig[2].regex->is_match("coin-hiveXcom", ctx).value());
}

// The sixth pattern used to take any preg_replace call with an "e" in a
// quoted argument for the e modifier: most of a stock WordPress tree.
TEST(Builtin, PregReplaceEModifierOnlyAfterTheClosingDelimiter) {
  const SignatureDatabase db = SignatureDatabase::builtin();
  auto ctx = pcre2_utils::Pcre2MatchContext::try_new(1'000'000, 200'000).value();
  const auto& sig = db.flex_db_she[5];
  // Guards the fixed index: if the built-in list is reordered, the test stops here instead of
  // checking some other pattern.
  ASSERT_NE(sig.pattern.find("preg_replace"), std::string::npos);
  EXPECT_EQ(sig.id, tt::sigdb_id(sig.pattern));
  struct Case {
    const char* code;
    bool match;
  };
  // In the matching rows an `e` stands among the modifiers after the closing delimiter, also for
  // `#...#` and for the bracket pair `{...}`. The others have an `e` elsewhere: in the expression
  // itself, in the replacement, or beside a pattern held in a variable.
  const Case cases[] = {
      {"preg_replace('/x/e', $_POST['c'], 'y')", true},
      {R"(preg_replace("#(.*)#sie", $r, $s))", true},
      {"preg_replace( '{a}e' , $r, $s)", true},
      {"preg_replace( '/<!--more(.*?)?-->/', '', $content )", false},
      {"preg_replace( '/(here)/i', 'replace', $s )", false},
      {"preg_replace('/e/', 'x', $y)", false},
      {"preg_replace( '|<[^>]+>|', 'e', $t )", false},
      {R"(preg_replace( '/\bfile\b/', 'one', $s ))", false},
      {"preg_replace( $pattern, 'e', $s )", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sig.regex->is_match(c.code, ctx).value(), c.match) << c.code;
  }
}

// With no path the version is "builtin", while a path that cannot be read gives an empty string,
// so callers can tell the two apart. The name set is empty in both cases and the pointer can still
// be followed.
TEST(InfoLoaders, DefaultsAndUnreadableFiles) {
  EXPECT_EQ(load_database_version(std::nullopt), "builtin");
  EXPECT_TRUE(load_signature_names(std::nullopt)->empty());
  const auto missing = fresh_dir("info_missing") / "none.db";
  LogLines log;
  EXPECT_EQ(load_database_version(missing), "");
  EXPECT_TRUE(load_signature_names(missing)->empty());
  // An unreadable version is logged at DEBUG and unreadable names at WARN. Level names are padded
  // to five characters, hence the space before WARN in the second text.
  EXPECT_EQ(log.count(fmt::format("DEBUG tarnwick::scanner::engines: Could not read DB version from "
                                  "\"{}\": Failed to read",
                                  missing.string())),
            1u)
      << log.all();
  EXPECT_EQ(log.count(fmt::format(" WARN tarnwick::scanner::engines: Could not read signature names "
                                  "from \"{}\": Failed to read",
                                  missing.string())),
            1u)
      << log.all();
}

TEST(InfoLoaders, CellsReadOnceAndCollapseNames) {
  const auto dir = fresh_dir("info_cells");
  tt::SigDb db = sample_db();
  db.names.push_back({"abc", "Backdoor.Post"});  // a repeated name
  ASSERT_TRUE(tt::write_sigdb(dir / "main.db", db));
  DatabaseInfoCells cells(dir / "main.db");
  // The name added twice is counted once, so the set is one smaller than the list of name entries.
  EXPECT_EQ(cells.names()->size(), db.names.size() - 1);
  // Two calls return the same object, not equal copies, which shows that the file is not read
  // again.
  EXPECT_EQ(cells.names().get(), cells.names().get());

  DatabaseInfoCells missing(dir / "none.db");
  LogLines log;
  std::vector<std::thread> threads;
  // Eight threads compete for the first read. A failed read is remembered like a good one: they
  // all get the empty version, yet the failure is logged once. The threads are joined before the
  // count, so no late line can be missed.
  for (int i = 0; i < 8; ++i) threads.emplace_back([&] { EXPECT_EQ(missing.version(), ""); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(log.count("Could not read DB version"), 1u);
  EXPECT_EQ(cells.version(), "2024.05");
}

}  // namespace
}  // namespace tarnwick::signatures
