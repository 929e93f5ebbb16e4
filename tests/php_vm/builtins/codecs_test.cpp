// openssl_decrypt, the uu and quoted-printable codecs and filter_var.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <string>
#include <vector>

#include "builtin_values.hpp"
#include "utils/base64.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

// Runs openssl_decrypt, the uu and quoted-printable codecs and filter_var through tables of calls,
// comparing the text that shown() gives for each result with an expected text; "unhandled" there
// stands for a call that gave no value at all, as opposed to PHP false. Ciphertexts come from
// published vectors, from encrypt() fed with pkcs7() blocks or with hand-made last blocks, or from
// a real PHP. The tests that ask PHP first collect all expressions, send them in one call and
// match the answers by index, and they skip themselves when PHP is not installed.
std::string unhex(std::string_view hex) {
  std::string out;
  // Testing i + 1 rather than i keeps the pair inside the view, so a last odd digit is dropped:
  // "abc" gives the single byte 0xAB. Empty input gives an empty string.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    // std::stoi takes a std::string, hence the copy of the two digits. It throws when a pair does
    // not start with a hex digit, and values from 80 to ff become the same byte through the cast.
    out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

// CBC encryption with no padding of its own, to build test ciphertexts.
std::string encrypt(const EVP_CIPHER* cipher, std::string_view key, std::string_view iv,
                    std::string_view plain) {
  // EVP takes bare pointers and reads as many key and IV bytes as the cipher needs, whatever the
  // size of the views. Callers must pass at least 16 key bytes for AES-128, 32 for AES-256 and 16
  // IV bytes.
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(ctx, cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                     reinterpret_cast<const unsigned char*>(iv.data()));
  // With padding off, the last block is exactly what the caller wrote, which lets tests build
  // broken padding. In return the plaintext must be a whole number of 16-byte blocks, or the final
  // step fails.
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  // One spare block, because an update may write up to a block more than its input.
  std::string out(plain.size() + 16, '\0');
  int n = 0, tail = 0;
  EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                    reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
  // The final step writes behind the n bytes already produced; for whole blocks without padding it
  // adds nothing and tail stays 0.
  EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &tail);
  EVP_CIPHER_CTX_free(ctx);
  out.resize(static_cast<size_t>(n + tail));
  return out;
}

std::string pkcs7(std::string plain) {
  // p runs from 1 to 16, never 0: a plaintext that already fills its blocks gets a whole extra
  // one, so the last byte can always be read as a pad count. A 34-byte text gets 14 bytes of value
  // 14.
  const size_t p = 16 - plain.size() % 16;
  plain.append(p, static_cast<char>(p));
  return plain;
}

const std::string kIv = unhex("000102030405060708090a0b0c0d0e0f");

// NIST SP 800-38A, CBC decryption of the four example blocks with the
// 128-, 192- and 256-bit example keys.
TEST(OpensslDecrypt, DecryptsTheStandardCbcVectors) {
  // Four full blocks with no padding behind them. The last byte is 0x10 and the one before it
  // 0x37, so a padding check would read a count of 16, find it broken and answer false.
  const std::string plain = unhex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  struct Vector {
    const char* method;
    const char* key;
    const char* cipher;
  };
  // The method names differ in case on purpose: the lookup has to ignore it.
  const Vector vectors[] = {
      {"aes-128-cbc", "2b7e151628aed2a6abf7158809cf4f3c",
       "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
       "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
      {"AES-192-CBC", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
       "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
       "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
      {"aes-256-cbc", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
       "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
  };
  for (const auto& v : vectors) {
    // Options 3 joins raw input (1) with no padding removal (2), which these unpadded vectors
    // need.
    const auto answer = call("openssl_decrypt", {S(unhex(v.cipher)), S(v.method), S(unhex(v.key)), I(3), S(kIv)});
    EXPECT_EQ(show(answer), show(S(plain))) << v.method;
  }
}

TEST(OpensslDecrypt, MethodsKeysOptionsAndPadding) {
  const std::string key32 = unhex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  // The first half of key32, so a row that hands the 32-byte key to an AES-128 method can still
  // expect raw128 to decrypt.
  const std::string key16 = key32.substr(0, 16);
  const std::string msg = "attack at dawn, then again at dusk";
  const std::string raw256 = encrypt(EVP_aes_256_cbc(), key32, kIv, pkcs7(msg));
  const std::string raw128 = encrypt(EVP_aes_128_cbc(), key16, kIv, pkcs7(msg));
  const std::string b64 = utils::base64_encode(raw256);
  const std::string want = show(S(msg));
  std::string zero_iv = msg;
  // CBC XORs the IV into the first block only, so decrypting with a zero IV leaves plain ^ kIv
  // there and the later blocks intact. The padding sits in the third block and still checks out,
  // so the answer is this text rather than false.
  for (size_t i = 0; i < 16; ++i) zero_iv[i] = static_cast<char>(zero_iv[i] ^ kIv[i]);
  struct Case {
    std::vector<value::PhpValue> args;
    std::string expected;
  };
  // The rows show that options may be a number, a numeric string or a single constant name, while
  // two names joined by a bar do not work as 3. In the method name the order of the parts and the
  // dashes do not matter, but the size must be there, and other ciphers, other modes or a leading
  // extra letter give false. Three arguments are enough; two are not handled.
  const Case cases[] = {
      {{S(b64), S("aes-256-cbc"), S(key32), I(0), S(kIv)}, want},  // base64 text, padding removed
      {{S(b64), S("aes-256-cbc"), S(key32)}, show(S(zero_iv))},    // zero IV: first block differs
      {{S(raw256), S("aes-256-cbc"), S(key32), S("OPENSSL_RAW_DATA"), S(kIv)}, want},
      {{S(raw256), S("aes-256-cbc"), S(key32), S("3"), S(kIv)}, show(S(pkcs7(msg)))},
      {{S(raw256), S("aes-256-cbc"), S(key32), S("OPENSSL_RAW_DATA|OPENSSL_ZERO_PADDING"), S(kIv)}, "false"},
      {{S(b64), S("aes-256-cbc"), S(key32), S("OPENSSL_ZERO_PADDING"), S(kIv)}, show(S(pkcs7(msg)))},
      {{S(raw256), S("aes-256-cbc"), S(key32 + "EXTRA---"), I(1), S(kIv)}, want},   // 40-byte key cut
      {{S(raw256), S("aes-256-cbc"), S(key32), I(1), S(kIv + "longer")}, want},     // IV cut to 16
      {{S(raw256), S("aes-cbc-256"), S(key32), I(1), S(kIv)}, want},
      {{S(raw256), S("AES-128-CBC-HMAC-SHA256"), S(key32), I(1), S(kIv)}, want},   // "256": AES-256
      {{S(raw128), S("AES-128-CBC-HMAC-SHA1"), S(key32), I(1), S(kIv)}, want},     // 16 key bytes
      {{S(raw128), S("aes128cbc"), S(key16), I(1), S(kIv)}, want},
      {{S(raw256), S("aes-256-gcm"), S(key32), I(1), S(kIv)}, "false"},
      {{S(raw256), S("des-cbc"), S(key32), I(1), S(kIv)}, "false"},
      {{S(raw256), S("xaes-256-cbc"), S(key32), I(1), S(kIv)}, "false"},
      {{S(raw256), S("aes-cbc"), S(key32), I(1), S(kIv)}, "false"},
      {{S(raw256.substr(0, 40)), S("aes-256-cbc"), S(key32), I(1), S(kIv)}, "false"},  // misaligned
      {{S(""), S("aes-256-cbc"), S(key32), I(1), S(kIv)}, "false"},
      {{S("***"), S("aes-256-cbc"), S(key32), I(0), S(kIv)}, "false"},  // no base64
      {{S(raw256), S("aes-256-cbc")}, "unhandled"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown("openssl_decrypt", c.args), c.expected) << php_call("openssl_decrypt", c.args);

  // A 5-byte key is zero-filled to the key size.
  const std::string short_key = std::string("k3y!5") + std::string(27, '\0');
  // encrypt() gets the key already filled to 32 bytes, while the call below passes the bare 5
  // bytes.
  const std::string with_short = encrypt(EVP_aes_256_cbc(), short_key, kIv, pkcs7(msg));
  EXPECT_EQ(shown("openssl_decrypt", {S(with_short), S("aes-256-cbc"), S("k3y!5"), I(1), S(kIv)}), want);
}

TEST(OpensslDecrypt, ChecksThePaddingUnlessAskedNotTo) {
  const std::string key = std::string(16, 'K');
  struct Case {
    // Exactly 16 bytes, encrypted as they stand without pkcs7().
    std::string last_block;
    std::string expected;  // with options 1
  };
  // A pad count must lie between 1 and 16 and all the bytes it covers must equal it. With 03 04 04
  // 04 04 at the end, the count 4 covers the four 04 bytes and the 03 stays as text; with 03 04 04
  // 04 it reaches the 03 and the answer is false. The zero is added as a char, since a literal
  // holding only a NUL would append nothing.
  const Case cases[] = {
      {std::string(15, 'x') + '\x01', show(S(std::string(15, 'x')))},
      {std::string(16, '\x10'), show(S(""))},
      {std::string(15, 'x') + '\x00', "false"},
      {std::string(15, 'x') + '\x11', "false"},
      {std::string(14, 'x') + "\x01\x02", "false"},  // one of the pad bytes differs
      {"xxxxxxxxxxx\x03\x04\x04\x04\x04", show(S("xxxxxxxxxxx\x03"))},
      {"xxxxxxxxxxxx\x03\x04\x04\x04", "false"},
  };
  for (const auto& c : cases) {
    const std::string raw = encrypt(EVP_aes_128_cbc(), key, kIv, c.last_block);
    EXPECT_EQ(shown("openssl_decrypt", {S(raw), S("aes-128-cbc"), S(key), I(1), S(kIv)}), c.expected);
    // With zero padding asked, the plaintext comes back whole.
    EXPECT_EQ(shown("openssl_decrypt", {S(raw), S("aes-128-cbc"), S(key), I(3), S(kIv)}), show(S(c.last_block)));
  }
}

TEST(OpensslDecrypt, DecryptsWhatPhpEncrypts) {
  // A fixed seed gives the same keys, IVs and texts on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  // Captures rng by reference, so each call goes on with the sequence instead of repeating the
  // same bytes.
  const auto random_bytes = [&](size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
  };
  struct Item {
    std::string method;
    std::string key, iv, plain;
  };
  std::vector<Item> items;
  for (const char* method : {"aes-128-cbc", "aes-192-cbc", "aes-256-cbc"}) {
    // Lengths on both sides of the block size; 0 and 16 are the ones that get a whole block of
    // padding.
    for (const size_t n : {0, 1, 15, 16, 17, 100}) {
      // All methods get 32 key bytes, so the 128- and 192-bit ones also compare how PHP and this
      // code cut a long key. Braces evaluate their items left to right, which keeps the draw order
      // fixed.
      items.push_back({method, random_bytes(32), random_bytes(16), random_bytes(n)});
    }
  }
  std::vector<std::string> expressions;
  for (const auto& it : items) {
    // Options 0 makes PHP pad the text and answer in base64, matching the I(0) in the check below.
    expressions.push_back("openssl_encrypt(" + php_literal(S(it.plain)) + ",'" + it.method + "'," +
                          php_literal(S(it.key)) + ",0," + php_literal(S(it.iv)) + ")");
  }
  const auto php = php_show_all(expressions);
  if (!php) GTEST_SKIP() << "php is not installed";
  for (size_t i = 0; i < items.size(); ++i) {
    // PHP's answer is quoted base64 text.
    const std::string b64 = (*php)[i].substr(1, (*php)[i].size() - 2);
    EXPECT_EQ(shown("openssl_decrypt", {S(b64), S(items[i].method), S(items[i].key), I(0), S(items[i].iv)}),
              show(S(items[i].plain)))
        << expressions[i];
  }
}

TEST(Uucode, EncodesAndDecodesLineByLine) {
  // 45 bytes is the most that one uuencoded line carries, so this fills a line exactly.
  const std::string m45(45, 'm');
  struct Case {
    const char* name;
    std::string in;
    std::string expected;
  };
  // Each line starts with its byte count plus 32, and each three bytes become four characters of
  // six bits plus 32. "Cat" is 43 61 74, which splits into 16, 54, 5, 52 and gives "0V%T" behind
  // "#" (35 = 32 + 3). In the row with count 6, the second group is the line feed and "86(": (10 -
  // 32) & 63 = 42, then 24, 22, 8, which make A9 85 88.
  const Case cases[] = {
      {"convert_uuencode", "", " \n"},
      {"convert_uuencode", "Cat", "#0V%T\n \n"},
      {"convert_uuencode", std::string(3, '\0'), "#    \n \n"},  // six-bit zero is a space
      {"convert_uuencode", "ab", "\"86( \n \n"},
      {"convert_uudecode", " \n", ""},
      {"convert_uudecode", "#0V%T\n \n", "Cat"},
      {"convert_uudecode", "#0V%T", "Cat"},
      {"convert_uudecode", "\r\n\r\n#0V%T\r\n`\r\n", "Cat"},
      {"convert_uudecode", "#````\n", std::string(3, '\0')},      // a backquote is zero too
      {"convert_uudecode", "#0V%", ""},                            // group cut by the input's end
      // A group may take the line feed and the next line's bytes: only the
      // end of the input stops it.
      {"convert_uudecode", "&0V%T\n86(`\n", "Cat\xA9\x85\x88"},
      {"convert_uudecode", "#0V%Tjunk\n#0V%T\n", "CatCat"},       // rest of a line skipped
      {"convert_uudecode", "", ""},
      {"convert_uudecode", "\n\n", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shown(c.name, {S(c.in)}), show(S(c.expected))) << c.name << " " << show(S(c.in));
  }
  const auto line = call("convert_uuencode", {S(m45)});
  // The value is dereferenced next, so the test has to stop here if there is none.
  ASSERT_TRUE(line.has_value());
  const std::string text(line->string_value().view());
  // The count character, 45 / 3 * 4 = 60 data characters, a line feed, and the closing line of a
  // space and a line feed.
  EXPECT_EQ(text.size(), 1 + 60 + 1 + 2u);
  EXPECT_EQ(text.front(), 'M');
  // 62 = 1 + 60 + 1, where the closing line starts.
  EXPECT_EQ(text.substr(62), " \n");
  EXPECT_EQ(shown("convert_uudecode", {S(text)}), show(S(m45)));
  EXPECT_EQ(shown("convert_uuencode", {}), "unhandled");
  EXPECT_EQ(shown("convert_uudecode", {}), "unhandled");
}

TEST(Uucode, RoundTripsWithPhpBothWays) {
  std::mt19937 rng(11);
  std::vector<std::string> inputs;
  // Lengths on both sides of one and two full 45-byte lines, and ones that leave one or two bytes
  // in the last group of three.
  for (const size_t n : {1, 2, 3, 44, 45, 46, 90, 91, 200}) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    inputs.push_back(s);
  }
  std::vector<std::string> expressions;
  for (const auto& in : inputs) {
    // Each input adds two expressions, PHP's encoding at 2 * i and PHP's decoding of our text at 2
    // * i + 1; the loop below relies on that order. Base64 keeps quotes, line feeds and
    // backslashes out of the answer, so cutting off its outer quotes is enough to read it.
    expressions.push_back("base64_encode(convert_uuencode(" + php_literal(S(in)) + "))");
    const auto ours = call("convert_uuencode", {S(in)});
    expressions.push_back("convert_uudecode(" + php_literal(*ours) + ")");
  }
  const auto php = php_show_all(expressions);
  if (!php) GTEST_SKIP() << "php is not installed";
  for (size_t i = 0; i < inputs.size(); ++i) {
    // PHP writes zero as a backquote; both mean zero here.
    const std::string b64 = (*php)[2 * i].substr(1, (*php)[2 * i].size() - 2);
    const auto theirs = utils::base64_decode_strict(b64);
    ASSERT_TRUE(theirs.has_value());
    // PHP's encoder against our decoder; the next check is the other way round.
    EXPECT_EQ(shown("convert_uudecode", {S(*theirs)}), show(S(inputs[i]))) << "PHP's text " << show(S(*theirs));
    EXPECT_EQ((*php)[2 * i + 1], show(S(inputs[i]))) << "PHP decoding our text of " << show(S(inputs[i]));
  }
}

TEST(QuotedPrintable, DecodesEscapesAndSoftBreaks) {
  struct Case {
    std::string in;
    std::string expected;
  };
  // An equals sign that starts neither a line break nor two hex digits stays as text, and reading
  // goes on right behind it: in "==41" the first one is kept and "=41" becomes "A". "=\n" and
  // "=\r\n" vanish, a lone "=\r" does not, and hex digits may be in either case.
  const Case cases[] = {
      {"a=\r\nb=3D=ZZ", "ab==ZZ"},
      {"x=", "x="},
      {"x=4", "x=4"},
      {"x=\ry", "x=\ry"},
      {"x=\nz", "xz"},
      {"=3d=e9=E9", "=\xE9\xE9"},
      {"= \n", "= \n"},  // no blanks skipped before the line end
      {"==41", "=A"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(shown("quoted_printable_decode", {S(c.in)}), show(S(c.expected))) << c.in;
  EXPECT_EQ(shown("quoted_printable_decode", {}), "unhandled");
}

TEST(QuotedPrintable, EncodesWithSoftBreaksAtTheLineLength) {
  struct Case {
    std::string in;
    std::string expected;
  };
  // A line carries at most 75 characters before the "=" of a soft break, and an escape is never
  // split. After 73 letters "=3D" would reach 76, so the break comes first; after 72 it ends at 75
  // and fits. A line feed in the input starts the count again, and tabs and trailing spaces pass
  // unescaped.
  const Case cases[] = {
      {std::string(100, 'a'), std::string(75, 'a') + "=\r\n" + std::string(25, 'a')},
      {std::string(73, 'a') + "=", std::string(73, 'a') + "=\r\n=3D"},
      {std::string(72, 'a') + "==", std::string(72, 'a') + "=3D=\r\n=3D"},
      {std::string(72, 'a') + "=b", std::string(72, 'a') + "=3D=\r\nb"},
      {std::string(74, 'a') + "\nb", std::string(74, 'a') + "\nb"},
      {"t\tab\r\n\x01\x7F\xFF ", "t\tab\r\n=01=7F=FF "},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(shown("quoted_printable_encode", {S(c.in)}), show(S(c.expected))) << c.in;
  EXPECT_EQ(shown("quoted_printable_encode", {}), "unhandled");
}

TEST(Encoders, AResultPastTheStringCapIsNotHandled) {
  CapsScope caps(64, 100'000);
  // The 45-byte line comes out at exactly the cap of 64, so the limit itself is still allowed.
  EXPECT_NE(shown("convert_uuencode", {S(std::string(45, 'x'))}), "unhandled");  // 64 bytes
  EXPECT_EQ(shown("convert_uuencode", {S(std::string(46, 'x'))}), "unhandled");  // 64 + 8 bytes
  // Each 0xFF takes three characters, and both lengths stay under a full line, so no soft break
  // adds to 22 * 3 = 66 or 21 * 3 = 63.
  EXPECT_EQ(shown("quoted_printable_encode", {S(std::string(22, '\xFF'))}), "unhandled");  // 66 bytes
  EXPECT_NE(shown("quoted_printable_encode", {S(std::string(21, '\xFF'))}), "unhandled");  // 63 bytes
}

TEST(FilterVar, ValidatesIpv4Only) {
  struct Case {
    std::vector<value::PhpValue> args;
    std::string expected;
  };
  // 275 and FILTER_VALIDATE_IP select the same check, and an accepted address comes back as typed,
  // with its leading zeros or plus sign. Names are matched by exact case; with another filter or
  // none the value passes through unchanged, arrays included.
  const Case cases[] = {
      {{S("192.168.001.1"), I(275)}, "\"192.168.001.1\""},
      {{S("192.168.001.1"), S("FILTER_VALIDATE_IP")}, "\"192.168.001.1\""},
      {{S("+1.2.3.4"), S("275")}, "\"+1.2.3.4\""},
      {{S("0.0.0.255"), I(275)}, "\"0.0.0.255\""},
      {{S("256.1.1.1"), I(275)}, "false"},
      {{S("1.2.3"), I(275)}, "false"},
      {{S("1.2.3.4.5"), I(275)}, "false"},
      {{S(" 1.2.3.4"), I(275)}, "false"},
      {{S("1.2.3.-4"), I(275)}, "false"},
      {{S("1..3.4"), I(275)}, "false"},
      {{S("::1"), I(275)}, "false"},
      {{S("1.2.3.4"), S("filter_validate_ip")}, "\"1.2.3.4\""},  // not IP validation: unchanged
      {{S("x"), S("FILTER_VALIDATE_EMAIL")}, "\"x\""},
      {{I(5), S("274")}, "5"},
      {{L({S("a")})}, "[0=>\"a\"]"},
      {{}, "unhandled"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown("filter_var", c.args), c.expected) << php_call("filter_var", c.args);
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
