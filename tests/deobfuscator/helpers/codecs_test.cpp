// Byte/text conversions, the lenient base64 decoder, unescaping, URL and
// entity decoding, uudecode, hex and literal joining.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "deobfuscator/helpers/helpers.hpp"

namespace tarnwick::deobfuscator::helpers {
namespace {

using namespace std::string_literals;

TEST(DecodeOps, ConversionsBetweenBytesAndText) {
  EXPECT_EQ(decode_ops::bytes_to_latin1(""), "");
  EXPECT_EQ(decode_ops::bytes_to_latin1("\xFF\x41"), "\xC3\xBF" "A");
  EXPECT_EQ(decode_ops::bytes_to_latin1("\xC3\xA9"), "\xC3\xA9");  // valid UTF-8 kept
  EXPECT_EQ(decode_ops::bytes_to_latin1("\xE9"), "\xC3\xA9");
  EXPECT_EQ(decode_ops::latin1_text("\xC3\xA9"), "\xC3\x83\xC2\xA9");  // never a UTF-8 test
  // The byte view cuts code points to 8 bits: U+00E9 -> E9, U+263A -> 3A.
  EXPECT_EQ(decode_ops::byte_view("\xC3\xA9\xE2\x98\xBA"), "\xE9\x3A");
  // Invalid bytes of a "text" stand for themselves.
  EXPECT_EQ(decode_ops::byte_view("a\xFF\xC3"), "a\xFF\xC3");
  // Latin-1 text and byte view are inverse.
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(decode_ops::byte_view(decode_ops::latin1_text(all)), all);
}

TEST(DecodeOps, LenientBase64TakesTheFirstAttemptThatDecodes) {
  struct Case {
    std::string input;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"SGVsbG8=", "Hello"},       // as is
      {"SGVs\nbG8=", "Hello"},     // non-alphabet characters dropped
      {"SGVsbG8", "Hello"},        // re-padded
      {"QUJD=", std::nullopt},     // surplus "=" alone is not repaired
      {"====", std::nullopt},      // nothing left but padding
      {"SGVsbG9=", std::nullopt},  // non-zero trailing bits rejected
      {"A", std::nullopt},         // 4k+1 symbols
      {"!!!", std::nullopt},       // nothing of the alphabet
      {"/w==", "\xFF"s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode_ops::decode_base64_bytes(c.input), c.expected) << c.input;
  }
}

TEST(StringOps, StripcslashesUnescapesCEscapes) {
  struct Case {
    std::string input, expected;
  };
  const Case cases[] = {
      {"a\\tb", "a\tb"},
      {"\\101\\x41\\X41", "AAA"},
      {"\\q", "q"},
      {"\\x", "x"},
      {"\\09", "\0" "9"s},
      {"\\0", "\0"s},
      {"\\012", "\n"},
      {"abc\\", "abc\\"},            // a lone trailing backslash stays
      {"\\400", "400"},              // over 255: the escape fails
      {"\\377", "\xEF\xBF\xBD"},     // byte FF alone is invalid UTF-8
      {"\\\"\\'\\\\", "\"'\\"},
      {"\\a\\b\\f\\n\\r\\v", "\x07\x08\x0C\n\r\x0B"},
      {"\\xC3\\xA9", "\xC3\xA9"},
      {"\\xE9", "\xEF\xBF\xBD"},     // invalid UTF-8 replaced
      {"\\x4g", "\x04g"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(string_ops::stripcslashes(c.input), c.expected) << c.input;
  }
  EXPECT_EQ(string_ops::stripcslashes_latin1("\\xE9"), "\xC3\xA9");
  EXPECT_EQ(string_ops::stripcslashes_latin1("\\101\xFF"), "A\xC3\xBF");
}

TEST(StringOps, UrldecodeCopiesWhatItCannotDecode) {
  struct Case {
    std::string input, expected;
  };
  const Case cases[] = {
      {"a%20b+c", "a b c"}, {"%zz", "%zz"}, {"%4", "%4"},       {"%", "%"},
      {"%E9", "\xC3\xA9"},  {"%+5", "\x05"}, {"%00", "\0"s},     {"%%41", "%%41"},
      {"%\xC3\xA9x", "%\xC3\xA9x"},
  };
  for (const auto& c : cases) EXPECT_EQ(string_ops::urldecode(c.input), c.expected) << c.input;
}

TEST(StringOps, ConcatJoinsAdjacentLiterals) {
  struct Case {
    std::string input, expected;
  };
  const Case cases[] = {
      {"'a' . 'b' . 'c'", "'abc'"},
      {"\"a\"+\"b\"+\"c\"", "\"abc\""},
      {"$x . $y", "$x . $y"},
      {"$f = 'ev'\n.\t'al';", "$f = 'eval';"},
      {"'a'..++'b'", "'ab'"},
      {"'a' 'b'", "'a' 'b'"},  // no operator between them
      // Removal can expose a new join; the passes repeat until stable.
      {"''.'.'", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(string_ops::concat_strings_in_content(c.input), c.expected) << c.input;
  }
}

TEST(SafeExecCodecs, HtmlEntityDecode) {
  struct Case {
    std::string input, expected;
  };
  const Case cases[] = {
      {"&#65;&#x42;&#67", "ABC"},
      {"&#;", "&#"},
      {"&#x;", "&#x"},
      {"&#xD800;", "&#xD800;"},
      {"&#55296", "&#55296;"},
      {"&#99999999999;", "&#99999999999"},  // overflow: the ";" is not given back
      {"&copy;", "&copy;"},
      {"&nbsp;", "\xC2\xA0"},
      {"&amp;#65;", "A"},
      {"&lt;&gt;&quot;&#039;&apos;", "<>\"''"},
      {"&#X263A;", "\xE2\x98\xBA"},
      {"a & b", "a & b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(safe_exec::html_entity_decode(c.input), c.expected) << c.input;
  }
}

TEST(SafeExecCodecs, UudecodeSkipsMarkersAndDecodesLines) {
  EXPECT_EQ(safe_exec::uudecode("begin 644 f\n#86)C\n`\nend"), "abc");
  EXPECT_EQ(safe_exec::uudecode("begin 644 f\r\n#86)C\r\n`\r\nend\r\n"), "abc");
  // Lines after "end" are still decoded; a count limits the group's bytes.
  EXPECT_EQ(safe_exec::uudecode("end\n!86)C\n"), "a");
  EXPECT_EQ(safe_exec::uudecode(""), "");
  // Decoded bytes come back as Latin-1 text: "#____" decodes to FF FF FF.
  EXPECT_EQ(safe_exec::uudecode("#____"), "\xC3\xBF\xC3\xBF\xC3\xBF");
}

TEST(SafeExecCodecs, StripslashesAndHex) {
  EXPECT_EQ(safe_exec::php_stripslashes("It\\'s"), "It's");
  EXPECT_EQ(safe_exec::php_stripslashes("a\\\\b"), "a\\b");
  EXPECT_EQ(safe_exec::php_stripslashes("\\x"), "\\x");
  EXPECT_EQ(safe_exec::php_stripslashes("\\0end\\"), "\0end\\"s);
  EXPECT_EQ(safe_exec::hex_to_bin("48 65-6c6C6f"), "Hello");
  EXPECT_EQ(safe_exec::hex_to_bin("abc"), std::nullopt);
  EXPECT_EQ(safe_exec::hex_to_bin("xyz"), "");
  EXPECT_EQ(safe_exec::hex_to_bin("ff"), "\xC3\xBF");
  EXPECT_EQ(safe_exec::bin_to_hex("Hi"), "4869");
  EXPECT_EQ(safe_exec::bin_to_hex("\xC3\xA9\xE2\x98\xBA"), "e93a");
}

TEST(SafeExecCodecs, Base64CodecIsLenientAboutPaddingAndTrailingBits) {
  EXPECT_EQ(safe_exec::BASE64.encode("Hello"), "SGVsbG8=");
  EXPECT_EQ(safe_exec::BASE64.encode(""), "");
  EXPECT_EQ(safe_exec::BASE64.decode("SGVsbG9="), "Hello");  // trailing bits accepted
  EXPECT_EQ(safe_exec::BASE64.decode("SGVsbG8"), "Hello");   // padding not checked
  std::string error;
  EXPECT_EQ(safe_exec::BASE64.decode("SG=sbG8=", &error), std::nullopt);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(safe_exec::BASE64.decode("A==="), std::nullopt);
}

}  // namespace
}  // namespace tarnwick::deobfuscator::helpers
