// The number, radix, address, digest, compression, type-test and pattern
// arms of the dispatcher.
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <thread>

#include "php_vm/builtins/registry.hpp"
#include "php_vm/builtins/state.hpp"
#include "value_builders.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;

// Each table row gives a function name, its arguments and the wanted result, and goes through
// check_rows; std::nullopt there stands for a call that is not handled, which differs from a
// handled call that answers false. What a row cannot express is fetched with call and inspected by
// hand, such as raw digest bytes, shared array storage and compressed streams that zlib inflates
// again. The tests of limits change a deadline or caps that outlive the test body, so they put the
// old values back before they end.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// intdiv cuts toward zero, so 7 by -2 and -7 by 2 both give -3, where flooring would give -4.
// Division by zero and kMin by -1, whose quotient 2^63 does not fit in int64_t, are handled and
// answer false. fmod keeps the sign of the dividend: -7 by 3 leaves -1.
TEST(NumberArms, FloatHelpersAndIntdiv) {
  check_rows({
      {"floor", {I(5)}, F(5.0)},
      {"floor", {F(-1.5)}, F(-2.0)},
      {"ceil", {S("1.2abc")}, F(2.0)},
      {"sqrt", {I(16)}, F(4.0)},
      {"floatval", {S("1e3")}, F(1000.0)},
      {"floatval", {N()}, F(0.0)},
      {"log", {F(std::exp(2.0))}, F(2.0)},
      {"log", {I(8), I(2)}, F(3.0)},
      {"fmod", {F(7.5), I(2)}, F(1.5)},
      {"fmod", {I(-7), I(3)}, F(-1.0)},
      {"intdiv", {I(7), I(-2)}, I(-3)},
      {"intdiv", {I(-7), I(2)}, I(-3)},
      {"intdiv", {I(1), I(0)}, B(false)},
      {"intdiv", {I(kMin), I(-1)}, B(false)},
      {"intdiv", {I(kMin), I(1)}, I(kMin)},
      {"intdiv", {I(1)}, std::nullopt},
      {"floor", {}, std::nullopt},
      {"fmod", {I(1)}, std::nullopt},
  });
}

// The number must reach the end of the string: "12abc" fails here, although ceil reads "1.2abc" as
// 1.2. A leading space is allowed, and a boolean counts as numeric while null does not.
TEST(NumberArms, IsNumericFollowsTheStrictView) {
  check_rows({
      {"is_numeric", {S("1e3")}, B(true)},
      {"is_numeric", {S(" 12")}, B(true)},
      {"is_numeric", {S("12abc")}, B(false)},
      {"is_numeric", {S("")}, B(false)},
      {"is_numeric", {I(3)}, B(true)},
      {"is_numeric", {F(0.5)}, B(true)},
      {"is_numeric", {B(true)}, B(true)},
      {"is_numeric", {N()}, B(false)},
      {"is_numeric", {L({})}, B(false)},
  });
}

// Negative integers are written as their unsigned 64-bit pattern, so -1 is sixteen f digits, or in
// octal a 1 and twenty-one 7s. The parsers take the whole string or answer 0: "102" in binary is
// 0, not 2. The sign counts before the range check, so 8000000000000000 overflows to 0 but fits
// with a minus, as kMin. Tabs, spaces and line feeds around the digits are dropped, a vertical tab
// is not. "\xff" "1" is split because the hex escape would otherwise take in the 1.
TEST(NumberArms, RadixConversions) {
  check_rows({
      {"bin2hex", {S("\x01\xab" "z")}, S("01ab7a")},
      {"bin2hex", {S("")}, S("")},
      {"hex2bin", {S("4A6b")}, S("Jk")},
      {"hex2bin", {S("abc")}, B(false)},
      {"hex2bin", {S("zz")}, B(false)},
      {"hex2bin", {S("")}, S("")},
      {"dechex", {I(255)}, S("ff")},
      {"dechex", {I(0)}, S("0")},
      {"dechex", {I(-1)}, S("ffffffffffffffff")},
      {"decbin", {I(5)}, S("101")},
      {"decbin", {I(kMin)}, S("1" + std::string(63, '0'))},
      {"decoct", {I(8)}, S("10")},
      {"decoct", {I(-1)}, S("1777777777777777777777")},
      {"dechex", {S("255abc")}, S("ff")},
      {"hexdec", {S(" ff ")}, I(255)},
      {"hexdec", {S("0xff")}, I(0)},
      {"hexdec", {S("FF")}, I(255)},
      {"hexdec", {S("-ff")}, I(-255)},
      {"hexdec", {S("")}, I(0)},
      {"hexdec", {S("+")}, I(0)},
      {"hexdec", {S("7fffffffffffffff")}, I(std::numeric_limits<int64_t>::max())},
      {"hexdec", {S("8000000000000000")}, I(0)},
      {"hexdec", {S("-8000000000000000")}, I(kMin)},
      {"hexdec", {S("\xff" "1")}, I(0)},
      {"octdec", {S("-17")}, I(-15)},
      {"octdec", {S("8")}, I(0)},
      {"bindec", {S("\t101\n")}, I(5)},
      {"bindec", {S("\v1")}, I(0)},
      {"bindec", {S("102")}, I(0)},
  });
}

TEST(NumberArms, DottedQuads) {
  check_rows({
      {"ip2long", {S("1.2.3.4")}, I(0x01020304)},
      {"ip2long", {S("255.255.255.255")}, I(4294967295)},
      {"ip2long", {S("+1.02.3.4")}, I(0x01020304)},
      {"ip2long", {S("10.0.0.256")}, B(false)},
      {"ip2long", {S("1.2.3")}, B(false)},
      {"ip2long", {S("1.2.3.4.5")}, B(false)},
      {"ip2long", {S("1..3.4")}, B(false)},
      {"ip2long", {S("1.2.3.-4")}, B(false)},
      {"ip2long", {S(" 1.2.3.4")}, B(false)},
      {"ip2long", {S("1.2.3.99999999999999999999")}, B(false)},
      {"long2ip", {I(-1)}, S("255.255.255.255")},
      {"long2ip", {I(0x01020304)}, S("1.2.3.4")},
      {"long2ip", {I(0x100000001)}, S("0.0.0.1")},
  });
}

// hash ignores the case of the algorithm name, answers false for one it does not offer, and reads
// the integer 1 as the text "1". A true flag, or the integer 1, asks for raw bytes instead of hex
// digits. The crypt row expects "$1$" and then the hex digits that md5 gives for the same input,
// whatever the "$6$" in the salt.
TEST(NumberArms, DigestsAndCrypt) {
  const std::string fox = "The quick brown fox jumped over the lazy dog.";
  // The length is pinned first, so an edit to the sentence fails here and not as a puzzling
  // checksum mismatch.
  ASSERT_EQ(fox.size(), 45u);
  check_rows({
      {"crc32", {S(fox)}, I(2191738434)},
      {"crc32", {S("")}, I(0)},
      {"md5", {S("")}, S("d41d8cd98f00b204e9800998ecf8427e")},
      {"md5", {S("abc"), B(true)}, S("\x90\x01\x50\x98\x3c\xd2\x4f\xb0\xd6\x96\x3f\x7d\x28\xe1\x7f\x72")},
      {"md5", {S("abc"), B(false)}, S("900150983cd24fb0d6963f7d28e17f72")},
      {"sha1", {S("abc"), I(1)},
       S("\xa9\x99\x3e\x36\x47\x06\x81\x6a\xba\x3e\x25\x71\x78\x50\xc2\x6c\x9c\xd0\xd8\x9d")},
      {"sha1", {S("abc")}, S("a9993e364706816aba3e25717850c26c9cd0d89d")},
      {"hash", {S("SHA256"), S("")},
       S("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855")},
      {"hash", {S("md5"), I(1)}, S("c4ca4238a0b923820dcc509a6f75849b")},
      {"hash", {S("crc32b"), S("x")}, B(false)},
      {"hash", {S("sha512"), S("x")}, B(false)},
      {"hash", {S("md5")}, std::nullopt},
      {"crypt", {S(""), S("$6$salt")}, S("$1$d41d8cd98f00b204e9800998ecf8427e")},
  });
  // The raw SHA-1 form is 20 bytes, half the length of the hex form; its first two bytes match the
  // a999 that opens the hex row above.
  const auto raw = call("hash", {S("sha1"), S("abc"), B(true)});
  ASSERT_TRUE(raw && raw->is_string());
  EXPECT_EQ(raw->string_value().size(), 20u);
  EXPECT_EQ(raw->string_value().view().substr(0, 2), "\xa9\x99");
}

TEST(NumberArms, TypeTestsReadTheKindOnly) {
  value::PhpObject object;
  object.class_name = "Foo";
  const PhpValue obj = PhpValue::from_object(std::move(object));
  const PhpValue closure = PhpValue::from_closure(value::PhpClosure{});
  struct Kinds {
    PhpValue v;
    const char* truths;  // the names among the tests below that answer true
  };
  const std::vector<std::string> tests = {"is_string", "is_array", "is_bool", "is_null",
                                          "is_object", "is_int",   "is_float", "is_resource"};
  const Kinds kinds[] = {
      {S("1"), "is_string"}, {L({}), "is_array"}, {B(false), "is_bool"}, {N(), "is_null"},
      {obj, "is_object"},    {I(1), "is_int"},    {F(1.0), "is_float"}, {closure, ""},
  };
  for (const auto& k : kinds) {
    // Every value meets all eight tests, so a test that says true for a wrong kind fails as well,
    // for example is_int on the string "1".
    for (const auto& t : tests) {
      const bool want = t == k.truths;
      EXPECT_EQ(form(call(t, {k.v})), form(B(want))) << t << " of " << value::debug_form(k.v);
    }
  }
  // The alias names follow the same rule: is_long looks at the kind, so the string "1" is not a
  // long.
  check_rows({
      {"is_integer", {I(1)}, B(true)},
      {"is_long", {S("1")}, B(false)},
      {"is_double", {F(1.0)}, B(true)},
      {"is_real", {I(1)}, B(false)},
      {"is_null", {}, std::nullopt},
  });
}

// The argument is turned into a string first: 5 passes as "5", while -5 fails on its minus sign.
// One wrong byte fails the whole string, and letters are ASCII only, so the two UTF-8 bytes of a
// small e acute are not alphabetic.
TEST(NumberArms, CtypeOnTheStringForm) {
  check_rows({
      {"ctype_digit", {S("")}, B(false)},
      {"ctype_digit", {S("0123")}, B(true)},
      {"ctype_digit", {S("12a")}, B(false)},
      {"ctype_digit", {I(5)}, B(true)},
      {"ctype_digit", {I(-5)}, B(false)},
      {"ctype_alpha", {S("abcXYZ")}, B(true)},
      {"ctype_alpha", {S("ab1")}, B(false)},
      {"ctype_alpha", {S("\xc3\xa9")}, B(false)},
      {"ctype_alnum", {S("ab12")}, B(true)},
      {"ctype_alnum", {S("ab 12")}, B(false)},
      {"ctype_alnum", {N()}, B(false)},
  });
}

// The argument comes back as it is, an array even with the same storage and not a copy. Further
// arguments are ignored, and with none the answer is null, not an unhandled call.
TEST(NumberArms, SerializeAnswersItsArgument) {
  const PhpValue list = L({I(1)});
  const auto got = call("serialize", {list});
  ASSERT_TRUE(got && got->is_array());
  EXPECT_TRUE(got->array_value().same_storage(list.array_value()));
  check_rows({{"serialize", {}, N()}, {"serialize", {S("x"), S("y")}, S("x")}});
}

// The result is grouped by group, not by match: first the list of whole matches, then one list per
// group. In "aab" the matches are "a" and "ab"; the optional second group takes no part in the
// first, and its empty entry keeps the lists aligned. Without a match each group still gets an
// empty list. A malformed pattern or missing argument answers false.
TEST(NumberArms, PregMatchAllListsEveryGroup) {
  check_rows({
      {"preg_match_all", {S("/(a)(b)?/"), S("aab")},
       L({L({S("a"), S("ab")}), L({S("a"), S("a")}), L({S(""), S("b")})})},
      {"preg_match_all", {S("/x(y)/"), S("abc")}, L({L({}), L({})})},
      {"preg_match_all", {S("/A/i"), S("aAa")}, L({L({S("a"), S("A"), S("a")})})},
      // The dot also matches a line feed; m has no effect.
      {"preg_match_all", {S("/a.b/"), S("a\nb")}, L({L({S("a\nb")})})},
      {"preg_match_all", {S("/^b/m"), S("a\nb")}, L({L({})})},
      // Empty matches: one per position, none right after a match.
      {"preg_match_all", {S("/a*/"), S("baa")}, L({L({S(""), S("aa"), S("")})})},
      // Bytes are stepped over after an empty match; characters with u.
      {"preg_match_all", {S("/x*/"), S("\xc3\xa9")}, L({L({S(""), S(""), S("")})})},
      {"preg_match_all", {S("/x*/u"), S("\xc3\xa9")}, L({L({S(""), S("")})})},
      {"preg_match_all", {S("/[\\x80-\\xff]/"), S("\xe9\xff")}, L({L({S("\xe9"), S("\xff")})})},
      // What the automaton engine cannot run goes to PCRE2.
      {"preg_match_all", {S("/(a)\\1/"), S("aab")}, L({L({S("aa")}), L({S("a")})})},
      {"preg_match_all", {S("/(/"), S("aa")}, B(false)},
      {"preg_match_all", {S("/a/")}, B(false)},
      {"preg_match_all", {}, B(false)},
  });
}

// The literal is split as "\xff" "b" because b is itself a hex digit. A match can outgrow its
// source: two subject bytes come back as four.
TEST(NumberArms, PregMatchAllWorksOnLossyText) {
  // An invalid byte becomes U+FFFD before matching; results hold its bytes.
  check_rows({{"preg_match_all", {S("/.b/"), S("\xff" "b")}, L({L({S("\xef\xbf\xbd" "b")})})}});
}

TEST(NumberArms, PregMatchAllStopsAtThePassedDeadline) {
  // The sleep is far longer than the one nanosecond allowed, so the deadline has surely passed
  // when the call is made.
  set_vm_deadline(VmDeadline::after(std::chrono::nanoseconds(1)));
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(form(call("preg_match_all", {S("/a/"), S("a")})), form(std::nullopt));
  // Too few arguments are answered before the deadline is read.
  EXPECT_EQ(form(call("preg_match_all", {S("/a/")})), form(B(false)));
  // Without this reset, later tests in the process could run against a deadline that has already
  // passed.
  set_vm_deadline(VmDeadline::none());
}

TEST(NumberArms, PregMatchAllRefusesResultsOverTheCaps) {
  auto& state = thread_state();
  // The plain auto makes a copy while state stays a reference, so saved keeps the old caps as the
  // fields are changed.
  const auto saved = state;
  // The array cap does not bind it; the run's budget does, counting every
  // group's list.
  state.max_array_len = 1;
  {
    // Four entries are allowed: "aaa" needs three and passes despite an array cap of 1, "aaaaa"
    // needs five and does not. The refill before each further call keeps one call's use from
    // counting against the next.
    test_support::builtin_calls::EntryBudget budget(4);
    EXPECT_EQ(form(call("preg_match_all", {S("/a/"), S("aaa")})),
              form(L({L({S("a"), S("a"), S("a")})})));
    budget.refill();
    EXPECT_EQ(form(call("preg_match_all", {S("/a/"), S("aaaaa")})), form(std::nullopt));
    // Entries count through every group's list: two matches of two groups
    // are four entries.
    budget.refill();
    EXPECT_EQ(form(call("preg_match_all", {S("/(a)/"), S("aa")})),
              form(L({L({S("a"), S("a")}), L({S("a"), S("a")})})));
    budget.refill();
    // Three matches of two groups make six entries, over the budget of four.
    EXPECT_EQ(form(call("preg_match_all", {S("/(a)/"), S("aaa")})), form(std::nullopt));
    // More groups than the budget holds entries.
    budget.refill();
    // Four groups and the whole match are five lists, too many even for the single empty match.
    EXPECT_EQ(form(call("preg_match_all", {S("/()()()()/"), S("")})), form(std::nullopt));
  }
  state.max_array_len = saved.max_array_len;
  // Many nested groups each holding the whole subject.
  state.max_string_len = 1000;
  // The whole match and 20 groups hold 100 bytes each, 2100 in all: every string fits the cap of
  // 1000 by itself, but their sum does not.
  const std::string nested = "/" + std::string(20, '(') + ".*" + std::string(20, ')') + "/";
  EXPECT_EQ(form(call("preg_match_all", {S(nested), S(std::string(100, 'x'))})), form(std::nullopt));
  state.max_string_len = saved.max_string_len;
}

// The pattern is plain text, so the dot in "a.c" does not match the b of "abc". Both names ignore
// case, and a hit answers 1, not the length of the match.
TEST(NumberArms, EregIsACaseBlindSubstringTest) {
  check_rows({
      {"eregi", {S("ABC"), S("xabcx")}, I(1)},
      {"ereg", {S("ABC"), S("xabcx")}, I(1)},
      {"ereg", {S("a.c"), S("abc")}, B(false)},
      {"ereg", {S(""), S("abc")}, I(1)},
      // Unicode case rules: capital E acute meets small e acute.
      {"ereg", {S("\xc3\x89"), S("caf\xc3\xa9")}, I(1)},
      {"ereg", {S("a")}, std::nullopt},
  });
}

// Inflates a zlib (15), raw (-15) or gzip (31) stream.
std::string inflate_all(std::string_view data, int window_bits) {
  // Zeroed fields matter: zlib reads the allocator pointers during setup, and null ones select its
  // default allocator.
  z_stream z{};
  EXPECT_EQ(inflateInit2(&z, window_bits), Z_OK);
  // The whole output must fit in this 1 MiB, since inflate is called once; larger data would come
  // back as the broken stream text.
  std::string out(1 << 20, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  // With Z_FINISH, only a stream decoded to its end gives Z_STREAM_END, so a cut-off or damaged
  // one is told apart.
  const int rc = inflate(&z, Z_FINISH);
  out.resize(out.size() - z.avail_out);
  inflateEnd(&z);
  return rc == Z_STREAM_END ? out : "<broken stream>";
}

TEST(NumberArms, GzEncodersMakeTheirStreamKinds) {
  std::string data;
  for (int k = 0; k < 2000; ++k) data += "line " + std::to_string(k * 7919 % 1000) + "\n";
  const struct {
    const char* name;
    int window_bits;
  } kinds[] = {{"gzcompress", 15}, {"compress", 15}, {"gzdeflate", -15}, {"gzencode", 31}};
  for (const auto& k : kinds) {
    const auto got = call(k.name, {S(data), I(9)});
    ASSERT_TRUE(got && got->is_string()) << k.name;
    const std::string_view bytes = got->string_value().view();
    EXPECT_LT(bytes.size(), data.size() / 2) << k.name;
    // The window bits accept just one wrapper, so a right payload in the wrong kind of stream
    // fails too.
    EXPECT_EQ(inflate_all(bytes, k.window_bits), data) << k.name;
  }
  // Level 6 whatever the level argument; the gzip header has no name and
  // no time, and says the level is neither fastest nor best.
  const auto zlib = call("gzcompress", {S("abc"), I(1)});
  // The second byte, 9c, marks the default level; a stream made at the requested level 1 would
  // start 78 01.
  EXPECT_EQ(zlib->string_value().view().substr(0, 2), "\x78\x9c");
  const auto gzip = call("gzencode", {S("abc")});
  // The explicit length of 10 is needed because the header contains zero bytes, where a view built
  // from the bare literal would end.
  EXPECT_EQ(gzip->string_value().view().substr(0, 10),
            std::string_view("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10));
  check_rows({{"gzdeflate", {}, std::nullopt}});
}

TEST(NumberArms, SafeDecodersReadTheEncodersBack) {
  const std::string data = "<?php echo 'payload'; ?>" + std::string(300, 'z');
  // The decoders are reached through a registry, while the encoders go through call, so the round
  // trip crosses both paths.
  const BuiltinRegistry registry;
  const struct {
    const char* encoder;
    const char* decoder;
  } pairs[] = {{"gzcompress", "gzuncompress"}, {"gzdeflate", "gzinflate"}, {"gzencode", "gzdecode"}};
  for (const auto& p : pairs) {
    const auto packed = call(p.encoder, {S(data)});
    ASSERT_TRUE(packed) << p.encoder;
    const std::vector<PhpValue> args = {*packed};
    EXPECT_EQ(form(registry.call(p.decoder, args)), form(S(data))) << p.decoder;
  }
}

TEST(NumberArms, LongResultsAreCheckedAgainstTheStringCap) {
  auto& state = thread_state();
  const auto saved = state.max_string_len;
  state.max_string_len = 10;
  // The cap is inclusive: five bytes make ten hex digits and pass, six make twelve and are not
  // handled.
  check_rows({
      {"bin2hex", {S("abcde")}, S("6162636465")},
      {"bin2hex", {S("abcdef")}, std::nullopt},
  });
  // A stream that cannot fit answers not handled; one that fits is made.
  std::string noise;
  // The step 37 is odd, so all 64 byte values differ and deflate finds no repeats with which to
  // squeeze them into ten bytes.
  for (int k = 0; k < 64; ++k) noise += static_cast<char>(k * 37 + 11);
  EXPECT_EQ(form(call("gzdeflate", {S(noise)})), form(std::nullopt));
  state.max_string_len = 11;
  EXPECT_TRUE(call("gzcompress", {S("")}).has_value());
  state.max_string_len = saved;
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
