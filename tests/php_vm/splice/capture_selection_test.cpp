// Choosing the most telling capture of a run, as one table of runs.
#include "php_vm/splice/capture_selection.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tarnwick::php_vm {
namespace {

// `head` padded with "x" to `length` bytes.
std::string sized(const std::string& head, std::size_t length) {
  // Works on a copy because resize changes the string in place, and the row tables pass literals
  // and share heads between rows.
  std::string s = head;
  // resize sets the total length, not the amount of padding: sized("eval('", 110) is the 6-byte
  // head and 104 "x". A length below the head's own would cut the head, so keep it at least that
  // long.
  s.resize(length, 'x');
  return s;
}

// `times` must not be negative, because the cast would turn it into a huge count. The rows use 3
// and 4, the two sides of the repetition limit.
std::vector<std::string> repeat(const std::string& s, int times) {
  return std::vector<std::string>(static_cast<std::size_t>(times), s);
}

// Order matters to the rows: the later a capture stands, the deeper its layer.
// join(repeat(long200, 4), {leaf40}) leaves leaf40 at index 4 as the last capture, the first
// candidate for the leaf.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(CaptureSelection, Table) {
  struct Case {
    std::string name;
    std::vector<std::string> evals;
    std::vector<std::string> bodies;
    std::string output;
    // nullopt means that neither captures, bodies nor output gave an answer, which differs from an
    // empty text.
    std::optional<std::string> want;
  };
  // The lengths are chosen around the limits. A longer capture has to exceed three times the leaf,
  // so against 40 bytes 121 wins and 120 does not, and long200 is well above that. Changing a
  // length here can move a row to the other side of its limit.
  const std::string leaf40 = sized("echo 'leaf';", 40);
  const std::string long200 = sized("$long = 1;", 200);
  const std::string leaf100 = sized("echo 100;", 100);
  const std::string leaf400 = sized("echo 400;", 400);
  // Limits are tested in pairs of rows, one on each side. In the row of wrappers the last entry,
  // "eval(1)", has 7 bytes, as many as the "echo 1;" refused just before, so the answer is the
  // entry ahead of it. In the last row the output has 32 bytes but its unwrapped text only 14, so
  // the 21-byte minimum applies before unwrapping.
  const std::vector<Case> cases = {
      {"single capture", {"echo 'one';"}, {}, "", "echo 'one';"},
      {"too short", {"echo 1;"}, {}, "", std::nullopt},
      {"all wrappers: the innermost one",
       {"eval(base64_decode('AAAA'));", " eval($b);", "assert($c);", "eval(1)"},
       {}, "", "assert($c);"},
      {"unset( head of 199 bytes is passed over",
       {leaf100, sized("unset($a);", 199)}, {}, "", leaf100},
      {"unset( head of 200 bytes is accepted",
       {leaf100, sized("unset($a);", 200)}, {}, "", sized("unset($a);", 200)},
      {"four copies are no alternative", join(repeat(long200, 4), {leaf40}), {}, "", leaf40},
      {"three copies are an alternative", join(repeat(long200, 3), {leaf40}), {}, "", long200},
      {"four copies of the last capture are passed over",
       join({leaf40}, repeat(sized("echo 'loop';", 30), 4)), {}, "", leaf40},
      {"121 bytes beat a 40-byte leaf", {sized("$a = 121;", 121), leaf40}, {}, "",
       sized("$a = 121;", 121)},
      {"120 bytes do not", {sized("$a = 120;", 120), leaf40}, {}, "", leaf40},
      {"a call head is no alternative", {sized("eval($a);", 500), leaf40}, {}, "", leaf40},
      {"quoted eval of 110 bytes before a 100-byte leaf",
       {sized("eval('", 110), leaf100}, {}, "", sized("eval('", 110)},
      {"quoted eval (spaced) of 110 bytes", {sized("  eval ( \"", 110), leaf100}, {}, "",
       sized("  eval ( \"", 110)},
      {"quoted eval of 120 bytes is too long", {sized("eval('", 120), leaf100}, {}, "", leaf100},
      {"unquoted eval before the leaf", {sized("eval($", 110), leaf100}, {}, "", leaf100},
      {"comment-dense capture is passed over",
       {leaf40, "/* a */ ## b ## c /* d */ /* e */"}, {}, "", leaf40},
      {"5,000-byte body beats a 400-byte leaf", {leaf400}, {sized("$b=1;", 5000)}, "",
       sized("$b=1;", 5000)},
      {"4,000-byte body does not", {leaf400}, {sized("$b=1;", 4000)}, "", leaf400},
      {"body against a leaf of 500 bytes", {sized("echo 500;", 500)}, {sized("$b=1;", 9000)}, "",
       sized("echo 500;", 500)},
      {"body alone", {}, {"short", sized("$body = 20;", 20)}, "", sized("$body = 20;", 20)},
      {"body of 19 bytes falls to the output", {}, {sized("$b=1;", 19)}, sized("out", 21),
       sized("out", 21)},
      {"21 bytes of output", {}, {}, sized("printed", 21), sized("printed", 21)},
      {"20 bytes of output", {}, {}, sized("printed", 20), std::nullopt},
      {"output eval wrapper", {}, {}, "  {${ eval ( $payload_var ) } }\n", " $payload_var "},
  };
  for (const Case& c : cases) {
    const CaptureSet set{c.evals, c.bodies, c.output};
    // The result is a view, so the set is a named object that lives until the comparison below is
    // done.
    const std::optional<std::string_view> got = best_deobfuscation_result(set);
    EXPECT_EQ(got ? std::optional<std::string>(std::string(*got)) : std::nullopt, c.want)
        << c.name;
  }
}

// Text that does not match the whole wrapper comes back unchanged, blanks included, while an empty
// argument gives an empty string.
TEST(CaptureSelection, OutputWrapper) {
  struct Case {
    std::string text;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"{${eval($x)}}", "$x"},
      {"{${eval($x);}}", "{${eval($x);}}"},      // a ";" before the braces
      {"{${evaluate($x)}}", "{${evaluate($x)}}"},  // "eval" must end there
      {"{${EVAL($x)}}", "{${EVAL($x)}}"},          // lower case only
      {"{${eval()}}", ""},
      {"{${eval(}}", "{${eval(}}"},                // no ")" after the "("
      {"   ", "   "},
  };
  for (const Case& c : cases) EXPECT_EQ(strip_output_eval_wrapper(c.text), c.want) << c.text;
}

TEST(CaptureSelection, ManyLargeIdenticalCapturesAreCountedByContent) {
  // Captures that differ only in their last byte are distinct; one text
  // seen four times is not.
  std::vector<std::string> captures;
  // 65,536 equal bytes, so the captures below share their length and differ at most in the final
  // byte. Comparing lengths or prefixes would take all seven for one text.
  const std::string big(1 << 16, 'a');
  for (int i = 0; i < 4; ++i) captures.push_back(big + "!");
  for (int i = 0; i < 3; ++i) captures.push_back(big + static_cast<char>('0' + i));
  const auto leaf = find_leaf_eval_result(captures);
  ASSERT_TRUE(leaf);
  // The last capture occurs once, so it is the leaf despite the four copies of another text before
  // it.
  EXPECT_EQ(*leaf, big + "2");
  // Now just the four equal copies remain. With nothing else to choose, the last capture is
  // returned although it is repeated too often.
  captures.resize(4);
  EXPECT_EQ(find_leaf_eval_result(captures), std::optional<std::string_view>(captures.back()));
}

}  // namespace
}  // namespace tarnwick::php_vm
