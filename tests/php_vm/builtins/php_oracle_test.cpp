// Differential check against the PHP command-line interpreter, on inputs
// where this library means to give PHP's answers: single-item pack and
// unpack, chr, ord, hex text, radix output of non-negative values, digests,
// gzcompress bytes, dotted quads, sprintf's integer and string conversions
// with padding, and round away from ties. Skipped when php is not
// installed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "value_builders.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;

// Gathers calls, runs them all in one PHP process and compares each printed line with what
// call_direct answers for the same name and arguments. Both sides turn values into text, so canon
// here and the PHP function of that name in kPrelude must change together. A test fills its Oracle
// through add and calls check last; line k of the output belongs to case k, so a case must print
// exactly one line. Strings and floats travel as hex, which keeps line breaks and quotes out of
// both the script and its output.
std::string hex(std::string_view s) {
  static const char* d = "0123456789abcdef";
  std::string out;
  for (const char c : s) {
    // Without the cast a signed char such as 0xE9 would be negative and index before the table.
    out += d[static_cast<uint8_t>(c) >> 4];
    out += d[static_cast<uint8_t>(c) & 15];
  }
  return out;
}

std::string float_bits(double f) {
  uint64_t bits;
  // Comparing bits and not decimal text keeps 0.0 apart from -0.0 and shows a difference in the
  // last place. 1.0 becomes 3ff0000000000000, the big-endian order that PHP's pack('E') gives.
  std::memcpy(&bits, &f, 8);
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(bits));
  return buf;
}

// One canonical line per value; the PHP side prints the same form.
std::string canon(const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::Null: return "N";
    case PhpValue::Kind::Bool: return v.bool_value() ? "T" : "F";
    case PhpValue::Kind::Int: return "i" + std::to_string(v.int_value());
    case PhpValue::Kind::Float: return "f" + float_bits(v.float_value());
    case PhpValue::Kind::String: return "s" + hex(v.string_value().view());
    case PhpValue::Kind::Array: {
      std::string out = "[";
      for (const auto item : v.array_value().map()) {
        // The type letter keeps the integer key 1 apart from a text key. Entries are written in
        // map order, so a different order counts as a difference; a single 65 under key 1 reads
        // [i1=>i65,].
        out += item.key.is_int() ? "i" + std::to_string(item.key.int_value())
                                 : "s" + hex(item.key.string_value().view());
        out += "=>" + canon(item.value) + ",";
      }
      return out + "]";
    }
    // The PHP side has no such form, so a value of another kind shows up as a mismatch.
    default: return "?";
  }
}

// Besides canon, the prelude defines f, which rebuilds a float argument from its bits so that no
// decimal rounding comes between the two sides.
constexpr const char* kPrelude = R"php(<?php
function canon($v) {
  if (is_array($v)) {
    $o = '[';
    foreach ($v as $k => $x) $o .= (is_int($k) ? "i$k" : 's' . bin2hex($k)) . '=>' . canon($x) . ',';
    return $o . ']';
  }
  if (is_int($v)) return "i$v";
  if (is_float($v)) return 'f' . bin2hex(pack('E', $v));
  if (is_bool($v)) return $v ? 'T' : 'F';
  if (is_null($v)) return 'N';
  return 's' . bin2hex($v);
}
function f($h) { return unpack('E', hex2bin($h))[1]; }
)php";

// A PHP expression for an argument value.
std::string php_literal(const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::Int:
      // The smallest integer has no literal of its own.
      return v.int_value() == INT64_MIN ? "PHP_INT_MIN" : std::to_string(v.int_value());
    case PhpValue::Kind::Float: return "f('" + float_bits(v.float_value()) + "')";
    // Hex digits need no escaping inside the quotes, whatever bytes the argument holds.
    case PhpValue::Kind::String: return "hex2bin('" + hex(v.string_value().view()) + "')";
    case PhpValue::Kind::Bool: return v.bool_value() ? "true" : "false";
    // Arrays also end up here and would reach PHP as null, so cases must pass scalar arguments.
    default: return "null";
  }
}

struct Case {
  std::string name;
  std::vector<PhpValue> args;
};

// Cases wait here until check, so PHP starts once for the whole list and not once per call.
class Oracle {
 public:
  void add(std::string name, std::vector<PhpValue> args) {
    cases_.push_back({std::move(name), std::move(args)});
  }

  void check() {
    // Tests of this file may run at once in separate processes: each gets
    // files of its own.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string stem = ::testing::TempDir() + "/oracle_" + info->name() + "_" +
                             std::to_string(::getpid());
    const std::string script = stem + ".php";
    const std::string output = stem + ".out";
    {
      // The enclosing block closes the stream, which writes out the buffered script before PHP
      // opens it.
      std::ofstream out(script);
      out << kPrelude;
      for (const auto& c : cases_) {
        // The @ silences warnings, which PHP may print to standard output, where they would shift
        // the later lines against their cases.
        out << "echo canon(@" << c.name << "(";
        for (size_t k = 0; k < c.args.size(); ++k) out << (k ? ", " : "") << php_literal(c.args[k]);
        out << ")), \"\\n\";\n";
      }
    }
    // With -n PHP reads no php.ini, so local settings do not alter the answers.
    const std::string cmd = "php -n " + script + " > " + output + " 2>/dev/null";
    // A fatal error in one case makes PHP exit with a nonzero status and ends the comparison for
    // all of them. The return from here leaves the script in place to be looked at.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(output);
    std::string line;
    size_t k = 0;
    // k lives outside the loop so that the check after it can tell when the output ended early.
    for (; k < cases_.size() && std::getline(in, line); ++k) {
      const auto& c = cases_[k];
      const auto ours = call_direct(c.name, c.args);
      std::string shown = c.name + "(";
      for (size_t a = 0; a < c.args.size(); ++a) shown += (a ? ", " : "") + value::debug_form(c.args[a]);
      // No PHP line can equal "<not handled>", so a call that the library declines is a failure
      // here.
      EXPECT_EQ(ours ? canon(*ours) : "<not handled>", line) << shown << ")";
    }
    EXPECT_EQ(k, cases_.size()) << "php printed fewer lines than cases";
    std::remove(script.c_str());
    std::remove(output.c_str());
  }

 private:
  std::vector<Case> cases_;
};

bool php_available() { return std::system("php -v > /dev/null 2>&1") == 0; }

class PhpOracle : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running at all.
    if (!php_available()) GTEST_SKIP() << "php is not installed";
  }
  std::string random_bytes(size_t n) {
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(rng_() & 0xFF);
    return s;
  }
  std::string random_hex(size_t n) {
    static const char* d = "0123456789abcdefABCDEF";
    std::string s(n, '0');
    // The table has 22 characters, ten digits and both cases of a to f, so the modulus must change
    // with it.
    for (auto& c : s) c = d[rng_() % 22];
    return s;
  }
  int64_t random_int() {
    // The four ranges put values around zero, on both sides of 16 bits (65535) and of 32 bits
    // (4294967295), and over all 64 bits, so the narrower pack codes also have to drop high bytes.
    switch (rng_() % 4) {
      // The cast comes before the subtraction; in unsigned arithmetic a small remainder minus 150
      // would wrap.
      case 0: return static_cast<int64_t>(rng_() % 300) - 150;
      case 1: return static_cast<int64_t>(rng_() % 70000);
      case 2: return static_cast<int64_t>(rng_() % 5000000000ULL);
      default: return static_cast<int64_t>(rng_());
    }
  }
  // The fixed seed repeats the same cases in every run. GoogleTest builds a new fixture for each
  // test, so no test's inputs depend on which others ran.
  std::mt19937_64 rng_{20261226};
  Oracle oracle_;
};

TEST_F(PhpOracle, SingleItemPack) {
  for (int k = 0; k < 60; ++k) {
    const std::string text = random_bytes(rng_() % 12);
    // A plain code, a star and a count from 0 to 15 take turns; as the text has at most 11 bytes,
    // the counts both cut and pad.
    const std::string count = k % 3 == 0 ? "" : k % 3 == 1 ? "*" : std::to_string(rng_() % 16);
    oracle_.add("pack", {S("a" + count), S(text)});
    oracle_.add("pack", {S("A" + count), S(text)});
    const std::string h = random_hex(rng_() % 14);
    // The + 1 lets the count reach the full length and avoids a modulus of zero when h is empty.
    const std::string hcount = k % 2 == 0 ? "*" : std::to_string(rng_() % (h.size() + 1));
    oracle_.add("pack", {S("H" + hcount), S(h)});
    oracle_.add("pack", {S("h" + hcount), S(h)});
    for (const char* code : {"c", "C", "n", "v", "N", "V"}) {
      oracle_.add("pack", {S(code), I(random_int())});
      oracle_.add("pack", {S(std::string(code) + "3"), I(random_int()), I(random_int()), I(random_int())});
      oracle_.add("pack", {S(std::string(code) + "*"), I(random_int()), I(random_int())});
    }
  }
  oracle_.check();
}

TEST_F(PhpOracle, SingleItemUnpack) {
  for (int k = 0; k < 60; ++k) {
    const std::string data = random_bytes(1 + rng_() % 16);
    const size_t n = data.size();
    // PHP's A also strips tab, line feed, vertical tab, form feed and
    // carriage return; this library strips only spaces and NULs.
    std::string no_controls = data;
    for (auto& c : no_controls) {
      // The range from tab to carriage return is exactly those five characters, and w is never
      // stripped.
      if (c >= '\t' && c <= '\r') c = 'w';
    }
    for (const char* code : {"a", "A", "h", "H"}) {
      const std::string& d = code[0] == 'A' ? no_controls : data;
      oracle_.add("unpack", {S(std::string(code) + "*"), S(d)});
      // Each byte gives two hex digits, so five bytes allow counts from 0 to 10 for h and H.
      const size_t per_byte = (code[0] == 'h' || code[0] == 'H') ? 2 : 1;
      oracle_.add("unpack", {S(code + std::to_string(rng_() % (n * per_byte + 1))), S(d)});
      oracle_.add("unpack", {S(std::string(code) + "name"), S(d)});
    }
    for (const char* code : {"c", "C", "n", "v", "N", "V"}) {
      const size_t width = code[0] == 'c' || code[0] == 'C' ? 1 : code[0] == 'n' || code[0] == 'v' ? 2 : 4;
      oracle_.add("unpack", {S(std::string(code) + "*"), S(data)});
      // With too few bytes PHP's unpack returns false where this library gives an empty array, so
      // such data is left out.
      if (n >= width) {
        oracle_.add("unpack", {S(code), S(data)});
        oracle_.add("unpack", {S(std::string(code) + "v"), S(data)});
        oracle_.add("unpack", {S(code + std::to_string(1 + rng_() % (n / width))), S(data)});
        // The largest offset still leaves one whole value: seven bytes with a width of 4 allow
        // offsets 0 to 3.
        oracle_.add("unpack", {S(code), S(data), I(static_cast<int64_t>(rng_() % (n - width + 1)))});
      }
    }
  }
  oracle_.check();
}

TEST_F(PhpOracle, BytesRadixAndAddresses) {
  for (int k = 0; k < 80; ++k) {
    const int64_t v = random_int();
    oracle_.add("chr", {I(v)});
    oracle_.add("ord", {S(random_bytes(rng_() % 4))});
    oracle_.add("bin2hex", {S(random_bytes(rng_() % 20))});
    oracle_.add("hex2bin", {S(random_hex(rng_() % 20))});
    // INT64_MIN has no positive counterpart and negating it would overflow, so it becomes 0.
    const int64_t nonneg = v < 0 ? (v == INT64_MIN ? 0 : -v) : v;
    oracle_.add("dechex", {I(nonneg)});
    oracle_.add("decbin", {I(nonneg)});
    oracle_.add("decoct", {I(nonneg)});
    // Every tenth round draws parts up to 299, so some addresses are out of range and must be
    // refused alike.
    const auto q = [&] { return std::to_string(rng_() % (k % 10 == 0 ? 300 : 256)); };
    oracle_.add("ip2long", {S(q() + "." + q() + "." + q() + "." + q())});
    oracle_.add("long2ip", {I(static_cast<int64_t>(rng_() % 4294967296ULL))});
  }
  for (const char* bad : {"1.2.3", "1.2.3.4.5", "a.b.c.d", "", "1..2.3"}) oracle_.add("ip2long", {S(bad)});
  oracle_.check();
}

TEST_F(PhpOracle, DigestsAndZlibStreams) {
  std::string text;
  for (int k = 0; k < 6000; ++k) text += "row " + std::to_string(k % 97) + " of " + std::to_string(k) + "\n";
  // Enough varied symbols to fill several deflate blocks: the block size
  // depends on zlib's memory level, so only PHP's level gives PHP's bytes.
  std::string words;
  const char* vocabulary[] = {"alpha", "beta", "gamma", "delta", "eps", "zeta", "eta", "theta"};
  for (int k = 0; k < 40000; ++k) words += std::string(vocabulary[rng_() % 8]) + std::to_string(rng_() % 50) + " ";
  std::vector<std::string> inputs = {"", "a", "The quick brown fox jumped over the lazy dog.", text, words};
  for (int k = 0; k < 10; ++k) inputs.push_back(random_bytes(rng_() % 3000));
  for (const auto& in : inputs) {
    oracle_.add("md5", {S(in)});
    oracle_.add("sha1", {S(in)});
    oracle_.add("crc32", {S(in)});
    oracle_.add("hash", {S("sha256"), S(in)});
    // The true argument asks for the raw 16 bytes instead of 32 hex digits.
    oracle_.add("hash", {S("md5"), S(in), B(true)});
    oracle_.add("gzcompress", {S(in)});
  }
  oracle_.check();
}

TEST_F(PhpOracle, SprintfIntegerAndStringConversions) {
  const char* forms[] = {"%d", "%5d", "%-5d|", "%05d", "%u", "%x", "%8X", "%o", "%b", "%'*10b",
                         "%s", "%6s", "%-6s|", "%'#6s", "%.2s", "%8.3s", "%c", "%2$s%1$d"};
  for (int k = 0; k < 40; ++k) {
    for (const char* f : forms) {
      const int64_t v = static_cast<int64_t>(rng_() % (k % 2 ? 100000 : 1000000000000ULL));
      // "%2$s%1$d" contains an s too, but its first argument feeds the d, so it gets the integer
      // and "x" fills the s. In the other forms "x" is a spare argument.
      const bool text = std::strchr(f, 's') != nullptr && std::strchr(f, '$') == nullptr;
      oracle_.add("sprintf", {S(f), text ? S(random_hex(rng_() % 9)) : I(v), S("x")});
    }
  }
  oracle_.check();
}

TEST_F(PhpOracle, RoundAwayFromTies) {
  int added = 0;
  while (added < 200) {
    const double x = (static_cast<double>(rng_() % 2000000) - 1000000.0) / 997.0;
    const int p = static_cast<int>(rng_() % 5);
    const double scaled = x * std::pow(10.0, p);
    const double frac = std::fabs(scaled - std::trunc(scaled));
    // At a tie such as 12.5 a tiny error in scaling decides the direction, so such draws are
    // dropped. Only kept cases are counted, which still gives 200.
    if (std::fabs(frac - 0.5) < 1e-6) continue;
    oracle_.add("round", {F(x), I(p)});
    ++added;
  }
  oracle_.check();
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
