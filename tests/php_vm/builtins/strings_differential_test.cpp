// The string builtins against PHP 8.2 itself, on inputs where the two are
// meant to agree: no ".." ranges in byte sets, no form feed among word
// separators, no escapes PHP reads differently, no repeated bytes in a
// strtr from-set and no explode limit of 0. Skipped when no php executable
// is installed.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "builtin_render.hpp"
#include "php_vm/builtins/builtins.hpp"
#include "support/php_oracle.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

std::string hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    out.push_back(kDigits[static_cast<unsigned char>(c) >> 4]);
    out.push_back(kDigits[static_cast<unsigned char>(c) & 15]);
  }
  return out;
}

// One argument, written both as a value for the library and as PHP source.
struct Arg {
  PhpValue value;
  std::string php;
};
Arg str(std::string_view b) { return {S(b), "hex2bin('" + hex(b) + "')"}; }
Arg num(int64_t i) { return {I(i), std::to_string(i)}; }
Arg list(const std::vector<std::string>& items) {
  std::vector<PhpValue> values;
  std::string php = "[";
  value::ArrayMap map;
  int64_t k = 0;
  for (const auto& s : items) {
    map.insert(value::PhpArrayKey(k++), S(s));
    php += "hex2bin('" + hex(s) + "'),";
  }
  return {PhpValue::from_array(value::PhpArray::from(std::move(map))), php + "]"};
}
Arg pairs(const std::vector<std::pair<std::string, std::string>>& items) {
  value::ArrayMap map;
  std::string php = "[";
  for (const auto& [k, v] : items) {
    map.insert(value::PhpArrayKey::from_bytes(k), S(v));
    php += "hex2bin('" + hex(k) + "')=>hex2bin('" + hex(v) + "'),";
  }
  return {PhpValue::from_array(value::PhpArray::from(std::move(map))), php + "]"};
}

struct Call {
  std::string name;
  std::vector<Arg> args;
};

// The same encoding on both sides: s<hex>, i<n>, T/F, a|k=<hex>|...
std::string encode(const BuiltinAnswer& a) {
  if (!a) return "none";
  const PhpValue& v = *a;
  if (v.is_array()) {
    std::string out = "a";
    for (const auto item : v.array_value().map()) {
      out += "|" + std::to_string(item.key.int_value()) + "=" + hex(item.value.to_php_string().view());
    }
    return out;
  }
  if (v.is_int()) return "i" + std::to_string(v.int_value());
  if (v.is_bool()) return v.bool_value() ? "T" : "F";
  return "s" + hex(v.to_php_string().view());
}

constexpr std::string_view kEncodePhp = R"(function enc($v) {
  if (is_array($v)) { $o = 'a'; foreach ($v as $k => $x) $o .= '|' . $k . '=' . bin2hex($x); return $o; }
  if (is_int($v)) return 'i' . $v;
  if (is_bool($v)) return $v ? 'T' : 'F';
  return 's' . bin2hex($v);
}
)";

std::vector<std::string> run_php(const std::vector<Call>& calls) {
  std::string script = "<?php\n";
  script += kEncodePhp;
  for (const auto& c : calls) {
    script += "echo enc(" + c.name + "(";
    for (size_t i = 0; i < c.args.size(); ++i) script += (i ? "," : "") + c.args[i].php;
    script += ")), \"\\n\";\n";
  }
  return test_support::php_oracle_lines(script, "");
}

std::string random_text(std::mt19937& rng, std::string_view alphabet, size_t max_len) {
  std::string s(rng() % (max_len + 1), ' ');
  for (char& c : s) c = alphabet[rng() % alphabet.size()];
  return s;
}

// Backslash-x with no hexadecimal digit after it: PHP drops the backslash,
// the library keeps it, so such texts are left out.
bool php_reads_the_same_escapes(std::string_view s) {
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] != '\\') continue;
    if (s[i + 1] == 'x' && (i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 2])))) return false;
    ++i;
  }
  return true;
}

std::vector<Call> make_calls() {
  std::mt19937 rng(20240101);
  std::vector<Call> calls;
  const std::string_view text = std::string_view("ab AZ\t\n\r\x0B\0,;-_.~%+/\"'\\\xE9\xC3\xA9xyz", 28);
  for (int i = 0; i < 30; ++i) {
    const std::string s = random_text(rng, text, 24);
    const std::string set = random_text(rng, "ab ,;\t", 3);
    calls.push_back({"trim", {str(s)}});
    calls.push_back({"trim", {str(s), str(set)}});
    calls.push_back({"ucwords", {str(s)}});
    calls.push_back({"ucwords", {str(s), str(random_text(rng, ",;- ", 2))}});
    calls.push_back({"strrev", {str(s)}});
    calls.push_back({"strtolower", {str(s)}});
    calls.push_back({"addslashes", {str(s)}});
    calls.push_back({"rawurlencode", {str(s)}});
    // Distinct bytes in from: where a byte repeats, PHP lets the last
    // occurrence decide and the library the first.
    std::string from = "abz,";
    std::shuffle(from.begin(), from.end(), rng);
    from.resize(rng() % 5);
    calls.push_back({"strtr", {str(s), str(from), str(random_text(rng, "XYZ", 4))}});
    calls.push_back({"strtr", {str(s), pairs({{random_text(rng, "ab", 2) + "a", "1"},
                                              {random_text(rng, "ab", 1) + "b", "22"},
                                              {"z", ""}})}});
    const std::string csv = random_text(rng, "ab,", 12);
    calls.push_back({"explode", {str(","), str(csv)}});
    // A limit of 0 is left out: PHP takes it as 1, the library as no limit.
    const int64_t limit = static_cast<int64_t>(rng() % 6) - 3;
    calls.push_back({"explode", {str(","), str(csv), num(limit >= 0 ? limit + 1 : limit)}});
    calls.push_back({"explode", {str("ab"), str(csv)}});
    calls.push_back({"implode", {str(random_text(rng, ",-", 2)), list({s, csv, ""})}});
    const auto n = static_cast<int64_t>(s.size());
    const int64_t start = n == 0 ? 0 : static_cast<int64_t>(rng() % (n + 1));
    calls.push_back({"substr", {str(s), num(start)}});
    calls.push_back({"substr", {str(s), num(start), num(static_cast<int64_t>(rng() % 6))}});
    calls.push_back({"substr", {str(s), num(-start), num(-static_cast<int64_t>(rng() % 4))}});
    calls.push_back({"strpos", {str(s), str(random_text(rng, "ab ", 2) + "a"), num(start)}});
    calls.push_back({"nl2br", {str(random_text(rng, "ab\n", 10))}});
    calls.push_back({"chunk_split", {str(s), num(1 + static_cast<int64_t>(rng() % 5)), str(random_text(rng, "|-", 2))}});
    std::string escaped;
    do {
      escaped = random_text(rng, "\\xAfnt08q\"v", 14);
    } while (!php_reads_the_same_escapes(escaped));
    calls.push_back({"stripcslashes", {str(escaped)}});
  }
  return calls;
}

TEST(StringsAgainstPhp, SameAnswersOnOrdinaryInput) {
  if (!test_support::php_oracle_available()) {
    GTEST_SKIP() << "no php executable at " << test_support::kPhpOracle;
  }
  const auto calls = make_calls();
  const auto expected = run_php(calls);
  ASSERT_EQ(expected.size(), calls.size()) << "php did not answer every call";
  for (size_t i = 0; i < calls.size(); ++i) {
    std::vector<PhpValue> args;
    std::string shown;
    for (const auto& a : calls[i].args) {
      args.push_back(a.value);
      shown += a.php + " ";
    }
    EXPECT_EQ(encode(call_direct(calls[i].name, args)), expected[i]) << calls[i].name << " " << shown;
  }
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
