// The allow-listed PHP functions evaluated natively.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

#include "deobfuscator/helpers/helpers.hpp"
#include "php_vm/builtins/builtins.hpp"
#include "php_vm/php_vm.hpp"

namespace tarnwick::deobfuscator::helpers {
namespace {

using namespace std::string_literals;
using php_vm::builtins::set_vm_deadline;
using php_vm::builtins::VmDeadline;

// Goes straight to the core entry, so a name off the list ends here in no result instead of being
// handed on as execute_wrapper does.
std::optional<std::string> run(std::string_view name, std::vector<std::string> args) {
  return safe_exec::execute_wrapper_core(name, args);
}

// Sets the thread's output cap for one test.
using CapGuard = safe_exec::ScopedMaxDecompressSize;

// An empty optional in expected means the call must give no result at all, which is not the same
// as an empty string: substr of "abc" from 5 expects "", while hex2bin of "abc" expects nothing.
struct Case {
  std::string name;
  std::vector<std::string> args;
  std::optional<std::string> expected;
};

// gtest finds this printer by argument-dependent lookup, so it has to stay in the namespace of
// Case; without it a failing row would be shown as a dump of raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SafeFunctionTable : public ::testing::TestWithParam<Case> {};

// The optionals are compared whole, so a row fails on a wrong text as well as on a result where
// none is due.
TEST_P(SafeFunctionTable, Evaluates) {
  const Case& c = GetParam();
  EXPECT_EQ(run(c.name, c.args), c.expected);
}

// Lists travel as one string with NUL between the elements, so "a,,b," explodes to a, NUL, NUL, b,
// NUL and the trailing empty element survives. The count constructor is needed because converting
// the literal "\0" to a std::string would give an empty string.
const std::string kNul(1, '\0');

// Text is UTF-8 outside, but the decoders treat each result byte as one character: "6Q==" holds
// the byte E9, which comes out as C3 A9, and bin2hex turns that back into "e9". base64_encode
// works on the UTF-8 bytes instead, so it does not undo base64_decode for such text. A lone "A"
// carries six bits, too few for a byte, and has no result. "&amp;lt;" becomes "<" because what one
// replacement produces is seen by a later one.
INSTANTIATE_TEST_SUITE_P(
    Decoders, SafeFunctionTable,
    ::testing::Values(
        Case{"base64_decode", {"SGVsbG8"}, "Hello"},
        Case{"base64_decode", {"SGVs bG8="}, "Hello"},
        Case{"base64_decode", {"SGVsbG8=="}, "Hello"},
        Case{"base64_decode", {"QUJD="}, "ABC"},  // this path re-pads after dropping "="
        Case{"base64_decode", {"A"}, std::nullopt},
        Case{"base64_decode", {"SG=sbG8"}, std::nullopt},
        Case{"base64_decode", {"6Q=="}, "\xC3\xA9"},  // decoded bytes are Latin-1 text
        Case{"base64_encode", {"\xC3\xA9"}, "w6k="},  // encodes the UTF-8 bytes
        Case{"urldecode", {"a%20b+c"}, "a b c"},
        Case{"rawurldecode", {"a+b%41"}, "a bA"},
        Case{"htmlspecialchars_decode", {"&amp;lt;"}, "<"},
        Case{"htmlspecialchars_decode", {"&apos;&#039;"}, "&apos;'"},
        Case{"html_entity_decode", {"&#65;&#x42;&#67", "ENT_QUOTES"}, "ABC"},
        Case{"convert_uudecode", {"begin 644 f\n#86)C\n`\nend"}, "abc"},
        Case{"utf8_encode", {"\xC3\xA9"}, "\xC3\xA9"},
        Case{"utf8_decode", {"x"}, "x"},
        Case{"stripslashes", {"It\\'s"}, "It's"},
        Case{"stripcslashes", {"\\x41\\101"}, "AA"},
        Case{"hex2bin", {"48656c6c6f"}, "Hello"},
        Case{"hex2bin", {"abc"}, std::nullopt},
        Case{"bin2hex", {"\xC3\xA9"}, "e9"},
        Case{"pack", {"H*", "4142"}, "AB"},
        Case{"pack", {"H", "4142"}, "AB"},
        Case{"pack", {"A*", "4142"}, std::nullopt},
        Case{"pack", {"H*"}, std::nullopt},
        Case{"unpack", {"H*", "AB"}, std::nullopt},
        Case{"preg_replace", {"/a/", "b", "a"}, std::nullopt}));

// A negative substr length is an end counted from the back: "abcdef" from 1 with -2 ends before
// index 4 and gives "bcd", while from 4 with -3 the end lies before the start and gives "".
// sprintf leaves a directive it does not handle, or has no argument for, as text. array_map is all
// or nothing: "41" would decode, but "abc" beside it fails, so the list has no result. Some
// literals are split because a hex escape would swallow a following letter such as B.
INSTANTIATE_TEST_SUITE_P(
    Strings, SafeFunctionTable,
    ::testing::Values(
        Case{"strrev", {"abc"}, "cba"},
        Case{"str_rot13", {"Hello, World!"}, "Uryyb, Jbeyq!"},
        Case{"strtolower", {"\xC3\x80" "B"}, "\xC3\x80" "b"},  // U+00C0 is not ASCII
        Case{"strtoupper", {"abc\xC3\xA9"}, "ABC\xC3\xA9"},
        Case{"ucfirst", {""}, ""},
        Case{"ucfirst", {"abc"}, "Abc"},
        Case{"lcfirst", {"ABC"}, "aBC"},
        Case{"trim", {"\xC2\xA0 x\t" + kNul}, "x\t" + kNul},  // NUL is no whitespace
        Case{"ltrim", {" \xC2\x85x "}, "x "},
        Case{"rtrim", {" x\xE3\x80\x80"}, " x"},
        Case{"substr", {"abcdef", "-2"}, "ef"},
        Case{"substr", {"abcdef", "1", "-2"}, "bcd"},
        Case{"substr", {"abc", "5"}, ""},
        Case{"substr", {"abcdef", "1", "3"}, "bcd"},
        Case{"substr", {"abcdef", "x"}, "abcdef"},
        Case{"substr", {"abcdef", "-100", "2"}, "ab"},
        Case{"substr", {"abcdef", "4", "-3"}, ""},
        Case{"substr", {"abcdef", "2", "9223372036854775807"}, "cdef"},
        Case{"substr", {"\xC3\xA9\xC3\xA8", "1"}, "\xC3\xA8"},  // one byte per character
        Case{"str_repeat", {"ab", "3"}, "ababab"},
        Case{"str_repeat", {"ab", "0"}, ""},
        Case{"str_repeat", {"ab", "100001"}, std::nullopt},
        Case{"str_repeat", {"ab", "-1"}, std::nullopt},
        Case{"str_pad", {"5", "3", "0", "0"}, "005"},
        Case{"str_pad", {"5", "3", "0", "2"}, "5"},
        Case{"str_pad", {"ab", "5"}, "ab   "},
        Case{"str_pad", {"a", "4", "xy"}, "axyx"},
        Case{"str_pad", {"abc", "2", "x"}, "abc"},
        Case{"str_pad", {"a", "3", ""}, "a"},
        Case{"str_pad", {"a", "x"}, std::nullopt},
        Case{"chunk_split", {"abcd", "2", "|"}, "ab|cd|"},
        Case{"chunk_split", {"abc"}, "abc\r\n"},
        Case{"chunk_split", {"abcde", "2"}, "ab\r\ncd\r\ne\r\n"},
        Case{"chunk_split", {"abc", "0"}, std::nullopt},
        Case{"chunk_split", {"", "2"}, ""},
        Case{"strtr", {"aa", "aa", "xy"}, "xx"},  // first position wins
        Case{"strtr", {"abc", "ab", "x"}, "xbc"},
        Case{"strtr", {"abc", "ab"}, std::nullopt},
        Case{"sprintf", {"%s-%d-%x-%%", "a", "12", "255"}, "a-12-ff-%"},
        Case{"sprintf", {"%05d", "7"}, "%05d"},
        Case{"sprintf", {"%s%s", "x"}, "x%s"},
        Case{"sprintf", {"a%d%X", "1", "2"}, "a1%X"},
        Case{"sprintf", {"%s%d", "%d", "z"}, "%d0"},  // inserted text is not rescanned
        Case{"sprintf", {"%x", "-1"}, "ffffffffffffffff"},
        Case{"sprintf", {"100%"}, "100%"},
        Case{"explode", {",", "a,,b,"}, "a" + kNul + kNul + "b" + kNul},
        Case{"explode", {"", "a"}, std::nullopt},
        Case{"implode", {"-", "a" + kNul + kNul + "b" + kNul}, "a--b-"},
        Case{"join", {"a" + kNul + "b"}, "ab"},
        Case{"array_reverse", {"a" + kNul + "b" + kNul}, kNul + "b" + kNul + "a"},
        Case{"array_map", {"strrev", "ab" + kNul + "cd"}, "ba" + kNul + "dc"},
        Case{"array_map", {"eval", "x"}, std::nullopt},
        Case{"array_map", {"hex2bin", "41" + kNul + "abc"}, std::nullopt},
        Case{"array_map", {"array_map", "strrev" + kNul + "x"}, std::nullopt}));

// Matches are taken from left to right without overlap, so replacing "aa" in "aaa" uses the first
// two letters and leaves "ba". An empty search text changes nothing in the replace functions but
// has no result in strstr. stristr ignores case only while comparing and answers with the original
// spelling, "Stack". In strcmp the accented letter starts with byte C3 (195), above "z" (122),
// hence 1.
INSTANTIATE_TEST_SUITE_P(
    SearchAndReplace, SafeFunctionTable,
    ::testing::Values(
        Case{"strstr", {"user@example.com", "@"}, "@example.com"},
        Case{"strstr", {"abc", ""}, std::nullopt},
        Case{"strstr", {"abc", "z"}, std::nullopt},
        Case{"stristr", {"HayStack", "sT"}, "Stack"},
        Case{"strcmp", {"a", "b"}, "-1"},
        Case{"strcmp", {"b", "a"}, "1"},
        Case{"strcmp", {"a", "a"}, "0"},
        Case{"strcmp", {"a", "ab"}, "-1"},
        Case{"strcmp", {"\xC3\xA9", "z"}, "1"},  // compared on UTF-8 bytes
        Case{"str_replace", {"a", "xy", "banana"}, "bxynxynxy"},
        Case{"str_replace", {"aa", "b", "aaa"}, "ba"},
        Case{"str_replace", {"", "x", "abc"}, "abc"},
        Case{"str_replace", {"a", "b"}, std::nullopt},
        Case{"str_ireplace", {"AB", "x", "aBcAb"}, "xcx"},
        Case{"str_ireplace", {"\xC3\x89", "e", "caf\xC3\xA9!"}, "cafe!"},
        Case{"str_ireplace", {"", "x", "abc"}, "abc"},
        // U+0130 lowers to two characters; matches never cut a character.
        Case{"str_ireplace", {"i", "_", "\xC4\xB0z"}, "\xC4\xB0z"},
        Case{"str_ireplace", {"\xC4\xB0", "I", "a\xC4\xB0" "b"}, "aIb"}));

// chr reduces its number modulo 256: 321 - 256 = 65 is "A", and -1 becomes 255. crc32 answers as a
// signed 32-bit number, so for "test" 3632233996 - 4294967296 gives -662733300. Decimal intval
// needs the entire trimmed text to be a number: "12abc" is 0, "1e3" is 1000, and values out of
// range are clamped to the 64-bit limits. hexdec instead gives no result on overflow. base_convert
// drops the sign and must hold a magnitude of 2^63, one more than a signed 64-bit integer can.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SafeFunctionTable,
    ::testing::Values(
        Case{"strlen", {"\xC3\xA9" "a"}, "2"},
        Case{"ord", {""}, std::nullopt},
        Case{"ord", {"\xC3\xA9"}, "233"},
        Case{"chr", {"321"}, "A"},
        Case{"chr", {"abc"}, kNul},
        Case{"chr", {"-1"}, "\xC3\xBF"},
        Case{"hexdec", {"0x0x1f"}, "31"},
        Case{"hexdec", {" 0X1f "}, "31"},
        Case{"hexdec", {"zz"}, std::nullopt},
        Case{"hexdec", {"-ff"}, "-255"},
        Case{"hexdec", {"ffffffffffffffff"}, std::nullopt},  // overflow
        Case{"octdec", {" 17 "}, "15"},
        Case{"octdec", {"8"}, std::nullopt},
        Case{"dechex", {"-1"}, "ffffffffffffffff"},
        Case{"dechex", {"255"}, "ff"},
        Case{"dechex", {" 1"}, std::nullopt},  // not trimmed
        Case{"decoct", {"8"}, "10"},
        Case{"base_convert", {"ff", "16", "2"}, "11111111"},
        Case{"base_convert", {"-15", "10", "16"}, "f"},
        Case{"base_convert", {"Z", "36"}, "35"},
        Case{"base_convert", {"0", "10", "2"}, "0"},
        Case{"base_convert", {"10", "1", "2"}, std::nullopt},
        Case{"base_convert", {"10", "10", "37"}, std::nullopt},
        Case{"base_convert", {"-9223372036854775808", "10", "16"}, "8000000000000000"},
        Case{"intval", {"12abc"}, "0"},
        Case{"intval", {"1e3"}, "1000"},
        Case{"intval", {" 42 "}, "42"},
        Case{"intval", {"-3.9"}, "-3"},
        Case{"intval", {"1e30"}, "9223372036854775807"},
        Case{"intval", {"-1e30"}, "-9223372036854775808"},
        Case{"intval", {"NaN"}, "0"},
        Case{"intval", {"-Infinity"}, "-9223372036854775808"},
        Case{"intval", {"0x1A", "16"}, "26"},
        Case{"intval", {"zz", "16"}, "0"},
        Case{"intval", {"0777", "8"}, "511"},
        Case{"intval", {"101", "2"}, "101"},
        Case{"md5", {"abc"}, "900150983cd24fb0d6963f7d28e17f72"},
        Case{"sha1", {"abc"}, "a9993e364706816aba3e25717850c26c9cd0d89d"},
        Case{"crc32", {"abc"}, "891568578"},
        Case{"crc32", {"test"}, "-662733300"},
        Case{"md5", {"\xC3\xA9"}, "66ddcd97cfdeabb2f6fb8a999b4bc76f"}));  // UTF-8 bytes, not E9

// The name is normalised before the lookup, so callers may pass it as it stood in the script. Too
// few arguments give no result rather than an access past the end of the vector, and surplus ones
// are ignored.
INSTANTIATE_TEST_SUITE_P(
    NamesAndArity, SafeFunctionTable,
    ::testing::Values(
        Case{"  @@STR_ROT13 ", {"abc"}, "nop"},
        Case{"StrRev", {"ab"}, "ba"},
        Case{"eval", {"x"}, std::nullopt},
        Case{"base64_decode", {}, std::nullopt},
        Case{"sprintf", {}, std::nullopt},
        Case{"strrev", {"ab", "ignored"}, "ba"}));

// The steps have an order: outer whitespace goes first, then the leading "@" signs, and only then
// is the lower-cased rest looked up. A name can be on the list and still have no native result, as
// preg_replace shows here and in the decoder table.
TEST(SafeExec, NameTestNormalisesAndAnswersTheListSpelling) {
  EXPECT_EQ(safe_exec::convert_to_safe_func("  @@STR_ROT13 "), "str_rot13");
  EXPECT_EQ(safe_exec::convert_to_safe_func("@@Base64_Decode "), "base64_decode");
  // Trimming follows Unicode whitespace: an em space (U+2003) in front and a no-break space
  // (U+00A0) behind both go.
  EXPECT_EQ(safe_exec::convert_to_safe_func("\xE2\x80\x83strrev\xC2\xA0"), "strrev");
  // U+212A lowers to a plain "k", so names are lowered by Unicode rules, unlike the strtolower
  // function, which changes ASCII letters only.
  EXPECT_EQ(safe_exec::convert_to_safe_func("UNPAC\xE2\x84\xAA"), "unpack");  // Kelvin sign
  EXPECT_EQ(safe_exec::convert_to_safe_func("preg_replace"), "preg_replace");
  EXPECT_EQ(safe_exec::convert_to_safe_func("eval"), std::nullopt);
  // The blank behind the "@" is no longer at the outer edge when whitespace is trimmed, so it
  // stays in the name and the lookup fails.
  EXPECT_EQ(safe_exec::convert_to_safe_func("@ strrev"), std::nullopt);
  // The explicit length keeps the NUL in the name; without it the constructor would stop there and
  // pass the accepted name "strrev".
  EXPECT_EQ(safe_exec::convert_to_safe_func(std::string("strrev\0", 7)), std::nullopt);
  EXPECT_EQ(safe_exec::convert_to_safe_func(""), std::nullopt);
}

TEST(SafeExec, WrapperSendsNamesOffTheListToTheBuiltins) {
  const std::vector<std::string> args = {"x"};
  // The builtin library has nothing for these, so no result either way.
  EXPECT_EQ(safe_exec::execute_wrapper("eval", args), std::nullopt);
  EXPECT_EQ(safe_exec::execute_wrapper("strcasecmp", args), std::nullopt);
  // Reversing one character gives it back, so this row shows that the decorated name is found, not
  // that the order is turned.
  EXPECT_EQ(safe_exec::execute_wrapper("@STRREV", args), "x");
}

// Running out of time is not a failure: what was replaced so far is returned together with the
// untouched rest, so a caller cannot tell from the result alone that the work was cut short.
TEST(SafeExec, StrReplaceStopsAtTheDeadlineAndKeepsTheRest) {
  // The deadline is the interpreter's, handed in by the interpreter.
  php_vm::install_interpreter_hooks();
  const std::vector<std::string> args = {"a", "b", "aaaa"};
  set_vm_deadline(VmDeadline{0, 0});  // long past
  // The time is gone before the first match, so none of the four letters is replaced, yet the
  // answer is a value and not an empty optional.
  EXPECT_EQ(safe_exec::execute_wrapper_core("str_replace", args), "aaaa");
  set_vm_deadline(VmDeadline::after(std::chrono::hours(1)));
  EXPECT_EQ(safe_exec::execute_wrapper_core("str_replace", args), "bbbb");
  // Besides checking the unlimited case, this leaves no deadline behind for tests that run later
  // in the same process.
  set_vm_deadline(VmDeadline::none());
  EXPECT_EQ(safe_exec::execute_wrapper_core("str_replace", args), "bbbb");
}

// The cap is inclusive, so a result of exactly 12 bytes passes. chunk_split of eight letters makes
// 8 + 2 * 2 = 12, and a ninth letter starts a third chunk, 9 + 3 * 2 = 15. For array_map the
// separator counts too: 6 + 1 + 5 = 12 fits, 6 + 1 + 6 = 13 does not.
TEST(SafeExec, GrowingOutputsStopAtTheCap) {
  // The guard needs a name: an unnamed temporary would end at the semicolon, before any of the
  // calls below.
  const CapGuard cap(12);
  struct Capped {
    std::string name;
    std::vector<std::string> fits, over;
  };
  const Capped cases[] = {
      {"str_repeat", {"abc", "4"}, {"abc", "5"}},
      {"str_pad", {"a", "12"}, {"a", "13"}},
      {"chunk_split", {"abcdefgh", "4", "xx"}, {"abcdefghi", "4", "xx"}},
      {"str_replace", {"a", "xyz", "aaaa"}, {"a", "xyz", "aaaab"}},
      {"str_ireplace", {"A", "xyz", "aaaa"}, {"A", "xyz", "aaaab"}},
      {"array_map", {"strrev", "abcdef" + kNul + "abcde"}, {"strrev", "abcdef" + kNul + "abcdef"}},
  };
  for (const auto& c : cases) {
    const auto fits = run(c.name, c.fits);
    // This has to be an ASSERT because the next check dereferences the optional.
    ASSERT_TRUE(fits.has_value()) << c.name;
    // Pinning the size proves that the fitting row sits right on the cap, so a limit that is off
    // by one shows up here.
    EXPECT_EQ(fits->size(), 12u) << c.name;
    EXPECT_EQ(run(c.name, c.over), std::nullopt) << c.name;
  }
}

// Peak resident memory of this process, in KiB.
long peak_rss_kib() {
  // ru_maxrss is a high-water mark that does not fall when memory is freed. The difference of two
  // readings therefore shows only growth beyond the earlier peak.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Runs in a fresh process (death-test child), so the peak is not hidden by
// the large decompressions of other tests.
void pad_to_max_target_and_report() {
  const long before = peak_rss_kib();
  // The target is 2^64 - 1, the largest 64-bit size, so adding even one to it would wrap to 0 and
  // could slip past a size check.
  const auto result = run("str_pad", {"x", "18446744073709551615", "ab", "1"});
  const long grown_kib = peak_rss_kib() - before;
  // The exit status is what the parent looks at, so both conditions are folded into it: 0 needs no
  // result and less than 16384 KiB of growth.
  std::exit(!result.has_value() && grown_kib < 16 * 1024 ? 0 : 1);
}

TEST(SafeExecDeathTest, StrPadWithA64BitTargetGivesNoResultWithoutAllocating) {
  // This style starts the test binary anew for the child, while the "fast" style only forks and
  // would bring the parent's memory along.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The empty pattern accepts whatever the child writes to its error stream; only the exit code
  // counts.
  EXPECT_EXIT(pad_to_max_target_and_report(), ::testing::ExitedWithCode(0), "");
  // Just over the cap is refused too, before anything is built.
  EXPECT_EQ(run("str_pad", {"x", std::to_string(safe_exec::kDefaultMaxDecompressSize + 1)}),
            std::nullopt);
}

}  // namespace
}  // namespace tarnwick::deobfuscator::helpers
