// parse_str into a result variable, extract, str_replace and str_ireplace
// over arrays, and the query-string decoding they share.
#include <gtest/gtest.h>

#include <string>

#include "dump_prelude.hpp"
#include "php_vm/evaluator/evaluator.hpp"
#include "run_util.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using testing::error_of;
using testing::kDumpPrelude;
using testing::run_php;

// Query decoding and byte conversion are tested by calling the C++ functions directly; parse_str,
// extract and the replace functions are tested through PHP programs and their printed output. The
// limit tests lower one VM limit and check the exact error or, where the script catches it, that
// the result variable stays unset. The tests ending in eval check the code string it received,
// which shows that a computed value arrived whole.
TEST(UrlDecode, Table) {
  struct Row {
    std::string in;
    std::string out;
  };
  // In "%%41" the first percent sign has no two hex digits after it, so it stays and decoding
  // resumes at the next byte, giving "%A". UTF-8 is checked on the decoded whole, not per escape:
  // %C3%A9 survives as a pair, while a lone %e9 becomes the replacement character. The rows with a
  // zero byte give a length because a bare literal would end there.
  const Row rows[] = {
      {"a%41+b", "aA b"},
      {"%4", "%4"},
      {"%", "%"},
      {"%zz", "%zz"},
      {"%4g1", "%4g1"},
      {"%%41", "%A"},
      {"%e9", "\xEF\xBF\xBD"},
      {"%C3%A9", "\xC3\xA9"},
      {"%2b%2B", "++"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"%00", std::string(1, '\0')},
  };
  for (const auto& row : rows) EXPECT_EQ(url_decode(row.in), row.out) << row.in;
}

TEST(PhpStringToString, InvalidBytesBecomeReplacementCharacters) {
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xFF
  // escape.
  EXPECT_EQ(php_string_to_string(PhpString::from_latin1("a\xFF" "b")), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(php_string_to_string(PhpString::from_latin1("\xC3\xA9")), "\xC3\xA9");
}

TEST(ParseStrIntoVariable, Table) {
  // Pieces are split at "=" before decoding, so x%3Dy=1 sets "x=y". A decoded name then follows
  // the array key rules: "+5" decodes to " 5" and gives integer 5, while "%2B5" decodes to "+5"
  // and stays text. Only a trailing [] builds a list; a[b] is an ordinary name. When plain and []
  // forms of one name meet, the later replaces the earlier, and pieces with an empty name are
  // dropped.
  testing::expect_dumped_outputs({
      {"echo d(parse_str('a=1&b[]=2&b[]=3&&c', $r)), d($r);",
       "N['a'=>\"1\",'b'=>[0=>\"2\",1=>\"3\",],'c'=>\"\",]"},
      {"parse_str('007=x&%2B5=y&-=z&+5=w', $r); echo d($r);", "['007'=>\"x\",'+5'=>\"y\",'-'=>\"z\",5=>\"w\",]"},
      {"parse_str('-12=a&-0=b&9223372036854775807=c&9223372036854775808=d&-9223372036854775808=e', $r);"
       " echo d($r);",
       "[-12=>\"a\",'-0'=>\"b\",9223372036854775807=>\"c\",'9223372036854775808'=>\"d\","
       "-9223372036854775808=>\"e\",]"},
      {"parse_str('a[b]=1', $r); echo d($r);", "['a[b]'=>\"1\",]"},
      {"parse_str('k=1&k[]=2', $r); echo d($r);", "['k'=>[0=>\"2\",],]"},
      {"parse_str('k[]=2&k=1', $r); echo d($r);", "['k'=>\"1\",]"},
      {"parse_str('x%3Dy=1', $r); echo d($r);", "['x=y'=>\"1\",]"},
      {"parse_str('=1&a=%26', $r); echo d($r);", "['a'=>\"&\",]"},
      // An append key names its entry by a string key, digits included, and
      // a repeated plain key keeps its first position.
      {"parse_str('5[]=a&k=1&j=2&k=3', $r); echo d($r);", "['5'=>[0=>\"a\",],'k'=>\"3\",'j'=>\"2\",]"},
      {"$r = 'old'; parse_str('', $r); echo d($r);", "[]"},
      {"$arr = []; echo d(parse_str('a=1', $arr['k'])), d($arr);", "N[]"},
      {"$n = 'r'; parse_str('a=1', $$n); echo d(isset($r));", "F"},
  });
}

TEST(ParseStrIntoVariable, ResultHonoursTheArraySizeLimit) {
  struct Row {
    const char* query;
    const char* error;
  };
  // The cap of 3 counts entries, not pieces: the last row has six pieces but only the keys a, b
  // and c. The second row shows that the list under k is capped too, though the outer array has
  // one entry.
  const Row rows[] = {
      {"a=1&b=2&c=3&d=4", "array size limit exceeded (4 entries)"},
      {"k[]=1&k[]=2&k[]=3&k[]=4", "array size limit exceeded (4 entries)"},
      {"a=1&a=2&a=3&a=4&b=5&c=6", "no error"},
  };
  for (const auto& row : rows) {
    auto r = run_php(std::string("<?php $r = 'old'; parse_str('") + row.query + "', $r); echo $r;",
                     [](PhpVm& vm) { vm.max_array_size = 3; });
    EXPECT_EQ(error_of(r), row.error) << row.query;
    // A failed call ends the program before echo, so even the old value is not printed. The row
    // that fits does print, hence the condition.
    if (!r.outcome) EXPECT_EQ(r.output, "") << row.query;
  }
}

TEST(ParseStrIntoVariable, PlantedNameReachesACall) {
  // str_rot13 turns 'rpub 1;' into 'echo 1;', so the capture proves that the function name was
  // read from the parsed array and called.
  auto r = run_php("<?php parse_str('f=str_rot13',$o); eval($o['f']('rpub 1;'));");
  ASSERT_TRUE(r.outcome) << error_of(r);
  ASSERT_EQ(r.captures.size(), 1u);
  EXPECT_EQ(r.captures[0], "echo 1;");
}

TEST(Extract, Table) {
  // The first row prints the count 2, then 1 and 4: '1b' is not a valid variable name and 5 is an
  // integer key, so both are skipped and not counted.
  testing::expect_dumped_outputs({
      {"echo extract(array('a' => 1, '1b' => 2, 5 => 3, '_c' => 4)), d($a), d($_c);", "214"},
      {"echo extract('x');", "0"},
      {"$a = 'old'; echo extract(['a' => 'new', '' => 1, 'B' => [2]]), d($a), d($B);",
       "2\"new\"[0=>2,]"},
      {"function f() { extract(['loc' => 1]); return $loc; } echo f(), isset($loc) ? 'leak' : '';",
       "1"},
      // The array is read whole before the first variable is set.
      {"$arr = ['arr' => 'x', 'y' => 'z']; echo extract($arr), d($arr), d($y);", "2\"x\"\"z\""},
  });
}

TEST(StrReplaceArrays, Table) {
  // Terms run in order, each on the previous result: with a to b and then b to c, 'a' ends as "c".
  // Matches are taken from the left without overlap, so 'aa' to 'b' turns 'aaa' into "ba".
  // Integers are handled as text: 12 becomes "one2" and then "onetwo".
  testing::expect_dumped_outputs({
      {"echo str_replace(array('a', 'b'), array('1', '2'), 'ab');", "12"},
      {"echo str_replace(array('a', 'b'), 'x', 'ab');", "x"},
      {"echo str_replace(array('a', 'b'), array('b', 'c'), 'a');", "c"},
      {"echo str_ireplace(array('A'), array('x'), 'aAb');", "xxb"},
      {"echo str_replace(array('A'), array('x'), 'aAb');", "axb"},
      {"echo str_replace(array(''), array('x'), 'ab');", "ab"},
      {"echo d(str_replace(array('a'), array('b'), array('k' => 'a', 7 => 1)));",
       "['k'=>\"b\",7=>\"1\",]"},
      {"echo str_replace('a', array('x'), 'aa');", "xx"},
      {"echo str_replace(['aa'], ['b'], 'aaa'), str_replace(['x'], ['yy'], 'x'), str_replace(['abc'], ['z'], 'ab');",
       "bayyab"},
      {"echo str_ireplace(['HELLO'], ['bye'], 'say HeLLo, hello!');", "say bye, bye!"},
      {"echo d(str_replace([1, 2], ['one', 'two'], [12, [3]]));", "[0=>\"onetwo\",1=>\"Array\",]"},
  });
}

TEST(StrReplaceArrays, CharacterMapReachesEval) {
  auto r = run_php("<?php eval(str_replace(['@','#'],['e','o'],'@ch# 1;'));");
  ASSERT_TRUE(r.outcome) << error_of(r);
  ASSERT_EQ(r.captures.size(), 1u);
  EXPECT_EQ(r.captures[0], "echo 1;");
}

// Each term's result is measured before it is built: one past the string
// size limit is refused with the size it would have had.
TEST(StrReplaceArrays, TermResultsHonourTheStringSizeLimit) {
  auto setup = [](PhpVm& vm) { vm.max_string_size = 1000; };
  // The input of 101 bytes is within the limit; ten bytes for each a would make 1010.
  auto over = run_php("<?php $s = str_replace(['a'], ['xxxxxxxxxx'], str_repeat('a', 101)); echo 'after';",
                      setup);
  EXPECT_EQ(error_of(over), "string size limit exceeded (1010 bytes)");
  EXPECT_EQ(over.output, "");
  // Growth spread over terms is caught at the term that passes the limit.
  auto later = run_php("<?php $s = str_replace(['a', 'b'], ['bb', 'cccc'], str_repeat('a', 200)); echo 'after';",
                       setup);
  // The first term makes 400 bytes, which fits; the second would turn those 400 b's into 1600.
  EXPECT_EQ(error_of(later), "string size limit exceeded (1600 bytes)");
  auto fits = run_php("<?php echo strlen(str_replace(['a'], ['xxxxxxxxxx'], str_repeat('a', 100)));", setup);
  EXPECT_TRUE(fits.outcome) << error_of(fits);
  // A result of exactly the limit is accepted.
  EXPECT_EQ(fits.output, "1000");
}

// A subject array of many results is held to the run's byte budget as a
// whole: the call itself fails (so the error is caught there) and nothing
// is assigned.
TEST(StrReplaceArrays, ArrayResultsHonourTheByteBudget) {
  // Each result has 40,000 bytes, so 500 of them need about 20 million: over the tight 8 MiB
  // budget and under the roomy 64 MiB. array_fill stands outside the try, so the tight run also
  // relies on the 500 subjects not being charged as separate 20,000-byte copies.
  const std::string program =
      "<?php $s = str_repeat('a', 20000); $subjects = array_fill(0, 500, $s);"
      " try { $r = str_replace(['a'], ['bb'], $subjects); } catch (Exception $e) { echo 'caught '; }"
      " echo isset($r) ? count($r) : 'unset';";
  auto tight = run_php(program, [](PhpVm& vm) { vm.memory_limit = 8 << 20; });
  // The outcome is a success even here, because the script catches the error itself.
  EXPECT_TRUE(tight.outcome) << error_of(tight);
  EXPECT_EQ(tight.output, "caught unset");
  auto roomy = run_php(program, [](PhpVm& vm) { vm.memory_limit = 64 << 20; });
  EXPECT_TRUE(roomy.outcome) << error_of(roomy);
  EXPECT_EQ(roomy.output, "500");
}

// Without an array argument the library's str_replace answers.
TEST(StrReplaceArrays, PlainCallsGoToTheLibrary) {
  // The first call prints "bb"; the second has no subject and adds nothing.
  testing::expect_dumped_outputs({
      {"echo str_replace('a', 'b', 'aa'), str_replace('a', 'b');", "bb"},
  });
}

}  // namespace
}  // namespace tarnwick::php_vm::evaluator
