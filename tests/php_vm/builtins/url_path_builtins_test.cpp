// hash_hmac, parse_str, parse_url, pathinfo, gettype and url_decode_bytes.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

#include "array_fixture.hpp"
#include "php_vm/builtins/state.hpp"
#include "php_vm/builtins/codecs/url_decode.hpp"
#include "support/builtin_rows.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace array_fixture;

// Each test calls builtins by name and compares the answer as text, so a wrong kind, key order or
// value shows up as a string mismatch. Most tests hand rows of name, arguments and expected text
// to `expect_rows`, where "unhandled" stands for a call the builtin declines, as distinct from a
// PHP `false`. The HMAC tests go through `hmac`, and use OpenSSL digests to check how long keys
// are treated. The array cap lives in per-thread state, so the test that lowers it must put it
// back.
std::string hex_text(std::string_view bytes) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  // The unsigned loop variable keeps bytes from 0x80 up from becoming negative indexes: 0xe9 gives
  // 14 and 9, hence "e9".
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 15]);
  }
  return out;
}

// Passes three arguments, so the answer is in the default hex form. An answer that is not a string
// comes back as its shown text, which lets a comparison fail readably instead of reading an absent
// value.
std::string hmac(std::string_view algo, std::string_view data, std::string_view key) {
  const auto got = call("hash_hmac", {S(algo), S(data), S(key)});
  return got && got->is_string() ? std::string(got->string_value().view()) : show(got);
}

// Published HMAC test vectors (RFC 2202 for MD5 and SHA-1, RFC 4231 for
// SHA-256), including keys longer than the 64-byte block.
TEST(HashHmac, MatchesThePublishedVectors) {
  const std::string key_0b16(16, '\x0b');
  const std::string key_0b20(20, '\x0b');
  const std::string key_aa80(80, '\xaa');
  const std::string key_aa131(131, '\xaa');
  const std::string big_key_data = "Test Using Larger Than Block-Size Key - Hash Key First";
  struct Case {
    std::string algo, data, key, hex;
  };
  const std::vector<Case> cases = {
      {"md5", "Hi There", key_0b16, "9294727a3638bb1c13f48ef8158bfc9d"},
      {"md5", "what do ya want for nothing?", "Jefe", "750c783e6ab0b503eaa86e310a5db738"},
      {"md5", big_key_data, key_aa80, "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
      {"sha1", "Hi There", key_0b20, "b617318655057264e28bc0b6fb378c8ef146be00"},
      {"sha1", "what do ya want for nothing?", "Jefe", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
      {"sha1", big_key_data, key_aa80, "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
      {"sha256", "Hi There", key_0b20,
       "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {"sha256", "what do ya want for nothing?", "Jefe",
       "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {"sha256", big_key_data, key_aa131,
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
  };
  for (const auto& c : cases) EXPECT_EQ(hmac(c.algo, c.data, c.key), c.hex) << c.algo << " " << c.data;
}

TEST(HashHmac, ALongKeyActsAsItsDigest) {
  const std::string key(100, 'k');
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  // MD5 sets `n` to 16. The digest may contain zero bytes, so the string below is built from
  // pointer and length. Since 100 bytes exceed the 64-byte block, HMAC first replaces the key by
  // this digest, and both calls must agree.
  ASSERT_EQ(EVP_Digest(key.data(), key.size(), digest, &n, EVP_md5(), nullptr), 1);
  const std::string digest_key(reinterpret_cast<const char*>(digest), n);
  EXPECT_EQ(hmac("md5", "payload", key), hmac("md5", "payload", digest_key));
  // A 64-byte key is used as it is, not hashed.
  const std::string block_key(64, 'k');
  ASSERT_EQ(EVP_Digest(block_key.data(), 64, digest, &n, EVP_md5(), nullptr), 1);
  EXPECT_NE(hmac("md5", "payload", block_key),
            hmac("md5", "payload", std::string(reinterpret_cast<const char*>(digest), n)));
}

TEST(HashHmac, NamesFlagsAndArgumentCounts) {
  const std::string lower = hmac("sha256", "data", "key");
  EXPECT_EQ(lower.size(), 64u);
  EXPECT_EQ(hmac("SHA256", "data", "key"), lower);
  // Empty data and an empty key are still valid input and give a full 16-byte MD5 result, 32 hex
  // digits.
  EXPECT_EQ(hmac("Md5", "", "").size(), 32u);

  const auto raw = call("hash_hmac", {S("sha256"), S("data"), S("key"), B(true)});
  ASSERT_TRUE(raw && raw->is_string());
  EXPECT_EQ(raw->string_value().size(), 32u);
  EXPECT_EQ(hex_text(raw->string_value().view()), lower);
  // The string "0" is false in PHP, so the raw flag stays off: 40 hex digits plus the two quotes
  // that `show` adds make 42.
  EXPECT_EQ(show(call("hash_hmac", {S("sha1"), S("d"), S("k"), S("0")})).size(), 42u);  // hex

  // Data and key are taken by their string forms.
  EXPECT_EQ(show(call("hash_hmac", {S("md5"), I(12), F(1.5)})),
            show(call("hash_hmac", {S("md5"), S("12"), S("1.5")})));

  // An algorithm name must match whole apart from letter case: a leading space or a stray trailing
  // byte is not trimmed, and the answer is `false`. Too few arguments leave the call unhandled
  // instead.
  expect_rows({
      {"hash_hmac", {S("sha512"), S("d"), S("k")}, "false"},
      {"hash_hmac", {S("sha-256"), S("d"), S("k")}, "false"},
      {"hash_hmac", {S("md4"), S("d"), S("k")}, "false"},
      {"hash_hmac", {S("md5\xff"), S("d"), S("k")}, "false"},
      {"hash_hmac", {S(" md5"), S("d"), S("k")}, "false"},
      {"hash_hmac", {S("md5"), S("d")}, "unhandled"},
  });
}

TEST(ParseStr, PairsAreDecodedAndKeyedAsPhpKeysThem) {
  // Pieces are split at "&" and then at their first "=", and only then decoded, so "k%3D=%26v+w"
  // keeps its escaped signs as data. A repeated key keeps its first place and takes the last
  // value. In "+5" the plus decodes to a space, which is dropped, leaving integer key 5, while
  // "007" and "-0" stay strings because they are not canonical integers. Dots and spaces inside a
  // key become underscores, and "a[]" stays a plain key rather than opening a nested array.
  expect_rows({
      {"parse_str", {S("a=1&b=x%20y&&c&a=2")}, "['a'=>'2', 'b'=>'x y', 'c'=>'']"},
      {"parse_str", {S("1=x")}, "[1=>'x']"},
      {"parse_str", {S("007=a&+5=b&-0=c&a.b+c=d")}, "['007'=>'a', 5=>'b', '-0'=>'c', 'a_b_c'=>'d']"},
      {"parse_str", {S("a[]=1&a[]=2")}, "['a[]'=>'2']"},
      {"parse_str", {S("=v&k==x")}, "[''=>'v', 'k'=>'=x']"},
      {"parse_str", {S("f=str_rot13")}, "['f'=>'str_rot13']"},
      {"parse_str", {S("k%3D=%26v+w")}, "['k='=>'&v w']"},
      {"parse_str", {S("&&&")}, "[]"},
      {"parse_str", {S("")}, "[]"},
      {"parse_str", {I(5)}, "[5=>'']"},
      {"parse_str", {}, "unhandled"},
  });
}

TEST(ParseStr, KeysBeyondTheArrayCapAreRefused) {
  // The cap counts distinct keys, not pairs: the second row has six pieces but three keys and
  // still passes, while a fourth key makes the whole call unhandled rather than cutting the array
  // short.
  thread_state().max_array_len = 3;
  expect_rows({
      {"parse_str", {S("a&b&c")}, "['a'=>'', 'b'=>'', 'c'=>'']"},
      {"parse_str", {S("a&b&a&b&c&c=1")}, "['a'=>'', 'b'=>'', 'c'=>'1']"},
      {"parse_str", {S("a&b&c&d")}, "unhandled"},
  });
  // The state outlives this test, so a cap left at 3 would reach later tests on the same thread.
  thread_state().max_array_len = BuiltinThreadState::kDefaultMaxArrayLen;
}

TEST(ParseUrl, SchemeHostAndPathOnly) {
  expect_rows({
      {"parse_url", {S("abc://h:8080/p/q?x=1#f")},
       "['scheme'=>'abc', 'host'=>'h:8080', 'path'=>'/p/q?x=1#f']"},
      {"parse_url", {S("abc://h")}, "['scheme'=>'abc', 'host'=>'h']"},
      {"parse_url", {S("http://u:pw@example.com:81?q=1")},
       "['scheme'=>'http', 'host'=>'u:pw@example.com:81?q=1']"},
      {"parse_url", {S("a://")}, "['scheme'=>'a', 'host'=>'']"},
      {"parse_url", {S("://x/")}, "['scheme'=>'', 'host'=>'x', 'path'=>'/']"},
      {"parse_url", {S("x:/a://b/c://d")}, "['scheme'=>'x:/a', 'host'=>'b', 'path'=>'/c://d']"},
      {"parse_url", {S("//host/p")}, "[]"},
      {"parse_url", {S("/p")}, "[]"},
      {"parse_url", {S("mailto:a@b")}, "[]"},
      {"parse_url", {S("http://h/p"), I(1)}, "['scheme'=>'http', 'host'=>'h', 'path'=>'/p']"},
      {"parse_url", {}, "unhandled"},
  });
}

TEST(Pathinfo, SplitsAtTheLastSeparatorAndDot) {
  // Slash and backslash both separate, and the dot is sought only in the basename, so "a.d/b" has
  // no extension. A trailing dot gives an empty extension, whereas no dot omits the key. The
  // dirname is "." when there is no separator, and the separator itself when that is the first
  // byte.
  expect_rows({
      {"pathinfo", {S("/var/www/index.php")},
       "['dirname'=>'/var/www', 'basename'=>'index.php', 'extension'=>'php', 'filename'=>'index']"},
      {"pathinfo", {S("file")}, "['dirname'=>'.', 'basename'=>'file', 'filename'=>'file']"},
      {"pathinfo", {S("/x")}, "['dirname'=>'/', 'basename'=>'x', 'filename'=>'x']"},
      {"pathinfo", {S("\\x.y")},
       "['dirname'=>'\\x5c', 'basename'=>'x.y', 'extension'=>'y', 'filename'=>'x']"},
      {"pathinfo", {S("dir/")}, "['dirname'=>'dir', 'basename'=>'', 'filename'=>'']"},
      {"pathinfo", {S("a\\b.tar.gz")},
       "['dirname'=>'a', 'basename'=>'b.tar.gz', 'extension'=>'gz', 'filename'=>'b.tar']"},
      {"pathinfo", {S(".htaccess")},
       "['dirname'=>'.', 'basename'=>'.htaccess', 'extension'=>'htaccess', 'filename'=>'']"},
      {"pathinfo", {S("a.d/b")}, "['dirname'=>'a.d', 'basename'=>'b', 'filename'=>'b']"},
      {"pathinfo", {S("x/y.")},
       "['dirname'=>'x', 'basename'=>'y.', 'extension'=>'', 'filename'=>'y']"},
      {"pathinfo", {S("")}, "['dirname'=>'.', 'basename'=>'', 'filename'=>'']"},
      {"pathinfo", {S("/")}, "['dirname'=>'/', 'basename'=>'', 'filename'=>'']"},
      {"pathinfo", {S("a/b.c"), I(2)},
       "['dirname'=>'a', 'basename'=>'b.c', 'extension'=>'c', 'filename'=>'b']"},
      {"pathinfo", {}, "unhandled"},
  });
}

TEST(Gettype, NamesEveryKind) {
  value::PhpClosure closure;
  // The values are mostly empty or zero, so the name has to come from the kind and not from the
  // content: 1.0 is still a double, and a closure answers as an object.
  expect_rows({
      {"gettype", {N()}, "'NULL'"},
      {"gettype", {B(false)}, "'boolean'"},
      {"gettype", {I(0)}, "'integer'"},
      {"gettype", {F(1.0)}, "'double'"},
      {"gettype", {S("")}, "'string'"},
      {"gettype", {list({})}, "'array'"},
      {"gettype", {object("Foo")}, "'object'"},
      {"gettype", {PhpValue::from_closure(std::move(closure))}, "'object'"},
      {"gettype", {}, "unhandled"},
  });
}

TEST(UrlDecodeBytes, DecodesEscapesAndPlusCopiesTheRest) {
  struct Case {
    std::string in, out;
  };
  // A "%" without two hex digits is copied alone and reading resumes at the next byte, so "%%41"
  // becomes "%" followed by "A". Decoded bytes are not read again. The zero byte is built by count
  // because a "\0" literal would convert to an empty string.
  const std::vector<Case> cases = {
      {"a%41+b", "aA b"},
      {"%4", "%4"},
      {"x%", "x%"},
      {"%zz", "%zz"},
      {"%4g1", "%4g1"},
      {"%e9", "\xe9"},
      {"%E9%c3%A9", "\xe9\xc3\xa9"},
      {"%%41", "%A"},
      {"%00", std::string(1, '\0')},
      {"%2B+%25", "+ %"},
      {"\xff%ff", "\xff\xff"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(url_decode_bytes(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
