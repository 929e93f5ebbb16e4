// json_encode, unserialize and http_build_query: their tables, PHP's
// answers for well-formed serialised text, nesting and memory bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "builtin_values.hpp"
#include "php_vm/builtins/library.hpp"
#include "utils/base64.hpp"
#include "utils/stack_guard.hpp"
#include "utils/thread.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

// Runs the serialising builtins on small inputs and compares a printed form of each answer with
// the expected text. An answer can be a value, PHP's false, or "unhandled" when the builtin gives
// none; which of the two failures comes back is part of what is tested. Most cases are table rows,
// while the limit tests first build large inputs, then narrow the caps or the memory headroom, and
// only then make the call. The last test sets the thread's run budget directly and puts it back
// itself.
value::PhpValue object_with(std::string cls, std::vector<std::pair<std::string, value::PhpValue>> props) {
  value::PhpObject o;
  o.class_name = std::move(cls);
  for (auto& [k, v] : props) o.properties.emplace(k, v);
  return value::PhpValue::from_object(std::move(o));
}

TEST(JsonEncode, WritesCompactJsonWithFewEscapes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The expected column is the printed PHP string, so each JSON quote shows as \x22 and each
  // backslash as \x5C. Brackets are used only for keys running 0, 1, 2 in order: keys 1, 2 and
  // keys 1, 0 both give an object. Bytes such as \x01 and \xFF pass through unescaped.
  run_table({
      {"json_encode", {L({I(1), I(2), I(3)})}, "\"[1,2,3]\""},
      {"json_encode", {A({{I(1), S("a")}, {I(2), S("b")}})}, "\"{\\x221\\x22:\\x22a\\x22,\\x222\\x22:\\x22b\\x22}\""},
      {"json_encode", {A({{I(1), S("a")}, {I(0), S("b")}})}, "\"{\\x221\\x22:\\x22a\\x22,\\x220\\x22:\\x22b\\x22}\""},
      {"json_encode", {L({})}, "\"[]\""},
      {"json_encode", {S("a/\xC3\xA9")}, "\"\\x22a/\\xC3\\xA9\\x22\""},
      {"json_encode", {S("\t\n\r\"\\\x01\xFF")}, "\"\\x22\\x5Ct\\x5Cn\\x5Cr\\x5C\\x22\\x5C\\x5C\\x01\\xFF\\x22\""},
      {"json_encode", {A({{S("k\"\\"), N()}})}, "\"{\\x22k\\x22\\x5C\\x22:null}\""},  // keys unescaped
      {"json_encode", {F(2.0)}, "\"2\""},
      {"json_encode", {F(1e21)}, "\"1000000000000000000000\""},
      {"json_encode", {F(0.1)}, "\"0.1\""},
      {"json_encode", {F(-1.5e-7)}, "\"-0.00000015\""},
      {"json_encode", {F(-0.0)}, "\"-0\""},
      {"json_encode", {F(nan)}, "\"NaN\""},
      {"json_encode", {L({F(inf), F(-inf)})}, "\"[inf,-inf]\""},
      {"json_encode", {L({N(), B(true), B(false), I(-7)})}, "\"[null,true,false,-7]\""},
      {"json_encode", {object_with("Foo", {{"p", I(1)}, {"q", L({S("x")})}})}, "\"{\\x22p\\x22:1,\\x22q\\x22:[\\x22x\\x22]}\""},
      {"json_encode", {A({{S("a"), L({A({{S("b"), L({})}})})}})}, "\"{\\x22a\\x22:[{\\x22b\\x22:[]}]}\""},
      {"json_encode", {}, "unhandled"},
  });
}

TEST(JsonEncode, DeepNestingAndHugeResultsAreNotHandled) {
  // The innermost empty list counts as a level, hence the loop from 1: nest(1) is [] and nest(3)
  // is [[[]]].
  const auto nest = [](int depth) {
    value::PhpValue v = L({});
    for (int i = 1; i < depth; ++i) v = L({v});
    return v;
  };
  const auto at_limit = call("json_encode", {nest(static_cast<int>(kMaxNestingDepth))});
  ASSERT_TRUE(at_limit.has_value());
  // Each level writes one opening and one closing bracket and nothing else, so three levels would
  // give 6 bytes.
  EXPECT_EQ(at_limit->string_value().size(), 2 * kMaxNestingDepth);
  EXPECT_EQ(shown("json_encode", {nest(static_cast<int>(kMaxNestingDepth) + 1)}), "unhandled");

  const auto deep = nest(100'000);
  const auto mib = S(std::string(1 << 20, 'x'));
  value::ArrayMap copies;
  // Copies of a string value share their storage, so 100,000 entries cost one 1 MiB buffer here
  // and grow to full size only if encoded.
  for (int64_t i = 0; i < 100'000; ++i) copies.insert(value::PhpArrayKey(i), mib);
  const auto many = value::PhpValue::from_array(value::PhpArray::from(std::move(copies)));
  {
    // The second result would be 100 GB; the call stops at the 2 MiB cap.
    CapsScope caps(2 << 20, 100'000);
    // Both arguments exist before the headroom is set, so the 6 MiB, three times the string cap,
    // is left for the encoding itself.
    BudgetHeadroom budget(6 << 20);
    EXPECT_EQ(shown("json_encode", {deep}), "unhandled");
    EXPECT_EQ(shown("json_encode", {many}), "unhandled");
  }
}

TEST(Unserialize, ReadsLenientlyAndFailsOnMalformedValues) {
  // Reading stops after the first complete value, so trailing text is ignored. A string's length
  // decides where it ends: s:3 over "ab" takes the closing quote as its third byte. Objects come
  // back as plain arrays without their class name, and r and R references as null. In the row with
  // five declared pairs, i:5 finds the key 5 already made from "5", so its value becomes 6 but it
  // keeps its first place.
  run_table({
      {"unserialize", {S("i:5;junk")}, "5"},
      {"unserialize", {S("i:-9223372036854775808;")}, "-9223372036854775808"},
      {"unserialize", {S("i:+7;")}, "7"},
      {"unserialize", {S("i:9223372036854775808;")}, "false"},
      {"unserialize", {S("i:5")}, "false"},
      {"unserialize", {S("i:x;")}, "false"},
      {"unserialize", {S("i:+-5;")}, "false"},
      {"unserialize", {S("b:2;")}, "false"},
      {"unserialize", {S("b:1;")}, "true"},
      {"unserialize", {S("b:10;")}, "false"},
      {"unserialize", {S("N;")}, "null"},
      {"unserialize", {S("N")}, "false"},
      {"unserialize", {S("d:0.5;")}, "f:0.5"},
      {"unserialize", {S("d:-1.5E+3;")}, "f:-1500"},
      {"unserialize", {S("d:.5;")}, "f:0.5"},
      {"unserialize", {S("d:INF;")}, "f:inf"},
      {"unserialize", {S("d:-Infinity;")}, "f:-inf"},
      {"unserialize", {S("d:NaN;")}, "f:nan"},
      {"unserialize", {S("d:1e999;")}, "f:inf"},
      {"unserialize", {S("d:0x10;")}, "false"},
      {"unserialize", {S("d:;")}, "false"},
      {"unserialize", {S("d:1e;")}, "false"},
      {"unserialize", {S("s:3:\"abc\";")}, "\"abc\""},
      {"unserialize", {S("s:3:\"ab\";")}, "\"ab\\x22\""},   // the closing quote is not required
      {"unserialize", {S("s:2:\"abc\";")}, "\"ab\""},
      {"unserialize", {S("s:3:abc\";")}, "false"},          // the opening quote is
      {"unserialize", {S("s:9:\"abc\";")}, "false"},        // the length runs past the end
      {"unserialize", {S("s:+1:\"a")}, "\"a\""},
      {"unserialize", {S("s:-1:\"a\";")}, "false"},
      {"unserialize", {S("S:3:\"\\41\";")}, "\"A\""},
      {"unserialize", {S("S:6:\"\\4a\\zz\";")}, "\"J\\x5Czz\""},
      {"unserialize", {S("a:2:{i:0;s:1:\"x\";i:1;N;}")}, "[0=>\"x\",1=>null]"},
      {"unserialize", {S("a:2:{i:0;s:1:\"x\";")}, "[0=>\"x\"]"},  // cut after the first pair
      {"unserialize", {S("a:1:{i:0;")}, "false"},                 // value missing
      {"unserialize", {S("a:1:{i:0;X;}")}, "false"},
      {"unserialize", {S("a:1:i:0;N;")}, "false"},                 // the brace is required
      {"unserialize", {S("a:5:{s:1:\"5\";i:1;d:1.5;i:2;b:1;i:3;N;i:4;i:5;i:6;}")},
       "[5=>6,\"1.5\"=>2,1=>3,\"\"=>4]"},  // "5" is the key 5, as PHP keys it
      {"unserialize", {S("a:2:{i:0;i:1;i:0;i:2;}")}, "[0=>2]"},
      {"unserialize", {S("a:1:{i:0;a:1:{i:0;i:7;}}i:9;")}, "[0=>[0=>7]]"},
      {"unserialize", {S("O:8:\"stdClass\":1:{s:1:\"a\";i:1;}")}, "[\"a\"=>1]"},
      {"unserialize", {S("O:8:\"stdClass1:{s:1:\"a\";i:1;}")}, "[\"a\"=>1]"},  // quote and colon optional
      {"unserialize", {S("O:9:\"stdClass\":1:{}")}, "false"},
      {"unserialize", {S("O:8:stdClass:0:{}")}, "false"},
      {"unserialize", {S("r:1;i:5;")}, "null"},
      {"unserialize", {S("a:2:{i:0;R:1;i:1;r:2}")}, "[0=>null,1=>null]"},
      {"unserialize", {S("C:3:\"Foo\":0:{}")}, "false"},
      {"unserialize", {S("E:7:\"Foo:Bar\";")}, "false"},
      {"unserialize", {S("")}, "false"},
      {"unserialize", {S("x")}, "false"},
      {"unserialize", {}, "unhandled"},
  });
}

TEST(Unserialize, ReadsWhatPhpSerialises) {
  const std::vector<std::string> values = {
      "null", "true", "false", "0", "-42", "PHP_INT_MAX", "1.5", "-0.0", "1e100", "0.1",
      "''", "'a\\\"b;c:}'", "\"\\x00\\xff\\n\"", "[]", "[1, 'two', 3.0, null]",
      "['k' => ['n' => [1, [2, [3]]]], 5 => 'x', '07' => 'y']", "array_fill(0, 50, 'abc')",
      "str_repeat('\\xe9', 1000)",
  };
  // Each value's serialised text (as base64, to carry any byte) and the
  // value itself as PHP shows it.
  std::vector<std::string> expressions;
  // Two expressions go in for each value, so value i has its serialised text at index 2i and its
  // own printed form at 2i + 1; the loop below depends on this order.
  for (const auto& v : values) {
    expressions.push_back("base64_encode(serialize(" + v + "))");
    expressions.push_back(v);
  }
  const auto php = php_show_all(expressions);
  if (!php) GTEST_SKIP() << "php is not installed";
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string& quoted = (*php)[2 * i];
    // PHP's answer is printed in quotes, which are cut off here. Base64 text has no character that
    // would need escaping, so nothing else has to be undone.
    const auto serialised = utils::base64_decode_strict(quoted.substr(1, quoted.size() - 2));
    ASSERT_TRUE(serialised.has_value()) << values[i];
    EXPECT_EQ(shown("unserialize", {S(*serialised)}), (*php)[2 * i + 1]) << *serialised;
  }
}

// The final null counts as a level, so there are levels - 1 arrays: 3 gives a:1:{i:0;a:1:{i:0;N;
// with two arrays. The closing braces are left out, which works because the reader accepts an
// array cut off after a complete pair.
std::string nested_arrays(size_t levels) {
  std::string text;
  for (size_t i = 1; i < levels; ++i) text += "a:1:{i:0;";
  return text + "N;";
}

TEST(Unserialize, NestsFourThousandNinetySixLevelsOnASmallStack) {
  const auto at_limit_text = S(nested_arrays(kMaxNestingDepth));
  const auto past_limit_text = S(nested_arrays(kMaxNestingDepth + 1));
  BuiltinAnswer at_limit;
  BuiltinAnswer past_limit;
  size_t segments = 0;
  // The thread only stores its answers; they are checked after the join, when nothing writes to
  // them any more.
  auto thread = utils::NamedThread::spawn("tw-small-stack", 256 * 1024, [&] {
    at_limit = call("unserialize", {at_limit_text});
    past_limit = call("unserialize", {past_limit_text});
    segments = utils::stack_segments_made();
  });
  ASSERT_TRUE(thread.has_value());
  EXPECT_EQ(thread->join(), nullptr);
  EXPECT_GT(segments, 0u);  // the reader did outgrow the thread's own stack
  ASSERT_TRUE(at_limit.has_value());
  // Starts at 1 for the null at the bottom, matching how nested_arrays counts.
  size_t levels = 1;
  // Points into at_limit and then into its nested arrays, so at_limit must stay alive and
  // unchanged during the walk.
  const value::PhpValue* at = &*at_limit;
  while (at->is_array()) {
    ASSERT_EQ(at->array_value().size(), 1u);
    at = at->array_value().map().get(value::PhpArrayKey(int64_t{0}));
    ++levels;
  }
  EXPECT_EQ(levels, kMaxNestingDepth);
  EXPECT_TRUE(at->is_null());
  // Nesting too deep is a failed parse here, answered with false, whereas json_encode leaves such
  // a value unhandled.
  EXPECT_EQ(show(past_limit), "false");
}

TEST(Unserialize, DeclaredSizesAllocateNothingTheTextDoesNotBack) {
  const auto huge_count = S("a:2000000000:{");
  const auto huge_string = S("s:2000000000:\"abc\";");
  const auto huge_object = S("O:2000000000:\"x\":1:{}");
  // Every level claims 100,000 entries while the text behind it could hold
  // thousands: room for what the rest of the text could fill, taken at
  // every level, would be gigabytes.
  std::string claims;
  // The 4,000 arrays and the null must stay within kMaxNestingDepth, or the answer would be false
  // because of depth and say nothing about allocation.
  for (int i = 0; i < 4000; ++i) claims += "a:100000:{i:0;";
  const auto nested_claims = S(claims + "N;");
  // Spread over 4,000 levels, 4 MiB is about 1 KiB a level, far too little for 100,000 entries
  // each.
  BudgetHeadroom budget(4 << 20);
  EXPECT_NE(shown("unserialize", {nested_claims}), "false");
  // An array's count is only an upper bound, so text that ends before the first pair gives an
  // empty array; a string or class name shorter than its declared length fails instead.
  EXPECT_EQ(shown("unserialize", {huge_count}), "[]");
  EXPECT_EQ(shown("unserialize", {huge_string}), "false");
  EXPECT_EQ(shown("unserialize", {huge_object}), "false");
  EXPECT_EQ(shown("unserialize", {S("a:99999999999999999999:{")}), "false");  // count overflows
}

TEST(Unserialize, AnArrayPastTheArrayCapFails) {
  CapsScope caps(1 << 20, 2);
  EXPECT_EQ(shown("unserialize", {S("a:2:{i:0;N;i:1;N;}")}), "[0=>null,1=>null]");
  EXPECT_EQ(shown("unserialize", {S("a:3:{i:0;N;i:1;N;i:2;N;}")}), "false");
  // The cap applies to entries stored, not pairs declared: three pairs with the same key leave one
  // entry, under the cap of 2.
  EXPECT_EQ(shown("unserialize", {S("a:3:{i:0;N;i:0;N;i:0;N;}")}), "[0=>null]");
}

TEST(Unserialize, UnescapesTheBodyOfSStrings) {
  // Two hex digits of either case are needed after the backslash; \g1 and the cut-off \4 stay as
  // written.
  EXPECT_EQ(php_unserialize_unescape("\\41\\4A\\4a\\g1\\4"), std::string("AJJ\\g1\\4"));
  // The explicit lengths matter: the result starts with a NUL byte, at which a plain literal would
  // end.
  EXPECT_EQ(php_unserialize_unescape(std::string("\\00x", 4)), std::string("\0x", 2));
  EXPECT_EQ(php_unserialize_unescape(""), "");
}

TEST(HttpBuildQuery, JoinsPairsWithoutEncoding) {
  // Null and false become empty text and a nested array the word Array. Keys are not encoded
  // either, so the key &= with an array gives &==Array.
  run_table({
      {"http_build_query", {A({{S("a"), S("one two")}, {S("b"), B(true)}})}, "\"a=one two&b=1\""},
      {"http_build_query", {A({{I(0), N()}, {I(-3), B(false)}, {S("&="), L({I(1)})}, {S("f"), F(0.5)}})},
       "\"0=&-3=&&==Array&f=0.5\""},
      {"http_build_query", {L({})}, "\"\""},
      {"http_build_query", {S("a=b")}, "\"\""},
      {"http_build_query", {}, "unhandled"},
  });
  // a=1&b=2 is exactly 7 bytes and passes; one more byte is refused, not cut.
  CapsScope caps(7, 100);
  EXPECT_EQ(shown("http_build_query", {A({{S("a"), S("1")}, {S("b"), S("2")}})}), "\"a=1&b=2\"");
  EXPECT_EQ(shown("http_build_query", {A({{S("a"), S("1")}, {S("b"), S("22")}})}), "unhandled");
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

// Growing results are held to what is left of the run's byte budget too.
TEST(RunBudget, GrowingResultsStopAtWhatIsLeftOfTheRunBudget) {
  auto& state = thread_state();
  // Saved because the state belongs to the thread and would otherwise leak into later tests.
  const uint64_t limit = state.run_memory_limit;
  const uint64_t charged = state.run_bytes_charged;
  state.run_memory_limit = 1000;
  state.run_bytes_charged = 900;  // 100 bytes left
  const auto fifty = S(std::string(50, 'x'));
  const auto ninety = S(std::string(90, 'x'));
  EXPECT_NE(shown("json_encode", {fifty}), "unhandled");
  // Each string takes 52 bytes with its quotes, so the list needs 52 + 1 + 52 + 2 = 107, over the
  // 100 left.
  EXPECT_EQ(shown("json_encode", {L({fifty, fifty})}), "unhandled");
  // Exactly 100 bytes still fit, so the 52-byte result above was not charged to the budget.
  EXPECT_EQ(shown("substr_replace", {fifty, fifty, I(0), I(0)}), "\"" + std::string(100, 'x') + "\"");
  EXPECT_EQ(shown("substr_replace", {ninety, fifty, I(0), I(0)}), "unhandled");
  EXPECT_EQ(shown("convert_uuencode", {ninety}), "unhandled");
  // Each pair alone would fit in 92 bytes, but joined they need 185.
  EXPECT_EQ(shown("http_build_query", {A({{S("a"), ninety}, {S("b"), ninety}})}), "unhandled");
  state.run_memory_limit = limit;
  state.run_bytes_charged = charged;
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
