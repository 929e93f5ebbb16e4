// Layered droppers: eval of decoded layers, create_function with and
// without a body break-out, the write capture and the unresolved-call
// trace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "php_vm/debug_writer.hpp"
#include "run_util.hpp"
#include "support/hostile_php.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using tarnwick::test_support::base64;

// The -15 follows zlib's window-bits convention, where a negative value means raw DEFLATE with no
// header or checksum, the form gzinflate reads.
std::string raw_deflate(std::string_view in) {
  return tarnwick::test_support::deflate_bytes(in, -15);
}

using testing::capture_stderr;
using testing::run_php;

TEST(DynamicCode, TwoLayerDropperLeavesBothLayersInOrder) {
  const std::string inner = "eval(base64_decode('" + base64("echo \"pwned\";") + "'));";
  auto r = run_php("<?php eval(gzinflate(base64_decode('" + base64(raw_deflate(inner)) + "')));");
  ASSERT_TRUE(r.outcome) << r.outcome.error().message();
  EXPECT_EQ(r.output, "pwned");
  // Eval records its code before running it, so the outer layer comes first and the code it
  // decodes second. The second is 13 bytes long, so eval captures do not share the 20-byte minimum
  // of file writes.
  ASSERT_EQ(r.captures.size(), 2u);
  EXPECT_EQ(r.captures[0], inner);
  EXPECT_EQ(r.captures[1], "echo \"pwned\";");
}

TEST(DynamicCode, BinaryAndMultiByteLayersPassByteForByte) {
  // Compressed bytes that happen to be valid multi-byte UTF-8 still inflate.
  const std::string text = "echo 'caf\xC3\xA9';";
  auto r = run_php("<?php eval(gzinflate(base64_decode('" + base64(raw_deflate(text)) + "')));");
  ASSERT_TRUE(r.outcome);
  EXPECT_EQ(r.output, "caf\xC3\xA9");
  auto s = run_php("<?php echo stripslashes(\"\\xC3\\xA9\");");
  EXPECT_EQ(s.output, "\xC3\xA9");
}

TEST(DynamicCode, SafeFunctionsGetTheRunsByteBudgetAsOutputCap) {
  // 50,000 equal bytes deflate to a tiny literal, so the inflated size is what meets the budget.
  // At 40,000 bytes gzinflate returns false and the run goes on to echo 'refused' rather than
  // ending with an error.
  const std::string program =
      "<?php $x = gzinflate(base64_decode('" + base64(raw_deflate(std::string(50'000, 'a'))) +
      "')); echo $x === false ? 'refused' : strlen($x);";
  EXPECT_EQ(run_php(program).output, "50000");
  EXPECT_EQ(run_php(program, [](PhpVm& vm) { vm.memory_limit = 40'000; }).output, "refused");
}

TEST(DynamicCode, CreateFunctionNormalForm) {
  auto r = run_php("<?php $f = create_function('$a, &$b', 'return $a . $b . \"!\";'); echo $f('x', 'y'),"
                   " $f === \"\\0lambda_1\" ? 'named' : 'other';");
  ASSERT_TRUE(r.outcome);
  EXPECT_EQ(r.output, "xy!named");
  // This body is 21 bytes, just over the 20 needed for the normal form to be recorded.
  ASSERT_EQ(r.bodies.size(), 1u);
  EXPECT_EQ(r.bodies[0], "return $a . $b . \"!\";");
  auto short_body = run_php("<?php create_function('$a', 'return $a;');");
  EXPECT_TRUE(short_body.bodies.empty());  // under 20 bytes
}

TEST(DynamicCode, CreateFunctionBreakOutRunsAtOnce) {
  auto r = run_php("<?php $p = 'ZWNobyAxOw=='; $n = create_function('', '}eval(base64_decode($p));//');"
                   " echo '|', bin2hex($n);");
  ASSERT_TRUE(r.outcome);
  // The 1 stands before the bar because the text between } and // runs during create_function
  // itself, reading $p from the caller. The hex is a NUL byte followed by lambda_1, so a name is
  // still returned.
  EXPECT_EQ(r.output, "1|006c616d6264615f31");
  ASSERT_EQ(r.bodies.size(), 1u);
  EXPECT_EQ(r.bodies[0], "eval(base64_decode($p));");
  ASSERT_EQ(r.captures.size(), 1u);
  EXPECT_EQ(r.captures[0], "echo 1;");

  struct Case {
    const char* code;
    const char* body;  // the capture, or null for none
  };
  // Leading braces, semicolons and spaces and the trailing comment are trimmed before the length
  // is measured. In the last two rows the position counts from zero: after 19 digits ";}" starts
  // at byte 19 and is ignored, after 18 it starts at byte 18 and splits the text.
  const Case cases[] = {
      {"}echo 12345;//", "echo 12345;"},
      {"};;  echo 1234;  //  ", "echo 1234;"},  // 10 bytes: kept
      {"}echo 123;//", nullptr},                       // 9 bytes: not
      // ";}" starting at byte 19 is outside the window: the normal form,
      // which keeps the whole code text.
      {"0123456789012345678;}echo 1234;", "0123456789012345678;}echo 1234;"},
      {"012345678901234567;}echo 1234;", "echo 1234;"},
  };
  for (const auto& c : cases) {
    auto run = run_php(std::string("<?php create_function('', '") + c.code + "');");
    if (c.body == nullptr) {
      EXPECT_TRUE(run.bodies.empty()) << c.code;
    } else {
      ASSERT_EQ(run.bodies.size(), 1u) << c.code;
      EXPECT_EQ(run.bodies[0], c.body) << c.code;
    }
  }
}

TEST(DynamicCode, FileWritesOfTwentyBytesAreCaptured) {
  // $h is undefined, yet the data is still recorded. The first write has 19 bytes and leaves no
  // capture, the second has exactly 20.
  auto r = run_php("<?php fwrite($h, '0123456789012345678'); fputs($h, '01234567890123456789');"
                   " file_put_contents('/x', str_repeat('a', 25));");
  ASSERT_TRUE(r.outcome);
  ASSERT_EQ(r.captures.size(), 2u);
  EXPECT_EQ(r.captures[0], "01234567890123456789");
  EXPECT_EQ(r.captures[1], std::string(25, 'a'));
}

TEST(DynamicCode, UnresolvedCallTraceWithVmDebug) {
  set_vm_debug(false);
  EXPECT_EQ(capture_stderr([] { (void)run_php("<?php f();"); }), "");
  set_vm_debug(true);
  EXPECT_EQ(capture_stderr([] { (void)run_php("<?php f();"); }), "DBG unresolved_fn: \"f\" args=0 []\n");
  const std::string long_arg(61, 'x');
  // The count covers the three arguments, but the list shows just the two strings. A 61-byte
  // string is cut to 60 with its full length appended, and the newline is printed escaped.
  EXPECT_EQ(capture_stderr([&] { (void)run_php("<?php Nope('" + long_arg + "', \"a\\nb\", 3);"); }),
            "DBG unresolved_fn: \"Nope\" args=3 [\"" + std::string(60, 'x') + "...(61b)\", \"a\\nb\"]\n");
  // The switch outlives a single run, so it is turned off again for the tests that follow.
  set_vm_debug(false);
}

}  // namespace
}  // namespace tarnwick::php_vm::evaluator
