// Programs shaped like the decoders of droppers, run by the interpreter and
// by the PHP command-line interpreter: both must print the same bytes.
// Large pieces, byte-exact codecs, binary regex subjects, digest bytes,
// escape decoders, digit-string keys, loop levels through switch, operator
// precedence and string interpolation. Skipped when php8.2 is not installed.
#include <gtest/gtest.h>

#include <string>

#include "run_util.hpp"
#include "support/php_oracle.hpp"

namespace tarnwick::php_vm {
namespace {

// What a program echoes on an instance with the limits the deobfuscation
// pool gives a job.
std::string vm_output(const std::string& program) {
  // The hook runs after the PhpVm is built and before execute, so the default-constructed VmLimits
  // apply from the first statement. Each call has its own PhpVm, and the table depends on that:
  // every program made by with_keys declares keys() again, and functions or variables of one case
  // must not reach the next.
  auto r = evaluator::testing::run_php(program, [](PhpVm& vm) { vm.set_limits(VmLimits{}); });
  // A failed run gives only the error text and drops what was echoed before the error. The
  // comparison then fails with the reason in view instead of with a shortened output.
  if (!r.outcome) return "error: " + r.outcome.error().message();
  return r.output;
}

// Both settings shape the compared bytes. With precision=-1 PHP prints a float with the fewest
// digits that read back as the same value, and error_reporting=0 keeps warnings and notices out of
// the output, where the interpreter would have to match their wording.
std::string php_output(const std::string& program) {
  return test_support::php_oracle_output(program, "-d precision=-1 -d error_reporting=0");
}

// Prints each key with its type, then the value, of a flat array.
constexpr const char* kDumpKeys =
    "function keys($a) { $o = ''; foreach ($a as $k => $v) $o .= gettype($k)[0] . $k . '=' . $v . ';'; "
    "return $o; } ";

struct Case {
  const char* what;
  // Owned text, not a pointer: with_keys returns a temporary string, and a const char* into it
  // would dangle as soon as the table is built.
  std::string program;
};

// The body goes behind the opening tag and the declaration of keys(), so it must be plain PHP
// without a tag of its own and must not declare keys() again. The type letter matters because echo
// prints the integer 5 and the string '5' alike: for '5=a&x=b&07=c' parse_str must give
// i5=a;sx=b;s07=c; since '07' is no canonical integer.
std::string with_keys(const std::string& body) { return std::string("<?php ") + kDumpKeys + body; }

// Backslashes are doubled so that PHP or PCRE, not C++, reads the escape; \\x00 thus stays four
// characters here and cannot end the literal early. Sizes are chosen to land just over a round
// count: 10000 times 'a,' and a final 'z' explode into 10001 pieces, the last at index 10000. In
// the "continue 2" case the first pass sets $s to 2 and goes on with the while loop, the second
// leaves it through break 2, so 22 is printed and 'no' is never reached.
const Case kCases[] = {
    // producers above the array cap
    {"explode, 10001 pieces",
     "<?php $p = explode(',', str_repeat('a,', 10000) . 'z'); echo count($p), $p[10000];"},
    {"str_split, 10001 pieces", "<?php $p = str_split(str_repeat('ab', 10001), 2); echo count($p);"},
    {"array_merge and array_replace past the cap",
     "<?php $a = explode(',', str_repeat('x,', 6000)); $b = explode(',', str_repeat('y,', 6000));"
     " echo count(array_merge($a, $b)), ' ', count(array_replace($a, $b)), ' ',"
     " count(array_merge_recursive($a, $b));"},
    {"preg_split, 10001 pieces", "<?php echo count(preg_split('/,/', str_repeat('a,', 10000) . 'z'));"},
    {"preg_match_all, 10001 matches", "<?php echo preg_match_all('/a/', str_repeat('a', 10001), $m), count($m[0]);"},
    {"unpack, 10001 entries", "<?php $u = unpack('C*', str_repeat('a', 10001)); echo count($u), $u[10001];"},
    // delegated codecs give PHP's bytes
    {"base64_encode of UTF-8 bytes", "<?php echo base64_encode(\"\\xc3\\xa9\"), base64_encode(\"\\xff\\x00a\");"},
    {"base64_decode to binary", "<?php echo bin2hex(base64_decode('w6n/AA=='));"},
    {"gzinflate of gzdeflate", "<?php echo bin2hex(gzinflate(gzdeflate(\"\\xc3\\xa9\\xff\")));"},
    {"stripslashes of bytes", "<?php echo bin2hex(stripslashes(\"\\\\\\xc3\\xa9\\\\'\"));"},
    // regex subjects stay bytes
    {"binary subject capture", "<?php preg_match('/\\xff(.)/', \"a\\xff\\x80b\", $m); echo bin2hex($m[1]);"},
    {"backreference", "<?php echo preg_match('/(ab)\\1/', 'xababy', $m), $m[1], preg_match('/(a)\\1/', 'ab', $m);"},
    {"lookahead and lookbehind",
     "<?php echo preg_match('/a(?=b)/', 'ab', $m), preg_match('/(?<!x)y/', 'xy', $m), preg_match('/(?<=x)y/', 'xy', $m);"},
    {"named group", "<?php preg_match('/(?<k>\\d+)-(?P<v>\\w+)/', 'id 42-abc', $m); echo $m['k'], $m['v'], count($m);"},
    {"preg_replace on binary", "<?php echo bin2hex(preg_replace('/[\\x80-\\xff]/', '.', \"a\\xe9b\\xc3\"));"},
    {"preg_split on binary", "<?php echo implode('|', array_map('bin2hex', preg_split('/\\xff/', \"a\\xffb\\xff\\xc3\")));"},
    {"preg_match_all on binary", "<?php echo preg_match_all('/[\\x80-\\xff]/', \"\\xe9\\xc3\\xa9a\", $m), bin2hex(implode($m[0]));"},
    {"u modifier counts characters", "<?php echo preg_match_all('/./u', \"\\xc3\\xa9a\", $m), preg_match_all('/./', \"\\xc3\\xa9a\", $m);"},
    // raw digests
    {"md5 and sha1 raw", "<?php echo bin2hex(md5('key', true)), ' ', strlen(sha1('key', true)), ' ', md5('key', false);"},
    // one definition per function
    {"stripcslashes octal", "<?php echo bin2hex(stripcslashes('\\101\\1\\377\\x41\\n\\q'));"},
    {"html_entity_decode numeric", "<?php echo html_entity_decode('&#101;&#x41;&#X42;&amp;&lt;x');"},
    {"rawurldecode keeps plus", "<?php echo rawurldecode('a+b%41%2b'), ' ', urldecode('a+b%41');"},
    // digit-string keys
    {"array_flip hex table",
     "<?php $t = array_flip(str_split('0123456789abcdef')); $s = ''; foreach (str_split('4869', 2) as $h)"
     " $s .= chr($t[$h[0]] * 16 + $t[$h[1]]); echo $s;"},
    {"array_flip keys", with_keys("echo keys(array_flip(['a' => '5', 'b' => '05', 'c' => '-3', 'd' => '1.5']));")},
    {"array_combine keys", with_keys("echo keys(array_combine(['7', 'x', '-0', '9'], [1, 2, 3, 4]));")},
    {"array_fill_keys keys", with_keys("echo keys(array_fill_keys(['3', '03', 'z'], 1));")},
    {"array_count_values keys", with_keys("echo keys(array_count_values(['3', '3', 'a', 3]));")},
    {"parse_str keys", with_keys("parse_str('5=a&x=b&07=c', $o); echo keys($o);")},
    {"unserialize keys", with_keys("$u = unserialize('a:2:{s:1:\"5\";s:1:\"x\";s:2:\"05\";s:1:\"y\";}'); echo keys($u), $u[5];")},
    // switch counts as a loop level
    {"continue 2 out of a switch",
     "<?php $s = 1; $n = 0; while (true) { $n++; switch ($s) { case 1: $s = 2; continue 2; case 2: break 2; } echo 'no'; } echo $n, $s;"},
    {"continue inside a switch", "<?php foreach ([1, 2, 3] as $i) { switch ($i) { case 2: continue 2; } echo $i; }"},
    // operators
    {"power is right-associative", "<?php echo 2 ** 3 ** 2, ' ', -2 ** 2, ' ', (-2) ** 2, ' ', 2 ** -1;"},
    {"logical keywords give booleans", "<?php $x = (5 and 0); echo json_encode([2 and 3, 0 or 0, 1 xor 1, 2 && 3, 0 || 7, $x]);"},
    {"null key is the empty key", with_keys("$a = []; $a[null] = 'v'; $a[] = 'w'; echo keys($a), $a[''];")},
    {"unset of an element", with_keys("$a = ['x', 'y', 'z']; unset($a[0]); unset($a[5]); echo keys($a), count($a);")},
    {"increment of an element", with_keys("$a = [3, 4]; $i = 1; $a[$i]++; $a[0]--; ++$a[$i]; echo keys($a);")},
    {"variable variables three levels", "<?php $a = 'b'; $b = 'c'; $c = 'd'; echo $$$a, ' ', $$a;"},
    // interpolation and heredoc
    {"element access in double quotes",
     "<?php $x = ['p', 'q', 'key' => 'K']; $y = 'abc'; echo \"$x[0]-$x[1]-$x[key]-$y[2]-{$x['key']}\";"},
    {"heredoc with escapes and variables",
     "<?php $n = 'W'; $a = ['k' => 'V']; echo <<<EOT\nHi $n\\t{$a['k']}\\x41 $a[k]\nEOT;\n echo '|';"},
    {"heredoc with spaces after the opener", "<?php $v = 'z'; echo <<< EOT\n a$v\n EOT;\n echo '|';"},
    {"quoted heredoc label and nowdoc", "<?php $v = 'z'; echo <<<\"Q\"\n$v\\n\nQ;\n echo <<<'N'\n$v\\n\nN;\n"},
    {"heredoc-wrapped rot13 payload",
     "<?php $p = <<<EOT\nrpub 'cnlybnq';\nEOT;\n eval(str_rot13($p));"},
};

// The table holds no expected outputs; PHP supplies them while the test runs. A new case therefore
// needs only a label and a program, but its output must be the same on every run, because the two
// sides execute it separately.
TEST(PayloadDifferential, ProgramsPrintWhatPhpPrints) {
  // GTEST_SKIP returns from the test body, so the loop is not entered and the result is reported
  // as skipped, not as passed.
  if (!test_support::php_oracle_available()) GTEST_SKIP() << "php8.2 is not installed";
  for (const auto& c : kCases) {
    // EXPECT, not ASSERT, lets the remaining cases run after a mismatch. The program is printed
    // with the label so that it can be run by hand.
    EXPECT_EQ(vm_output(c.program), php_output(c.program)) << c.what << "\n" << c.program;
  }
}

}  // namespace
}  // namespace tarnwick::php_vm
