#pragma once
// Test generator of Hyperscan database directories.
//
// Compiles pattern families with the full Hyperscan compiler (block mode)
// and writes each database in one of the two file forms the loader accepts:
//   - `HsForm::Serialized`: the output of hs_serialize_database, which the
//     loader must deserialise;
//   - `HsForm::Image`: the database exactly as Hyperscan keeps it in memory,
//     compiled through a page-aligned database allocator, so that a
//     read-only memory map of the file is a usable database in place.
// Databases are specific to the machine's Hyperscan build, so tests generate
// them at test time (in SetUp, into a temporary directory).
//
// Typical use:
//   test_tools::HsFixtureSet set;
//   set.php = {{R"(eval\(\$_POST)", 1001}};
//   set.version = "2024.05.01";
//   ASSERT_EQ(test_tools::write_hs_fixture_set(dir, set, HsForm::Image), "");
//
// `write_broken_variants` lays out the malformed directories tests need.
// Not thread-safe: the database allocator is process-wide while compiling.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/sigdb_writer.hpp"

namespace tarnwick::test_tools {

// Caseless, dot-all, multi-line like the signatures ("~...~msi"), in
// prefilter mode so that PCRE constructs Hyperscan cannot run exactly
// (back-references, look-arounds) still compile to a superset matcher.
inline constexpr unsigned kHsSignatureFlags = 1u /*CASELESS*/ | 2u /*DOTALL*/ |
                                              4u /*MULTILINE*/ | 128u /*PREFILTER*/;

struct HsPattern {
  std::string expression;  // the raw signature body, without delimiters
  unsigned id = 0;         // the number carried in the signature's name
  unsigned flags = kHsSignatureFlags;
};

enum class HsForm { Serialized, Image };

// One directory's worth of families; an empty family writes no file.
struct HsFixtureSet {
  std::vector<HsPattern> php;           // hs_php.db
  std::vector<HsPattern> js;            // hs_js.db
  std::vector<HsPattern> sus;           // hs_sus.db
  std::vector<HsPattern> cron;          // hs_cron.db
  std::vector<HsPattern> combined;      // hs_combined.db
  std::vector<HsPattern> susext;        // hs_susext.db
  std::vector<HsPattern> early_filter;  // hs_early_filter.db
  std::optional<std::string> version;   // version.txt, written verbatim
};

// The file bytes of one compiled database; empty with `*error` set when
// Hyperscan refuses the patterns.
[[nodiscard]] std::string compile_hs_database(const std::vector<HsPattern>& patterns, HsForm form,
                                              std::string* error);

// Writes one database file. Returns "" on success, else the reason.
[[nodiscard]] std::string write_hs_database(const std::filesystem::path& path,
                                            const std::vector<HsPattern>& patterns, HsForm form);

// Creates `dir` (and parents) and writes every non-empty family and the
// version file. Returns "" on success, else the reason.
[[nodiscard]] std::string write_hs_fixture_set(const std::filesystem::path& dir,
                                               const HsFixtureSet& set, HsForm form);

// The Hyperscan families matching a signature database: every named
// pattern whose name carries a number ("\w+-\w+-(\d+)-") becomes a pattern
// with that id; PHP from the _FlexDBShe lists, JS from the _JSVirSig lists,
// SUS from _SusDB, CRON from _CronDB. With `combined`, the PHP, JS and SUS
// patterns go into the combined database instead of their own three.
[[nodiscard]] HsFixtureSet hs_fixture_from_sigdb(const SigDb& db, bool combined = false);

// Under `dir`, three directories whose "hs_php.db" is broken, beside a
// usable "hs_js.db" (one pattern, id `js_id`, matching "document.write"):
//   dir/empty/      hs_php.db is an empty file
//   dir/garbage/    hs_php.db holds 10 bytes of garbage
//   dir/directory/  hs_php.db is a directory
// Returns "" on success, else the reason.
[[nodiscard]] std::string write_broken_variants(const std::filesystem::path& dir,
                                                unsigned js_id = 7001);

}  // namespace tarnwick::test_tools
