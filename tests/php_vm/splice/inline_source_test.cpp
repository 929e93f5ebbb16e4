// The inline-source fallback: base64 literals and harvested string tables put
// in place of their calls and lookups.
#include "php_vm/splice/inline_source.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "php_vm/php_vm.hpp"

namespace tarnwick::php_vm {
namespace {

using Tables = std::map<std::string, std::vector<std::string>, std::less<>>;

// Runs the resolver with a lookup over `tables` and removes the outer error layer, so rows compare
// against a plain optional.
std::optional<std::string> resolve(const std::string& file, const Tables& tables = {}) {
  auto result = resolve_inline_source(file, [&](std::string_view name) {
    // The map's transparent comparator, std::less<>, lets find take the string_view without
    // building a string.
    const auto it = tables.find(name);
    // A null pointer reports an unknown table. Otherwise the pointer leads into the caller's map,
    // which outlives the call.
    return it == tables.end() ? nullptr : &it->second;
  });
  // An ASSERT cannot be used in a function that returns a value. The failure recorded here keeps
  // an error from passing as the nullopt that some rows want.
  EXPECT_TRUE(result) << file;
  return result ? *result : std::nullopt;
}

TEST(InlineSource, Table) {
  struct Case {
    std::string what;
    std::string file;
    // nullopt means that nothing was replaced. Once one replacement succeeds the whole text is
    // returned, with its line ends and invalid UTF-8 changed as well.
    std::optional<std::string> want;
  };
  const std::vector<Case> cases = {
      {"no marker at all", "<?php $x = 'ZXZhbA=='; echo $x;", std::nullopt},
      {"joined literals", "<?php $f = base64_decode('ZXZh'.'bA==');", "<?php $f = eval;"},
      {"joined with spaces", "<?php $f = base64_decode ( 'ZXZh' . 'bA==' ) ;", "<?php $f = eval ;"},
      {"a line feed stays in the base64 text", "<?php $f = base64_decode('ZXZh'\n.'bA==');",
       std::nullopt},
      {"not canonical base64", "<?php base64_decode('ZXZhbA');", std::nullopt},
      {"decodes to bytes that are not UTF-8", "<?php base64_decode('/w==');", std::nullopt},
      {"one bad, one good", "a(base64_decode('/w==')); b(base64_decode('ZXZhbA=='));",
       "a(base64_decode('/w==')); b(eval);"},
      {"double quotes are not literals here", "base64_decode(\"ZXZhbA==\")", std::nullopt},
      {"final line feed and carriage returns are lost",
       "<?php\r\nx(base64_decode('ZXZhbA=='));\r\n", "<?php\nx(eval);"},
      {"invalid UTF-8 elsewhere becomes U+FFFD", "\xff<?php base64_decode('ZXZhbA==');",
       "\xEF\xBF\xBD<?php eval;"},
  };
  for (const Case& c : cases) EXPECT_EQ(resolve(c.file), c.want) << c.what;
}

TEST(InlineSource, GlobalsTables) {
  // Two entries make index 1 the last valid one and index 2 the first past the end.
  const Tables tables = {{"t", {"first", "second"}}};
  struct Case {
    std::string what;
    std::string file;
    std::optional<std::string> want;
  };
  // A failed lookup leaves nothing replaced, hence nullopt. In the last row the table name is
  // itself encoded, so the lookup can match only after the literal pass has put the quoted name in
  // place.
  const std::vector<Case> cases = {
      {"entry by index", "<?php echo $GLOBALS['t'][1];", "<?php echo second;"},
      {"spaced lookup", "<?php echo $GLOBALS[ 't' ] [ 0 ];", "<?php echo first;"},
      {"no exact marker", "<?php echo $GLOBALS ['t'][0];", std::nullopt},
      {"index past the end", "<?php echo $GLOBALS['t'][2];", std::nullopt},
      {"index beyond 64 bits", "<?php echo $GLOBALS['t'][99999999999999999999];", std::nullopt},
      {"unknown table", "<?php echo $GLOBALS['u'][0];", std::nullopt},
      {"names are case-sensitive", "<?php echo $GLOBALS['T'][0];", std::nullopt},
      {"definition line goes",
       "<?php\n  $GLOBALS['t']=Array('first','second');\necho $GLOBALS['t'][0];",
       "<?php\necho first;"},
      {"spaced definition line stays",
       "<?php\n$GLOBALS['t'] = Array('first','second');\necho $GLOBALS['t'][0];",
       "<?php\n$GLOBALS['t'] = Array('first','second');\necho first;"},
      {"both passes, the literal one first",
       "<?php $GLOBALS[base64_decode('J3Qn')][1];", "<?php second;"},
  };
  for (const Case& c : cases) EXPECT_EQ(resolve(c.file, tables), c.want) << c.what;
}

// The text holds a literal that would normally resolve, so the failure must surface as an error
// and not as nullopt, which would read as nothing to replace.
TEST(InlineSource, AllocationFailureIsAnError) {
  const auto result = resolve_inline_source(
      "<?php base64_decode('ZXZhbA==');", nullptr, [] {
        // std::unexpect builds the error in place, so no match context is created.
        return std::expected<pcre2_utils::Pcre2MatchContext, pcre2_utils::Pcre2AllocationError>(
            std::unexpect, pcre2_utils::Pcre2AllocationError::MatchContextAllocationFailed);
      });
  // Must be fatal, since calling error() on a result that holds a value is undefined.
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().message(), "PCRE2 allocation failed - system may be out of memory");
}

TEST(InlineSource, InterpreterUsesItsHarvestedTables) {
  PhpVm vm;
  // The table is filled by hand, so no script has to run first. Index 1 giving "one" also shows
  // that entries count from zero.
  vm.globals_tables["t"] = {"zero", "one"};
  const auto result = vm.resolve_inline_source("<?php echo $GLOBALS['t'][1];");
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, std::optional<std::string>("<?php echo one;"));
}

}  // namespace
}  // namespace tarnwick::php_vm
