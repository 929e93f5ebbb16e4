// preg_replace (with and without the e modifier) and preg_replace_callback:
// delimiters, back-references, empty matches, the match caps, group
// numbers past the match data, bytes that are not UTF-8, and the limits
// that end a call: ticks, the clock, the output size and the match state's
// allocation.
#include <gtest/gtest.h>

#include <string>

#include "php_vm/evaluator/evaluator.hpp"
#include "run_util.hpp"
#include "utils/log.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using testing::run_php;

using testing::expect_outputs;

// The pattern ends at the last closing delimiter, so /a/b/i gives a/b with modifier i. An opening
// bracket is closed by its partner, and inner pairs stay in the pattern: {a{b}} gives a{b}. A pipe
// or a leading space is refused as a delimiter, and so is a literal without a closing one.
TEST(RegexLiteral, DelimitersAndModifiers) {
  struct Row {
    const char* literal;
    // An empty optional means the literal is refused, which differs from the accepted but empty
    // pattern of "~~".
    std::optional<RegexLiteral> want;
  };
  const Row rows[] = {
      {"/a/b/i", RegexLiteral{"a/b", "i"}},
      {"(ab)x", RegexLiteral{"ab", "x"}},
      {"{a{b}}", RegexLiteral{"a{b}", ""}},
      {"#x#", RegexLiteral{"x", ""}},
      {"~~", RegexLiteral{"", ""}},
      {"|a|", std::nullopt},
      {" /a/", std::nullopt},
      {"/abc", std::nullopt},
      {"/", std::nullopt},
      {"", std::nullopt},
  };
  for (const Row& row : rows) {
    const auto got = strip_php_regex(row.literal);
    // Both sides must agree on having a value before row.want is dereferenced below; ASSERT leaves
    // the test when they do not.
    ASSERT_EQ(got.has_value(), row.want.has_value()) << row.literal;
    if (got) {
      EXPECT_EQ(got->pattern, row.want->pattern) << row.literal;
      EXPECT_EQ(got->modifiers, row.want->modifiers) << row.literal;
    }
  }
}

// The order of expansion shows only when a group's own text looks like a reference, hence the $1
// inside the subject.
TEST(RegexLiteral, BackReferencesExpandFromNineDown) {
  const std::string subject = "ab$1";
  // Spans are start and end offsets, the end excluded: group 0 is the whole subject, group 1 is
  // "a", group 2 did not take part, and group 3 is the two characters "$1".
  MatchGroups g{subject, {pcre2_utils::ByteSpan{0, 4}, pcre2_utils::ByteSpan{0, 1}, std::nullopt,
                          pcre2_utils::ByteSpan{2, 4}}};
  struct Row {
    const char* replacement;
    const char* want;
  };
  const Row rows[] = {
      {"[$1|\\1]", "[a|a]"},
      {"$10", "a0"},          // one digit only
      {"${1}", "${1}"},       // the braced form is no reference
      {"\\\\1", "\\a"},       // of two backslashes the second expands
      {"$2.$9", "."},         // unset and absent groups are empty
      {"$3", "a"},            // group 3 inserts $1, expanded later
      {"$0", "ab$1"},         // group 0 expands last, so its $1 stays
  };
  for (const Row& row : rows) EXPECT_EQ(expand_backreferences(row.replacement, g), row.want) << row.replacement;
}

// A pattern that does not compile, such as /(/, gives the subject back unchanged. A group that
// took no part inserts nothing, so [$2|$1] on 'a' becomes [|a]. An array subject is read as the
// text "Array", whose two r's become R.
TEST(PregReplace, Replacements) {
  expect_outputs({
      {"echo preg_replace('/a/', 'b', 'aaa'), '|', preg_replace('|a|', 'b', 'aaa');", "bbb|aaa"},
      {"echo preg_replace('/x*/', '-', 'abc'), '|', preg_replace('/x*/', '-', '');", "-a-b-c|-"},
      {"echo preg_replace('/(a)(b)?/', '[$2|$1]', 'a');", "[|a]"},
      {"echo preg_replace('/(a)/', '$10', 'a'), preg_replace('/(a)/', '<\\1>', 'a');", "a0<a>"},
      {"echo preg_replace('/(a)(\\$1)/', '$2', 'a$1');", "a"},
      {"echo preg_replace(['/a/'], 'b', 'aaa'), '|', preg_replace('/r/', 'R', ['x']);", "aaa|ARRay"},
      {"echo preg_replace('/a b/x', '-', 'a b ab');", "- ab"},
      {"echo preg_replace('/^b/m', 'B', \"a\\nb\"), preg_replace('/a.b/s', '+', \"a\\nb\");", "a\nB+"},
      {"echo preg_replace('/(/', 'b', 'a(');", "a("},
      {"echo preg_replace('/a/', 'b', 'xaxa', 1);", "xbxb"},
  });
}

// References are filled in before the code is parsed, so for 'ab' the code run is
// strtoupper("ab"). Code that does not parse replaces its match with nothing, turning xay into xy.
// Variables and functions that the code defines remain afterwards, as the $x and g() rows show.
TEST(PregReplace, EvalModifierRunsTheReplacementInTheCallersScope) {
  expect_outputs({
      {"echo preg_replace('/(\\w+)/e', 'strtoupper(\"$1\")', 'ab cd');", "AB CD"},
      {"function f() { preg_replace('/a/e', '$x = 7', 'aa'); return $x; } echo f();", "7"},
      {"echo preg_replace('/a/e', '(', 'xay');", "xy"},
      {"echo preg_replace('/A/ie', 'strtoupper(\"b\")', 'xa');", "xB"},
      {"preg_replace('/a/e', 'function g() { return 3; }', 'a'); echo g();", "3"},
      {"echo preg_replace('/a/e', 'return 5; 6', 'xa');", "x5"},
  });
  // The replacement code is no capture; what it hands to eval is.
  auto r = run_php("<?php preg_replace('/.*/e', \"eval(base64_decode('ZWNobyAxOw=='));\", 'x');");
  ASSERT_TRUE(r.outcome) << r.outcome.error().message();
  // A single 1 also shows that the code ran once: .* takes the x, and no further empty match
  // follows at the end of the subject.
  EXPECT_EQ(r.output, "1");
  // Must hold before captures[0] is read.
  ASSERT_FALSE(r.captures.empty());
  EXPECT_EQ(r.captures[0], "echo 1;");
  for (const auto& c : r.captures) EXPECT_EQ(c.find("base64_decode"), std::string::npos) << c;
}

// Endless recursion inside the replacement code ends the whole run with an error, unlike code that
// fails to parse, which only yields an empty replacement. The 'a' echoed earlier is kept.
TEST(PregReplace, EvalModifierErrorFailsTheCall) {
  auto r = run_php("<?php function f() { return f(); } echo 'a'; echo preg_replace('/a/e', 'f()', 'a');");
  ASSERT_FALSE(r.outcome);
  EXPECT_EQ(r.outcome.error().kind(), VmErrorKind::RuntimeError);
  EXPECT_EQ(r.output, "a");
}

// Matching stops after 1000 evaluated replacements, or 10000 plain or callback ones, and the rest
// of the subject is copied as it is: 1500 a's leave 500. With 10002 a's the callback runs 10000
// times and two a's remain, so the last three bytes are baa.
TEST(PregReplace, MatchCaps) {
  expect_outputs({
      {"$r = preg_replace('/a/e', '\"b\"', str_repeat('a', 1500));"
       "echo substr_count($r, 'b'), ' ', substr_count($r, 'a');",
       "1000 500"},
      {"$r = preg_replace('/a/', 'b', str_repeat('a', 10500));"
       "echo substr_count($r, 'b'), ' ', substr_count($r, 'a');",
       "10000 500"},
      {"$n = 0; function c($m) { global $n; $n++; return 'b'; }"
       "$r = preg_replace_callback('/a/', 'c', str_repeat('a', 10002)); echo $n, substr($r, -3);",
       "10000baa"},
  });
}

// With 254 empty groups, (a) is number 255 and fits the last pair, so both a's are replaced. One
// group more and the first match already ends the call, leaving the subject whole.
TEST(PregReplace, AGroupBeyondTheMatchDataEndsMatching) {
  // 256 groups: the last one is number 256, past the 256 pairs (0..255).
  expect_outputs({
      {"echo preg_replace('/' . str_repeat('()', 255) . '(a)/', 'b', 'xaya');", "xaya"},
      {"echo preg_replace('/' . str_repeat('()', 254) . '(a)/', 'b', 'xaya');", "xbyb"},
  });
}

// Compressed data is a strict check, since one changed byte can make gzinflate fail. Without the u
// modifier a dot takes one byte, so the two bytes C3 A9 cause two calls. echo evaluates its
// arguments from left to right, so $n is read after the callbacks have run.
TEST(PregReplace, SubjectBytesPassThrough) {
  expect_outputs({
      {"echo bin2hex(preg_replace('/z/', 'y', \"\\xFF\")), bin2hex(preg_replace('/\\xFE/', \"\\xFD\", \"\\xFE\"));",
       "fffd"},
      {"$p = gzdeflate('echo 1;'); echo gzinflate(preg_replace('/^/', '', $p)),"
       " gzinflate(preg_replace_callback('/./s', function ($m) { return $m[0]; }, $p));",
       "echo 1;echo 1;"},
      {"$n = 0; function c($m) { global $n; $n++; return $m[0]; }"
       "echo preg_replace_callback('/./', 'c', \"\\xC3\\xA9\") === \"\\xC3\\xA9\" ? 'same' : 'changed', $n;",
       "same2"},
  });
}

// Unset groups at the end are left out of $m, but those before a set group are kept: on '1' the
// first pattern passes 2 elements and the second 3. Names match in any letter case, the e modifier
// has no effect here, and an unknown function replaces the match with nothing.
TEST(PregReplaceCallback, Callbacks) {
  expect_outputs({
      {"echo preg_replace_callback('/(\\d)(x)?/', function ($m) { return count($m); }, '1'),"
       " preg_replace_callback('/(x)?(\\d)/', function ($m) { return count($m); }, '1');",
       "23"},
      {"echo preg_replace_callback('/b/', 'COUNT', 'abc');", "a1c"},
      {"function Up($m) { return strtoupper($m[0]); } echo preg_replace_callback('/[bc]/', 'uP', 'abcd');",
       "aBCd"},
      {"echo preg_replace_callback('/a/e', function ($m) { return 'x'; }, 'ba');", "bx"},
      {"echo preg_replace_callback('/a/', 'no_such_function', 'bab');", "bb"},
      {"echo preg_replace_callback('|a|', 'strtoupper', 'a');", "a"},
  });
}

// The same recursion, entered through a named callback, must also end the run instead of counting
// as an empty replacement.
TEST(PregReplaceCallback, CallbackErrorFailsTheCall) {
  auto r = run_php("<?php function f($m) { return f($m); } echo 'a'; echo preg_replace_callback('/a/', 'f', 'a');");
  ASSERT_FALSE(r.outcome);
  EXPECT_EQ(r.outcome.error().kind(), VmErrorKind::RuntimeError);
  EXPECT_EQ(r.output, "a");
}

// Subject (50 bytes) and replacement (100 bytes) each fit under the cap of 1000; only the growing
// result, 50 times 100 bytes, passes it.
TEST(PregReplaceLimits, OutputHeldToTheStringCap) {
  auto r = run_php("<?php $r = preg_replace('/a/', str_repeat('b', 100), str_repeat('a', 50)); echo 'not here';",
                   [](PhpVm& vm) { vm.max_string_size = 1000; });
  ASSERT_FALSE(r.outcome);
  EXPECT_EQ(r.outcome.error().kind(), VmErrorKind::StringSizeLimit);
  EXPECT_EQ(r.output, "");
}

TEST(PregReplaceLimits, TicksPerMatch) {
  // Two ticks per match, one for the last: 10 matches cost 19 of their own.
  auto count = [](const std::string& program) {
    return run_php(program).ticks;
  };
  // The baseline runs the same statements with a pattern of equal length that never matches, so
  // the difference holds only the cost of the matches.
  const uint64_t base = count("<?php $s = str_repeat('a', 10); $r = preg_replace('/q/', 'b', $s);");
  const uint64_t ten = count("<?php $s = str_repeat('a', 10); $r = preg_replace('/a/', 'b', $s);");
  // Nine matches at two ticks and the last at one: 9 * 2 + 1 = 19.
  EXPECT_EQ(ten - base, 19u);
  // By the same rule 5000 matches need 9999 ticks, so the limit of 2000 is reached in the middle
  // of the call.
  auto r = run_php("<?php $r = preg_replace('/a/', 'b', str_repeat('a', 5000));",
                   [](PhpVm& vm) { vm.max_ticks = 2000; });
  ASSERT_FALSE(r.outcome);
  EXPECT_EQ(r.outcome.error().kind(), VmErrorKind::InstructionLimit);
}

// Ignores the deadline it is given and reports it as passed, so the test need not wait for real
// time.
bool clock_always_passed(const VmDeadline&) { return true; }

TEST(PregReplaceLimits, TheDeadlineIsReadAtEveryMatch) {
  // Far fewer ticks than one clock reading of the tick counter needs: only
  // the per-match reading can end this call.
  auto setup = [](PhpVm& vm) {
    // An hour is far more than the run takes, so a Timeout can come only from the replaced clock.
    vm.deadline = VmDeadline::after(std::chrono::hours(1));
    vm.set_deadline_clock_for_tests(clock_always_passed);
  };
  for (const char* program : {"<?php echo 'a'; $r = preg_replace('/a/', 'b', 'aaaa'); echo 'b';",
                              "<?php echo 'a'; $r = preg_replace_callback('/a/', 'strlen', 'aaaa'); echo 'b';"}) {
    auto r = run_php(program, setup);
    ASSERT_FALSE(r.outcome) << program;
    EXPECT_EQ(r.outcome.error().kind(), VmErrorKind::Timeout) << program;
    // The first echo got through, so the clock was first read inside the replace call and not at
    // an earlier statement.
    EXPECT_EQ(r.output, "a") << program;
  }
}

// Stands in for the factory of match contexts: it ignores both sizes and fails every time, as if
// memory had run out.
std::expected<pcre2_utils::Pcre2MatchContext, pcre2_utils::Pcre2AllocationError> failing_context(uint32_t,
                                                                                              uint32_t) {
  return std::unexpected(pcre2_utils::Pcre2AllocationError::MatchDataAllocationFailed);
}

TEST(PregReplaceLimits, MatchStateAllocationFailureIsAMemoryError) {
  std::string logged;
  // The lambda writes to logged by reference, so logged is declared first and outlives the
  // capture.
  const utils::log::CaptureForTests capture([&](std::string_view line) { logged += line; });
  set_regex_context_factory_for_tests(failing_context);
  auto r = run_php("<?php echo 'a'; $r = preg_replace('/a/', 'b', 'a'); echo 'b';");
  auto c = run_php("<?php $r = preg_replace_callback('/a/', 'strlen', 'a');");
  // The factory is shared by all instances, so it is put back before the first ASSERT, which could
  // leave the test early and make later tests fail too. Both runs that need the failing one are
  // already done.
  set_regex_context_factory_for_tests(nullptr);
  ASSERT_FALSE(r.outcome);
  EXPECT_EQ(r.outcome.error().kind(), VmErrorKind::MemoryLimit);
  EXPECT_EQ(r.output, "a");
  EXPECT_NE(logged.find("PCRE2 allocation failed - system may be out of memory"), std::string::npos) << logged;
  ASSERT_FALSE(c.outcome);
  EXPECT_EQ(c.outcome.error().kind(), VmErrorKind::MemoryLimit);
  // The process, and a later run, go on.
  expect_outputs({{"echo preg_replace('/a/', 'b', 'a');", "b"}});
}

}  // namespace
}  // namespace tarnwick::php_vm::evaluator
