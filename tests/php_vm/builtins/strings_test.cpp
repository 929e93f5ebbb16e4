// String functions computed in the dispatcher: tables of calls and answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtin_render.hpp"
#include "php_vm/builtins/builtins.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

// Runs the string builtins on literal arguments and compares each answer, rendered as text, with
// an expected text. A test passes its table to check, which sends the rows through direct in
// order; "not handled" stands for a declined call and differs from "false", which is an answer.
// The final test skips the rendering and inspects the returned value, because text cannot show
// whether storage is shared.
struct Case {
  // A view, so the name must outlive the table. The rows pass string literals, which do; a
  // temporary string would dangle.
  std::string_view name;
  std::vector<PhpValue> args;
  // The rendered form, so the type shows: trim of the integer 5 expects "5" in quotes,
  // mb_convert_encoding of it expects a bare 5.
  std::string expected;
};

void check(const std::vector<Case>& cases) {
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    // Every row fails at this same source line, so the message carries the index, counted from 0.
    // EXPECT rather than ASSERT lets the later rows still run.
    EXPECT_EQ(direct(c.name, c.args), c.expected) << "case " << i << ": " << c.name;
  }
}

// Adds the quotes and escapes nothing, so quotes and control bytes inside stay raw. A plain
// literal ends at its first NUL; expected texts with a NUL must come in as a std::string with an
// explicit length.
std::string q(std::string_view bytes) { return "\"" + std::string(bytes) + "\""; }

// Mapping goes byte by byte over ASCII letters, so the UTF-8 bytes C3 89 pass through unchanged. A
// delimiter argument to ucwords replaces the default set: with "-", the w after the space stays
// small and the one after the hyphen is raised.
TEST(StringsComputed, CaseMapping) {
  check({
      {"strtolower", {S("AbC\xC3\x89Z")}, q("abc\xC3\x89z")},
      {"mb_strtolower", {S("ÄB")}, q("Äb")},
      {"strtoupper", {S("ab\xE9\xC3\xA9z")}, q("AB\xE9\xC3\xA9Z")},  // non-ASCII kept
      {"mb_strtoupper", {I(12)}, q("12")},
      {"ucfirst", {S("hello")}, q("Hello")},
      {"ucfirst", {S("")}, q("")},
      {"lcfirst", {S("HELLO")}, q("hELLO")},
      {"ucwords", {S("hello world-wide")}, q("Hello World-wide")},
      {"ucwords", {S("hello world-wide"), S("-")}, q("Hello world-Wide")},
      {"ucwords", {S("a\tb\nc\rd\x0B" "e f")}, q("A\tB\nC\rD\x0B" "E F")},
      {"ucwords", {S("xax"), S("x")}, q("xAx")},  // a delimiter is never mapped
      {"strtolower", {}, "not handled"},
      {"ucwords", {}, "not handled"},
  });
}

TEST(StringsComputed, TrimmingAndReversing) {
  // The explicit length 12 keeps the NULs in the first text. In the "a..c" rows the set is just a,
  // dot and c, so "a..b" loses its first three bytes and stops at b.
  check({
      {"trim", {S(std::string(" \t\n\r\0\x0B" "x y \x0B\0", 12))}, q("x y")},
      {"trim", {S("\fx\f")}, q("\fx\f")},  // form feed is not in the default set
      {"trim", {S("abcxcba"), S("a..c")}, q("bcxcb")},  // ".." is no range: b stays
      {"trim", {S("a..b"), S("a..c")}, q("b")},
      {"ltrim", {S("xxaxx"), S("x")}, q("axx")},
      {"rtrim", {S("xxaxx"), S("x")}, q("xxa")},
      {"chop", {S("  a  ")}, q("  a")},
      {"trim", {S("xxx"), S("x")}, q("")},
      {"trim", {I(5)}, q("5")},
      {"strrev", {S("abc")}, q("cba")},
      {"strrev", {S(std::string("a\0b", 3))}, q(std::string("b\0a", 3))},
      {"trim", {}, "not handled"},
  });
}

// An empty needle is found by str_contains and str_ends_with, yet strstr and strrchr answer false
// for it. The span functions count from the offset: "aab" from 1 leaves "ab", a run of 1, while
// offset 3 equals the length and restarts at 0, giving 2. For strrchr, 47 + 256 is 303, whose low
// 8 bits are 47 again, the slash.
TEST(StringsComputed, Searching) {
  check({
      {"str_contains", {S("abc"), S("")}, "true"},
      {"str_contains", {S("abc"), S("bc")}, "true"},
      {"str_contains", {S("abc"), S("cb")}, "false"},
      {"str_starts_with", {S("abc"), S("ab")}, "true"},
      {"str_starts_with", {S("ab"), S("abc")}, "false"},
      {"str_ends_with", {S("abc"), S("")}, "true"},
      {"str_ends_with", {S("abc"), S("bc")}, "true"},
      {"str_ends_with", {S("abc"), S("ab")}, "false"},
      {"strstr", {S("user@host@x"), S("@")}, q("@host@x")},
      {"strstr", {S("user@host"), S("@"), B(true)}, q("user")},
      {"strchr", {S("a1b12"), I(12)}, q("12")},  // an integer needle is its digits
      {"strstr", {S("abc"), S("")}, "false"},
      {"strstr", {S("abc"), S("x")}, "false"},
      {"stristr", {S("HayStack"), S("ST")}, q("Stack")},
      {"stristr", {S("HayStack"), S("st"), B(true)}, q("Hay")},
      {"stristr", {S("\xC4x"), S("\xE4")}, "false"},  // only A-Z fold
      {"strrchr", {S("a/b/c"), I(47)}, q("/c")},
      {"strrchr", {S("a/b/c"), S("/x")}, q("/c")},   // the first byte of a string
      {"strrchr", {S("a/b/c"), I(47 + 256)}, q("/c")},  // low 8 bits of an integer
      {"strrchr", {S("abc"), S("")}, "false"},
      {"strrchr", {S("abc"), S("x")}, "false"},
      {"strspn", {S("42 is it"), S("1234567890")}, "2"},
      {"strcspn", {S("abcd"), S("cd")}, "2"},
      {"strspn", {S("aab"), S("a"), I(1)}, "1"},
      {"strspn", {S("aab"), S("a"), I(-1)}, "2"},  // negative: from 0
      {"strspn", {S("aab"), S("a"), I(3)}, "2"},   // not inside the text: from 0
      {"strcspn", {S("abc"), S("")}, "3"},
      {"strtok", {S("a b")}, q("a")},
      {"strtok", {S(" ")}, q("")},
      {"strtok", {S("a,b;c"), S(";,")}, q("a")},
      {"strtok", {S("abc"), S(",")}, q("abc")},
      {"strstr", {S("a")}, "not handled"},
      {"str_contains", {S("a")}, "not handled"},
      {"strrchr", {S("a")}, "not handled"},
      {"strspn", {S("a")}, "not handled"},
      {"strtok", {}, "not handled"},
  });
}

// Results are exactly -1, 0 or 1, never a byte difference. "1.10" sorts below "1.9" because the
// third bytes are '1' and '9', and so ">=" is false for that pair. When one text is a prefix of
// the other, the shorter is less, even if the length limit exceeds both.
TEST(StringsComputed, Comparing) {
  check({
      {"strcmp", {S("a"), S("b")}, "-1"},
      {"strcmp", {S("b"), S("a")}, "1"},
      {"strcmp", {S("ab"), S("a")}, "1"},
      {"strcmp", {S("a"), S("a")}, "0"},
      {"strcmp", {S("\xFF"), S("a")}, "1"},  // bytes compare unsigned
      {"strcmp", {S("a"), S("A")}, "1"},
      {"strcasecmp", {S("a"), S("A")}, "0"},
      {"strcasecmp", {S("B"), S("a")}, "1"},
      {"strncmp", {S("abcx"), S("abcy"), I(3)}, "0"},
      {"strncmp", {S("abcx"), S("abcy"), I(4)}, "-1"},
      {"strncmp", {S("abcx"), S("abcy")}, "-1"},
      {"strncmp", {S("ab"), S("abc"), I(5)}, "-1"},
      {"strncasecmp", {S("HELLO"), S("help"), I(3)}, "0"},
      {"strncasecmp", {S("HELLO"), S("help"), I(4)}, "-1"},
      {"version_compare", {S("1.10"), S("1.9")}, "-1"},  // byte order
      {"version_compare", {S("1.10"), S("1.9"), S(">=")}, "false"},
      {"version_compare", {S("5.6"), S("5.6"), S("eq")}, "true"},
      {"version_compare", {S("7.4"), S("5.6"), S("gt")}, "true"},
      {"version_compare", {S("7.4"), S("5.6"), S("<>")}, "false"},  // unknown operator
      {"version_compare", {S("7.4"), S("5.6"), S("ne")}, "true"},
      {"version_compare", {S("1"), S("2"), S("le")}, "true"},
      {"strcmp", {S("a")}, "not handled"},
      {"version_compare", {S("a")}, "not handled"},
  });
}

// Octal escapes take at most three digits, a leading 0 included: "\0777" reads 077, which is 63 or
// '?', and leaves the last 7 as text; "\400" is 256, whose low 8 bits are 0. In preg_quote each
// byte of the second argument is escaped too, not only the first. chunk_split puts the ending
// after every piece, the last one included, so an empty text still yields one ending.
TEST(StringsComputed, Escaping) {
  check({
      {"addslashes", {S(std::string("O'Re\"il\\ly\0", 11))}, q("O\\'Re\\\"il\\\\ly\\0")},
      {"mysql_real_escape_string", {S(std::string("a\0b\nc\rd\x1A" "e'f\"g\\", 14))},
       q("a\\0b\\nc\\rd\\Ze\\'f\\\"g\\\\")},
      {"mysqli_real_escape_string", {S("it's")}, q("it\\'s")},
      {"preg_quote", {S(".\\+*?[^]$(){}=!<>|:-#/")},
       q("\\.\\\\\\+\\*\\?\\[\\^]\\$\\(\\)\\{\\}\\=\\!\\<\\>\\|\\:\\-\\#/")},
      {"preg_quote", {S("a/b#c"), S("/a")}, q("\\a\\/b\\#c")},
      {"preg_quote", {S(std::string("\0", 1))}, q(std::string("\0", 1))},  // NUL kept
      {"stripcslashes", {S("\\x41")}, q("A")},
      {"stripcslashes", {S("\\101\\1\\400")}, q(std::string("A\x01\x00", 3))},  // octal, low 8 bits
      {"stripcslashes", {S("\\0101")}, q("\x08" "1")},
      {"stripcslashes", {S("\\0")}, q(std::string("\0", 1))},
      {"stripcslashes", {S("\\0777")}, q("?7")},  // the 0 and at most two more digits
      {"stripcslashes", {S("\\x4g")}, q("\x04g")},
      {"stripcslashes", {S("\\xg")}, q("\\xg")},  // no hex digit: backslash stays
      {"stripcslashes", {S("\\X7e\\x7E1")}, q("~~1")},
      {"stripcslashes", {S("\\n\\r\\t\\v\\f\\e\\E")}, q("\n\r\t\x0B\f\x1B\x1B")},
      {"stripcslashes", {S("\\'\\\"\\\\\\q\\a")}, q("'\"\\qa")},
      {"stripcslashes", {S("end\\")}, q("end\\")},
      {"nl2br", {S("a\nb\r\nc")}, q("a<br />\nb\r<br />\nc")},
      {"chunk_split", {S("abcde"), I(2), S("|")}, q("ab|cd|e|")},
      {"chunk_split", {S("abcd"), I(2), S("|")}, q("ab|cd|")},
      {"chunk_split", {S("abc"), I(-1), S("|")}, q("abc|")},  // huge unsigned: one piece
      {"chunk_split", {S("abc"), I(0)}, "false"},
      {"chunk_split", {S(std::string(80, 'x'))}, q(std::string(76, 'x') + "\r\n" + "xxxx\r\n")},
      {"chunk_split", {S(""), I(2), S("|")}, q("|")},
      {"addslashes", {}, "not handled"},
      {"stripcslashes", {}, "not handled"},
      {"chunk_split", {}, "not handled"},
  });
}

// The flags value 0 does not switch off quote encoding. A numeric reference is decoded only with
// its semicolon and within range: 0 stays as written, and so does 1114112, one past the highest
// Unicode code point. A percent sign without two hex digits after it is copied as is.
TEST(StringsComputed, HtmlAndUrlCoding) {
  check({
      {"htmlspecialchars", {S("<a href=\"x\">'&'</a>"), I(0), S("ISO-8859-1")},
       q("&lt;a href=&quot;x&quot;&gt;&#039;&amp;&#039;&lt;/a&gt;")},
      {"htmlentities", {S("caf\xC3\xA9 & co")}, q("caf\xC3\xA9 &amp; co")},  // five entities only
      {"html_entity_decode", {S("&amp;lt;")}, q("&lt;")},  // one pass: a result is not read again
      {"html_entity_decode", {S("&#101;&#x41;&#X42;&#0;&#65&#1114112;")}, q("eAB&#0;&#65&#1114112;")},
      {"htmlspecialchars_decode", {S("&#101;&lt;")}, q("&#101;<")},
      {"htmlspecialchars_decode", {S("&lt;b&gt; &quot;x&quot; &#039;y&#039; &eacute;")},
       q("<b> \"x\" 'y' &eacute;")},
      {"urlencode", {S("a b+c/~._-\xE9")}, q("a%20b%2Bc%2F~._-%E9")},
      {"rawurlencode", {S(std::string("\0*", 2))}, q("%00%2A")},
      {"urldecode", {S("a%41+b%zz%4")}, q("aA b%zz%4")},
      {"rawurldecode", {S("a+b%2b%e9")}, q("a+b+\xE9")},  // a plus sign stays
      {"urlencode", {}, "not handled"},
      {"html_entity_decode", {}, "not handled"},
  });
}

// Elements join by their string forms in insertion order, with keys ignored: null adds nothing,
// true adds 1, a nested array adds "Array". An array alone joins with an empty separator. The
// wordwrap and mb_convert_encoding rows return the first argument with its type kept, unlike
// strval, which turns 0.1 into a string.
TEST(StringsComputed, JoiningAndIdentities) {
  check({
      {"implode", {S(","), A({I(1), N(), B(true)})}, q("1,,1")},
      {"implode", {A({S("a"), S("b")})}, q("ab")},
      {"join", {S("-"), A({S("a"), F(1.5), A({})})}, q("a-1.5-Array")},
      {"implode", {S(","), A({})}, q("")},
      {"implode", {S("x")}, "not handled"},
      {"implode", {A({S("a")}), S(",")}, "not handled"},  // legacy order
      {"implode", {S(","), S("ab")}, "not handled"},
      {"implode", {S(","), M({{S("k"), S("v")}, {I(9), S("w")}})}, q("v,w")},
      {"print_r", {A({I(1)})}, q("Array")},
      {"var_export", {B(true)}, q("1")},
      {"strval", {F(0.1)}, q("0.1")},
      {"strval", {N()}, q("")},
      {"wordwrap", {A({S("a")}), I(2)}, "[0=>\"a\"]"},  // the argument itself
      {"mb_convert_encoding", {I(5), S("UTF-8")}, "5"},
      {"mb_strlen", {S("\xC3\xA9")}, "2"},
      {"strval", {}, "not handled"},
      {"wordwrap", {}, "not handled"},
  });
}

// Slash and backslash both separate, and the last of either decides: "a\b/c" is cut at the slash.
// A trailing separator leaves basename nothing to return, and dirname keeps a separator that
// stands first.
TEST(StringsComputed, Paths) {
  check({
      {"basename", {S("/a/b.php")}, q("b.php")},
      {"basename", {S("c:\\x\\y.txt")}, q("y.txt")},
      {"basename", {S("/a/b/")}, q("")},
      {"basename", {S("file.txt"), S(".txt")}, q("file.txt")},  // no suffix is cut
      {"dirname", {S("/etc")}, q("/")},
      {"dirname", {S("\\etc")}, q("\\")},
      {"dirname", {S("file.txt")}, q(".")},
      {"dirname", {S("/a/b/c")}, q("/a/b")},
      {"dirname", {S("a\\b/c")}, q("a\\b")},
      {"basename", {}, "not handled"},
      {"dirname", {}, "not handled"},
  });
}

// A width of 3 would force breaks into this text if wrapping took place, so the unchanged value
// shows that the width has no effect.
TEST(StringsComputed, WordwrapHandsBackTheSameValue) {
  // Held in a named vector so that the original string is still there to compare with the answer.
  const std::vector<PhpValue> args = {S("some text"), I(3)};
  const auto answer = call_direct("wordwrap", args);
  // ASSERT stops the test here, since the next line dereferences the answer and reads it as a
  // string.
  ASSERT_TRUE(answer && answer->is_string());
  // Stricter than equal bytes: a copy of the text would satisfy a table row but fail here.
  EXPECT_TRUE(answer->string_value().same_storage(args[0].string_value()));
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
