// Thousands of library calls against PHP 8.2: every builtin whose result
// the library makes PHP-like, on every combination (up to a bound) of a
// pool of argument values that droppers pass, binary strings among them.
// Each disagreement is put down to a cause: the float text of the value
// model, a call the library leaves to the evaluator, a call PHP refuses
// with an error, or the function itself; the counts are printed. The
// functions made byte-exact and key-exact must agree on every call.
// Skipped when php is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "builtin_values.hpp"
#include "php_vm/builtins/registry.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

// The order of these pools matters: calls_of addresses them by index, so adding, removing or
// moving an entry changes which combinations a capped family tries.
std::vector<PhpValue> string_pool() {
  // The explicit length 3 keeps the bytes after the embedded NUL, where a plain literal would end
  // at it. The literal is split before the "a" because "a" is a hex digit and would be read as
  // part of the \x00 escape.
  return {S(""), S("abc"), S("a,b,,c"), S("Hello World"), S("\xc3\xa9"), S(std::string("\xff\x00" "a", 3)),
          S("123"), S(" 42 "), S("-7"), S("1e3"), S("0x1A"), S("a%41+b%2b"), S("&amp;&#101;&lt;"),
          S("\\101\\x41\\n"), S("YWJj"), S("SGVsbG8=="), S("<b>x</b>y"), S("a\\'b"), S("5"), S("ab,cd")};
}
// Besides ordinary small counts, 0 and -1 exercise empty and negative lengths or offsets, and 65
// and 255 give chr a letter and the highest byte.
std::vector<PhpValue> int_pool() { return {I(0), I(1), I(2), I(-1), I(3), I(10), I(255), I(65)}; }
// Both floats are exact in binary, so %.17g prints them as 1.5 and -2.25 with no rounding tail.
std::vector<PhpValue> other_pool() { return {F(1.5), F(-2.25), B(true), B(false), N()}; }
// The last list matters where values become keys, as in array_flip: PHP turns "5" and "-3" into
// integer keys but keeps "05" and "a" as strings. The list with "x" twice covers duplicates.
std::vector<PhpValue> array_pool() {
  return {L({}), L({I(1), I(2), I(3)}), A({{S("a"), I(1)}, {S("b"), I(2)}}), L({S("x"), S("y"), S("x")}),
          A({{I(5), S("a")}, {S("k"), S("5")}}), L({S("5"), S("05"), S("-3"), S("a")})};
}

// The arguments of a family of calls: each position draws from a pool.
enum class Pool { Str, Int, Any, Arr };

// One function at one arity. A function with optional arguments has an entry for each arity tried,
// such as trim with one and with two strings; the tallies and kExact go by name and so cover them
// together.
struct Family {
  const char* name;
  std::vector<Pool> positions;
};

const std::vector<Family>& families() {
  static const std::vector<Family> f = {
      // strings
      {"strtolower", {Pool::Str}}, {"strtoupper", {Pool::Str}}, {"ucfirst", {Pool::Str}},
      {"lcfirst", {Pool::Str}}, {"ucwords", {Pool::Str}}, {"trim", {Pool::Str}}, {"ltrim", {Pool::Str}},
      {"rtrim", {Pool::Str}}, {"trim", {Pool::Str, Pool::Str}}, {"strrev", {Pool::Str}},
      {"str_contains", {Pool::Str, Pool::Str}}, {"str_starts_with", {Pool::Str, Pool::Str}},
      {"str_ends_with", {Pool::Str, Pool::Str}}, {"strstr", {Pool::Str, Pool::Str}},
      {"stristr", {Pool::Str, Pool::Str}}, {"strrchr", {Pool::Str, Pool::Str}},
      {"strcmp", {Pool::Str, Pool::Str}}, {"strcasecmp", {Pool::Str, Pool::Str}},
      {"strncmp", {Pool::Str, Pool::Str, Pool::Int}}, {"strspn", {Pool::Str, Pool::Str}},
      {"strcspn", {Pool::Str, Pool::Str}}, {"nl2br", {Pool::Str}}, {"addslashes", {Pool::Str}},
      {"stripslashes", {Pool::Str}}, {"stripcslashes", {Pool::Str}}, {"addcslashes", {Pool::Str, Pool::Str}},
      {"chunk_split", {Pool::Str, Pool::Int}}, {"htmlspecialchars", {Pool::Str}},
      {"html_entity_decode", {Pool::Str}}, {"htmlspecialchars_decode", {Pool::Str}},
      {"urlencode", {Pool::Str}}, {"rawurlencode", {Pool::Str}}, {"urldecode", {Pool::Str}},
      {"rawurldecode", {Pool::Str}}, {"implode", {Pool::Str, Pool::Arr}}, {"strlen", {Pool::Str}},
      {"strpos", {Pool::Str, Pool::Str}}, {"stripos", {Pool::Str, Pool::Str}},
      {"strrpos", {Pool::Str, Pool::Str}}, {"substr", {Pool::Str, Pool::Int}},
      {"substr", {Pool::Str, Pool::Int, Pool::Int}}, {"explode", {Pool::Str, Pool::Str}},
      {"explode", {Pool::Str, Pool::Str, Pool::Int}}, {"strtr", {Pool::Str, Pool::Str, Pool::Str}},
      {"strtr", {Pool::Str, Pool::Arr}}, {"str_replace", {Pool::Str, Pool::Str, Pool::Str}},
      {"str_ireplace", {Pool::Str, Pool::Str, Pool::Str}}, {"substr_count", {Pool::Str, Pool::Str}},
      {"str_repeat", {Pool::Str, Pool::Int}}, {"str_pad", {Pool::Str, Pool::Int, Pool::Str}},
      {"str_split", {Pool::Str}}, {"str_split", {Pool::Str, Pool::Int}}, {"str_rot13", {Pool::Str}},
      {"strip_tags", {Pool::Str}}, {"sprintf", {Pool::Str, Pool::Any}}, {"str_word_count", {Pool::Str}},
      {"substr_replace", {Pool::Str, Pool::Str, Pool::Int}},
      // numbers
      {"abs", {Pool::Any}}, {"chr", {Pool::Int}}, {"ord", {Pool::Str}}, {"max", {Pool::Any, Pool::Any}},
      {"min", {Pool::Any, Pool::Any}}, {"pow", {Pool::Int, Pool::Int}}, {"round", {Pool::Any}},
      {"intval", {Pool::Any}}, {"intval", {Pool::Str, Pool::Int}}, {"floatval", {Pool::Str}},
      {"floor", {Pool::Any}}, {"ceil", {Pool::Any}}, {"dechex", {Pool::Int}}, {"decbin", {Pool::Int}},
      {"decoct", {Pool::Int}}, {"hexdec", {Pool::Str}}, {"bindec", {Pool::Str}}, {"octdec", {Pool::Str}},
      {"base_convert", {Pool::Str, Pool::Int, Pool::Int}}, {"is_numeric", {Pool::Any}},
      {"number_format", {Pool::Any}}, {"bin2hex", {Pool::Str}}, {"hex2bin", {Pool::Str}},
      // codecs
      {"md5", {Pool::Str}}, {"md5", {Pool::Str, Pool::Any}}, {"sha1", {Pool::Str}},
      {"sha1", {Pool::Str, Pool::Any}}, {"crc32", {Pool::Str}}, {"base64_encode", {Pool::Str}},
      {"base64_decode", {Pool::Str}}, {"convert_uuencode", {Pool::Str}},
      {"quoted_printable_encode", {Pool::Str}}, {"quoted_printable_decode", {Pool::Str}},
      {"gzinflate", {Pool::Str}}, {"utf8_encode", {Pool::Str}}, {"utf8_decode", {Pool::Str}},
      // arrays
      {"count", {Pool::Arr}}, {"in_array", {Pool::Any, Pool::Arr}}, {"array_keys", {Pool::Arr}},
      {"array_values", {Pool::Arr}}, {"array_flip", {Pool::Arr}}, {"array_reverse", {Pool::Arr}},
      {"array_slice", {Pool::Arr, Pool::Int}}, {"array_merge", {Pool::Arr, Pool::Arr}},
      {"array_combine", {Pool::Arr, Pool::Arr}}, {"array_unique", {Pool::Arr}},
      {"array_search", {Pool::Any, Pool::Arr}}, {"array_sum", {Pool::Arr}}, {"array_product", {Pool::Arr}},
      {"range", {Pool::Int, Pool::Int}}, {"array_fill", {Pool::Int, Pool::Int, Pool::Any}},
      {"array_pad", {Pool::Arr, Pool::Int, Pool::Any}}, {"array_chunk", {Pool::Arr, Pool::Int}},
      {"array_count_values", {Pool::Arr}}, {"array_fill_keys", {Pool::Arr, Pool::Any}},
      {"array_key_exists", {Pool::Any, Pool::Arr}}, {"array_key_first", {Pool::Arr}},
      {"array_key_last", {Pool::Arr}}, {"array_replace", {Pool::Arr, Pool::Arr}},
      {"array_diff", {Pool::Arr, Pool::Arr}}, {"array_intersect", {Pool::Arr, Pool::Arr}},
      // serialisation
      {"json_encode", {Pool::Any}}, {"json_encode", {Pool::Arr}}, {"unserialize", {Pool::Str}},
      {"http_build_query", {Pool::Arr}},
  };
  return f;
}

// The functions this library makes exact to the byte and the key: they
// must agree with PHP on every call of the table.
const std::set<std::string> kExact = {
    "base64_encode", "base64_decode", "md5", "sha1", "stripcslashes", "stripslashes",
    "html_entity_decode", "rawurldecode", "urldecode", "array_flip", "array_combine",
    "array_fill_keys", "array_count_values", "explode", "utf8_encode", "utf8_decode",
    "bin2hex", "strrev", "str_rot13", "strlen"};

// Pools are built once, on first use, and handed out by reference, so the references stay valid
// for the whole run. Any holds the strings, then the integers, then the others (20 + 8 + 5 = 33
// values), but no arrays.
const std::vector<PhpValue>& pool_of(Pool p) {
  static const auto strings = string_pool();
  static const auto ints = int_pool();
  static const auto arrays = array_pool();
  static const auto any = [] {
    std::vector<PhpValue> all = string_pool();
    for (const auto& v : int_pool()) all.push_back(v);
    for (const auto& v : other_pool()) all.push_back(v);
    return all;
  }();
  switch (p) {
    case Pool::Str: return strings;
    case Pool::Int: return ints;
    case Pool::Arr: return arrays;
    case Pool::Any: return any;
  }
  // Every enumerator returns inside the switch; this line only gives the function a value on the
  // path after it. A new Pool enumerator needs its own case, or it would draw strings.
  return strings;
}

// One concrete call. The same args go to the registry as values and to php_call as PHP source, so
// both sides see equal input.
struct Call {
  std::string name;
  std::vector<PhpValue> args;
};

// Every combination of the family's pools, at most `limit` of them (a
// fixed stride through the product when it is larger).
std::vector<Call> calls_of(const Family& f, size_t limit) {
  // An empty pool makes the product 0, so the loop below never runs and never takes a remainder by
  // zero. A family without positions would give one call with no arguments.
  size_t total = 1;
  for (const auto p : f.positions) total *= pool_of(p).size();
  // The limit must not be 0, since it divides. Two string pools give 20 * 20 = 400 combinations;
  // with a limit of 60 the stride is 400 / 60 = 6.
  const size_t stride = total > limit ? total / limit : 1;
  std::vector<Call> out;
  // The size check is needed because the stride is rounded down: 400 combinations in steps of 6
  // would give 67 calls, so the loop stops after 60, at n = 354.
  for (size_t n = 0; n < total && out.size() < limit; n += stride) {
    Call c{f.name, {}};
    // n is read as a mixed-radix number whose first argument is the lowest digit. With two string
    // pools, n = 354 picks index 354 % 20 = 14 for the first argument and 354 / 20 = 17 for the
    // second.
    size_t rest = n;
    for (const auto p : f.positions) {
      const auto& pool = pool_of(p);
      c.args.push_back(pool[rest % pool.size()]);
      rest /= pool.size();
    }
    out.push_back(std::move(c));
  }
  return out;
}

// Looks only for the "f:" marker that show() writes before a float, and wants it in both texts;
// the numbers are not compared. A float against an integer, f:2 against 2, is therefore a function
// result.
bool only_floats_differ(const std::string& a, const std::string& b) {
  return a.find("f:") != std::string::npos && b.find("f:") != std::string::npos;
}

TEST(BroadDifferential, LibraryCallsAgainstPhp) {
  if (!php_available()) GTEST_SKIP() << "php is not installed";
  std::vector<Call> calls;
  for (const auto& f : families()) {
    for (auto& c : calls_of(f, 60)) calls.push_back(std::move(c));
  }
  std::vector<std::string> expressions;
  expressions.reserve(calls.size());
  for (const auto& c : calls) expressions.push_back(php_call(c.name, c.args));
  // One php process answers all expressions, in order. php_show_all gives no value unless there is
  // exactly one line for each expression, which is what lets the loop below pair calls,
  // expressions and answers by index.
  const auto php = php_show_all(expressions);
  ASSERT_TRUE(php.has_value()) << "php did not answer every call";

  std::map<std::string, size_t> by_cause;
  std::map<std::string, size_t> by_function;
  size_t mismatches = 0;
  const BuiltinRegistry registry;
  for (size_t i = 0; i < calls.size(); ++i) {
    const auto& c = calls[i];
    const std::string ours = show(registry.call(c.name, c.args));
    const std::string theirs = (*php)[i];
    if (ours == theirs) continue;
    ++mismatches;
    std::string cause;
    // The order of these tests decides the cause: a call that the library leaves and PHP also
    // refuses counts as left to the evaluator. The bare words cannot be mistaken for string
    // results, because show() puts those in quotes.
    if (ours == "unhandled") {
      cause = "left to the evaluator (not handled)";
    } else if (theirs == "error") {
      cause = "PHP refuses the arguments with an error";
    } else if (only_floats_differ(ours, theirs)) {
      cause = "float text of the value model";
    } else {
      cause = "function result";
      // The increment must stay first: it counts every such mismatch even when the variable is
      // unset, and its old value 0 limits the samples to one for each function.
      if (by_function[c.name]++ == 0 && std::getenv("TW_BROAD_DIFFERENTIAL_SAMPLES") != nullptr) {
        std::cout << "  e.g. " << expressions[i] << "\n    ours: " << ours << "\n     php: " << theirs << "\n";
      }
    }
    ++by_cause[cause];
    // Functions in kExact fail only on a "function result" mismatch; the other causes are just
    // counted. EXPECT rather than ASSERT lets the loop finish, so the totals are still printed.
    EXPECT_FALSE(kExact.contains(c.name) && cause == "function result")
        << expressions[i] << "\n  ours: " << ours << "\n   php: " << theirs;
  }
  std::cout << "broad differential: " << calls.size() << " calls, " << mismatches << " mismatches\n";
  for (const auto& [cause, n] : by_cause) std::cout << "  " << cause << ": " << n << "\n";
  // Only "function result" mismatches are counted by function, so these numbers add up to that
  // cause's line above.
  for (const auto& [fn, n] : by_function) std::cout << "    " << fn << ": " << n << "\n";
  // Guards the breadth of the table: dropping too many families, or shrinking the pools or the
  // limit of 60, fails here.
  EXPECT_GE(calls.size(), 3000u);
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
