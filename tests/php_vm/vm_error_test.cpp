// The interpreter's error kinds and the debug-form writer they print with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "php_vm/debug_writer.hpp"
#include "php_vm/vm_error.hpp"

namespace tarnwick::php_vm {
namespace {

// Each row pairs a factory with the kind and the two texts it must give. The message names units
// and leaves a payload text raw, while the debug form drops units and escapes quotes and newlines.
// Kinds without a payload print their bare name, with no parentheses.
TEST(VmError, MessagesAndDebugForms) {
  struct Case {
    VmError error;
    VmErrorKind kind;
    std::string message;
    std::string debug;
  };
  const Case cases[] = {
      {VmError::instruction_limit(5'000'000), VmErrorKind::InstructionLimit,
       "instruction limit exceeded (5000000)", "InstructionLimit(5000000)"},
      {VmError::instruction_limit(UINT64_MAX), VmErrorKind::InstructionLimit,
       "instruction limit exceeded (18446744073709551615)",
       "InstructionLimit(18446744073709551615)"},
      {VmError::eval_depth_limit(20), VmErrorKind::EvalDepthLimit,
       "eval depth limit exceeded (20)", "EvalDepthLimit(20)"},
      {VmError::string_size_limit(2'097'153), VmErrorKind::StringSizeLimit,
       "string size limit exceeded (2097153 bytes)", "StringSizeLimit(2097153)"},
      {VmError::array_size_limit(10'001), VmErrorKind::ArraySizeLimit,
       "array size limit exceeded (10001 entries)", "ArraySizeLimit(10001)"},
      {VmError::memory_limit(1'048'576), VmErrorKind::MemoryLimit,
       "memory limit exceeded (1048576 bytes)", "MemoryLimit(1048576)"},
      {VmError::parse_error(""), VmErrorKind::ParseError, "parse error: ", "ParseError(\"\")"},
      {VmError::parse_error("unexpected token: Semicolon"), VmErrorKind::ParseError,
       "parse error: unexpected token: Semicolon", "ParseError(\"unexpected token: Semicolon\")"},
      {VmError::runtime_error("say \"hi\"\n"), VmErrorKind::RuntimeError,
       "runtime error: say \"hi\"\n", "RuntimeError(\"say \\\"hi\\\"\\n\")"},
      {VmError::type_error("int given"), VmErrorKind::TypeError, "type error: int given",
       "TypeError(\"int given\")"},
      {VmError::division_by_zero(), VmErrorKind::DivisionByZero, "division by zero",
       "DivisionByZero"},
      {VmError::timeout(), VmErrorKind::Timeout, "wall-clock timeout exceeded", "Timeout"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.kind(), c.kind) << c.message;
    EXPECT_EQ(c.error.message(), c.message);
    EXPECT_EQ(c.error.debug_form(), c.debug);
  }
}

TEST(VmError, EqualityComparesKindAndPayload) {
  EXPECT_EQ(VmError::memory_limit(5), VmError::memory_limit(5));
  EXPECT_NE(VmError::memory_limit(5), VmError::memory_limit(6));
  // Both sides carry the payload 5, so the kind alone must tell them apart.
  EXPECT_NE(VmError::memory_limit(5), VmError::string_size_limit(5));
  EXPECT_NE(VmError::parse_error("a"), VmError::runtime_error("a"));
}

TEST(VmError, AHugeTextIsCutInTheDebugFormButNotInTheMessage) {
  const VmError e = VmError::runtime_error(std::string(10'000, 'x'));
  // The prefix "runtime error: " takes 15 bytes, which makes the message 10,015 bytes long.
  EXPECT_EQ(e.message().size(), 15u + 10'000u);
  const std::string debug = e.debug_form();
  // The cap counts the kept text, and the three dots come on top of it.
  EXPECT_EQ(debug.size(), DebugWriter::kMessageCap + 3);
  EXPECT_EQ(debug.substr(0, 15), "RuntimeError(\"x");
  // The cut falls inside the payload, so the closing quote and parenthesis are lost with the rest.
  EXPECT_EQ(debug.substr(debug.size() - 4), "x...");
}

// Rows sit on both sides of each change of form: 0.0001 is plain but 0.00009 becomes 9e-5, and
// 9999999999999998.0 is plain but 1e16 is not.
TEST(DebugFloat, ShortestFormPlainOrExponent) {
  struct Case {
    double value;
    std::string text;
  };
  const Case cases[] = {
      {1.0, "1.0"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {1.5, "1.5"},
      {0.1, "0.1"},
      {0.0001, "0.0001"},
      {0.00009, "9e-5"},
      {1.5e-5, "1.5e-5"},
      {1e15, "1000000000000000.0"},
      {9999999999999998.0, "9999999999999998.0"},
      {1e16, "1e16"},
      {-2.5e20, "-2.5e20"},
      {1e100, "1e100"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::nan(""), "NaN"},
  };
  // Comparing text lets the table check -0.0, which equals 0.0 as a number, and NaN, which equals
  // nothing.
  for (const auto& c : cases) EXPECT_EQ(format_debug_float(c.value), c.text) << c.text;
}

TEST(DebugWriter, StopsAtTheCapAndMarksTheCut) {
  DebugWriter exact(10);
  exact.raw("12345");
  exact.raw("67890");
  // Reaching the cap exactly, 5 + 5 = 10 bytes, is not a cut, so the writer is not full and adds
  // no dots.
  EXPECT_FALSE(exact.full());
  EXPECT_EQ(std::move(exact).finish(), "1234567890");

  DebugWriter over(10);
  over.raw("123456789");
  // The list would read [1, 2], but 9 of the 10 bytes are used, so its bracket alone fits.
  over.bytes("\x01\x02");
  EXPECT_TRUE(over.full());
  over.raw("never shown");
  EXPECT_EQ(std::move(over).finish(), "123456789[...");

  // A cut never splits a UTF-8 sequence: the 2-byte e-acute does not fit.
  DebugWriter utf8(4);
  utf8.raw("abc\xC3\xA9");
  EXPECT_EQ(std::move(utf8).finish(), "abc...");
}

TEST(DebugWriter, PayloadForms) {
  DebugWriter w(1000);
  w.bytes("hi");
  w.raw(" ");
  w.bytes("");
  w.raw(" ");
  // The length is given because the zero byte would end a C string, and the literal is split so
  // that the hex escape does not take the a as a digit.
  w.bytes(std::string_view("\xFF\x00" "a", 3));
  w.raw(" ");
  w.text("a\"b\\\t\r\n\x01");
  w.raw(" ");
  // This value has no positive counterpart in 64 bits, so printing it by negating first would
  // overflow.
  w.integer(INT64_MIN);
  w.raw(" ");
  w.flag(false);
  EXPECT_EQ(w.str(),
            "[104, 105] [] [255, 0, 97] \"a\\\"b\\\\\\t\\r\\n\\u{1}\" -9223372036854775808 false");
}

}  // namespace
}  // namespace tarnwick::php_vm
