// The PHP tokenizer: a table of texts and the tokens they give, the token
// debug forms, the deadline and the hand-over of the run's script.
#include "php_vm/tokenizer/tokenizer.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "php_vm/builtins/builtins.hpp"
#include "php_vm/debug_writer.hpp"
#include "support/text.hpp"

namespace tarnwick::php_vm::tokenizer {
namespace {

namespace test_support = tarnwick::test_support;

// Tokens in a compact, readable form: the kind's name, then any payload in
// parentheses, byte payloads as text with non-printable bytes as \xNN.
std::string render(const std::vector<Token>& tokens) {
  std::string out;
  for (const Token& t : tokens) {
    // Puts a space between tokens but none at the start, so the expected strings need no trimming.
    if (!out.empty()) out += ' ';
    out += token_kind_name(t.kind);
    switch (t.kind) {
      case TokenKind::IntLiteral: out += "(" + std::to_string(t.int_value) + ")"; break;
      // The debug format keeps a fraction on whole numbers, so 1500 prints as 1500.0 and cannot be
      // mistaken for an integer.
      case TokenKind::FloatLiteral: out += "(" + format_debug_float(t.float_value) + ")"; break;
      case TokenKind::StringLiteral: case TokenKind::InlineHtml: case TokenKind::Identifier:
      case TokenKind::Variable: {
        out += '(';
        for (char c : t.text) {
          // Plain char may be signed. Without the cast 0xC3 would be negative, the range test
          // would still escape it, but b >> 4 would index before the start of kHex.
          const auto b = static_cast<unsigned char>(c);
          // A backslash is printable and goes out as it is. A backslash in an expected string can
          // therefore be a real byte of the payload as well as the start of an escape.
          if (b >= 0x20 && b < 0x7F) {
            out += c;
          } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
          }
        }
        out += ')';
        break;
      }
      // The other kinds carry no payload, so their name says everything.
      default: break;
    }
  }
  return out;
}

// Turns an error into text with an "error: " prefix, so the deadline tests can compare a timeout
// the same way as a token list. The default deadline never passes.
std::string tokenize(std::string_view text, VmDeadline deadline = VmDeadline::none()) {
  Tokenizer tokenizer(text);
  auto tokens = tokenizer.tokenize_with_deadline(deadline);
  if (!tokens) return "error: " + tokens.error().message();
  return render(*tokens);
}

std::string utf16le(std::string_view ascii) {
  // The little-endian byte-order mark, followed in the loop by the low byte of each unit and a
  // zero high byte: "1" becomes 31 00. That holds for ASCII input alone.
  std::string out = "\xFF\xFE";
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

// The expected tokens are written in the form render gives them.
struct Case {
  std::string what;
  std::string text;
  std::string tokens;
};

void run_cases(const std::vector<Case>& cases) {
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all failing rows by their
  // label.
  for (const auto& c : cases) EXPECT_EQ(tokenize(c.text), c.tokens) << c.what;
}

TEST(Tokenizer, TagsAndInlineHtml) {
  // Html before the first tag is dropped, while html after a close tag becomes a token. Tags
  // themselves leave nothing behind: "1?>" yields no Semicolon, and "?><?php" no empty InlineHtml.
  // "<?=" is the exception and gives Echo. After __halt_compiler even its own parentheses are left
  // out. In the last row the two \x01 bytes form one unit above the ASCII range, which is narrowed
  // to "?" and so read as Question; the final "x" has no second byte and goes.
  run_cases({
      {"empty input", "", "Eof"},
      {"an open tag alone", "<?php", "Eof"},
      {"html with two tags and no code", "<html><body>hello", "Eof"},
      {"html before the first tag is dropped", "<p>hi</p><?php echo 1;",
       "Echo IntLiteral(1) Semicolon Eof"},
      {"html between two blocks", "<?php echo 1; ?>tail<?php echo 2;",
       "Echo IntLiteral(1) Semicolon InlineHtml(tail) Echo IntLiteral(2) Semicolon Eof"},
      {"a close tag right before an open tag", "<?php echo 1; ?><?php echo 2;",
       "Echo IntLiteral(1) Semicolon Echo IntLiteral(2) Semicolon Eof"},
      {"short echo tag", "<b><?=$a?>", "Echo Variable(a) Eof"},
      {"short echo tag after a close tag", "<?php 1?>x<?=2;",
       "IntLiteral(1) InlineHtml(x) Echo IntLiteral(2) Semicolon Eof"},
      {"upper-case tag is the short tag and a name", "<?PHP echo 1;",
       "Identifier(PHP) Echo IntLiteral(1) Semicolon Eof"},
      {"tags inside code are skipped", "<?php echo 1; <?php <? echo 2;",
       "Echo IntLiteral(1) Semicolon Echo IntLiteral(2) Semicolon Eof"},
      {"a '#' comment runs into the close tag", "<?php # note ?>tail<?php 1;",
       "InlineHtml(tail) IntLiteral(1) Semicolon Eof"},
      {"a '//' comment stops at a line end", "<?php // x\n1;", "IntLiteral(1) Semicolon Eof"},
      {"an unclosed block comment swallows the rest", "<?php 1; /* $a = 2;", "IntLiteral(1) Semicolon Eof"},
      {"__halt_compiler ends the text", "<?php a(); __halt_compiler ( ) ; $x = 1; ?> <?php 2",
       "Identifier(a) OpenParen CloseParen Semicolon Identifier(__halt_compiler) Eof"},
      {"only the lower-case word halts", "<?php __HALT_COMPILER; 1",
       "Identifier(__HALT_COMPILER) Semicolon IntLiteral(1) Eof"},
      {"UTF-16LE text", utf16le("<?php 1"), "IntLiteral(1) Eof"},
      {"UTF-16LE: a wide unit becomes '?', an odd last byte is dropped",
       utf16le("<?php $a") + std::string("\x01\x01", 2) + "x",
       "Variable(a) Question Eof"},
  });
}

TEST(Tokenizer, BareCode) {
  // A text without an open tag is read as code if it starts like code, with a variable or a call
  // for example, after whitespace, a byte-order mark or comments. One leading html tag may come
  // before it, and in the script row the closing element goes too. Anything else counts as html
  // before the first tag and gives just Eof, which is why "{" and "1 + 2;" yield no tokens.
  run_cases({
      {"an assignment", "$x = 1;", "Variable(x) Assign IntLiteral(1) Semicolon Eof"},
      {"a call", "  foo();", "Identifier(foo) OpenParen CloseParen Semicolon Eof"},
      {"a brace is no code", "{ $a = 1; }", "Eof"},
      {"a digit is no code", "1 + 2;", "Eof"},
      {"script element", "<script>$a=1;</script>\n",
       "Variable(a) Assign IntLiteral(1) Semicolon Eof"},
      {"byte-order mark and a comment", "\xEF\xBB\xBF // c\n@f();",
       "At Identifier(f) OpenParen CloseParen Semicolon Eof"},
      {"a second tag is not skipped", "<p><b>$a", "Eof"},
  });
}

TEST(Tokenizer, VariablesAndNames) {
  // A "$" in front of another "$" or a brace becomes VariableVariable, even with blanks or a
  // comment between; in front of anything else it degrades to a one-byte string, as in "$ 1".
  // Directly attached digits do make a name. Bytes outside ASCII are spelled out in hex, the same
  // way for variables and identifiers, so both sides of the caf\xC3\xA9 row still match. die and
  // exit share one kind, and words such as true or array stay identifiers.
  run_cases({
      {"variable variable", "<?php $$a", "VariableVariable Variable(a) Eof"},
      {"each dollar is one level", "<?php $$$a", "VariableVariable VariableVariable Variable(a) Eof"},
      {"dollar, blank, brace", "<?php $ {", "VariableVariable OpenBrace Eof"},
      {"dollar, comment, brace", "<?php $/* c */{", "VariableVariable OpenBrace Eof"},
      {"dollar, blank, digit", "<?php $ 1", "StringLiteral($) IntLiteral(1) Eof"},
      {"digits are name bytes", "<?php $1", "Variable(1) Eof"},
      {"non-ASCII name bytes", "<?php $caf\xC3\xA9 = caf\xC3\xA9;",
       "Variable(caf_xc3_xa9) Assign Identifier(caf_xc3_xa9) Semicolon Eof"},
      {"keywords in any case", "<?php ECHO Echo echo EXIT die exit",
       "Echo Echo Echo Die Die Die Eof"},
      {"words that are no keywords", "<?php true array fn yield int",
       "Identifier(true) Identifier(array) Identifier(fn) Identifier(yield) Identifier(int) Eof"},
      {"long keywords", "<?php create_function include_once REQUIRE_ONCE endforeach instanceof",
       "CreateFunction IncludeOnce RequireOnce EndForEach Instanceof Eof"},
      {"word operators", "<?php and or xor", "KeywordAnd KeywordOr KeywordXor Eof"},
      {"a cast reaches the parser as three tokens", "<?php (int)$a",
       "OpenParen Identifier(int) CloseParen Variable(a) Eof"},
  });
}

TEST(Tokenizer, Numbers) {
  // The base is chosen from the prefix and revised by what follows. "018" reads 01 as octal and
  // leaves the 8 as a second number, "08" has no octal run and is decimal, and "017e1" is 17 times
  // 10, not 15 times 10. An integer that does not fit 64 signed bits becomes 0 instead of a float:
  // 9223372036854775807 is the last value kept. An exponent without digits makes the whole number
  // 0.0, while an oversized float becomes infinity.
  run_cases({
      {"hex, binary, octal", "<?php 0x1F 0XfF 0b101 017 00", "IntLiteral(31) IntLiteral(255) IntLiteral(5) IntLiteral(15) IntLiteral(0) Eof"},
      {"8 ends an octal run", "<?php 018", "IntLiteral(1) IntLiteral(8) Eof"},
      {"a zero before 8 is decimal", "<?php 08", "IntLiteral(8) Eof"},
      {"an octal run before a fraction is decimal", "<?php 017.5 017e1",
       "FloatLiteral(17.5) FloatLiteral(170.0) Eof"},
      {"largest integer", "<?php 9223372036854775807", "IntLiteral(9223372036854775807) Eof"},
      {"2^63 overflows to 0", "<?php 9223372036854775808", "IntLiteral(0) Eof"},
      {"hex overflow", "<?php 0x10000000000000000", "IntLiteral(0) Eof"},
      {"prefix without digits", "<?php 0x 0b", "IntLiteral(0) IntLiteral(0) Eof"},
      {"floats", "<?php 1.5e3 .5 1E-2 2e+1", "FloatLiteral(1500.0) FloatLiteral(0.5) FloatLiteral(0.01) FloatLiteral(20.0) Eof"},
      {"an exponent without digits", "<?php 1e 1e+", "FloatLiteral(0.0) FloatLiteral(0.0) Eof"},
      {"a float too large", "<?php 1e999", "FloatLiteral(inf) Eof"},
      {"1. is an integer and a dot", "<?php 1.", "IntLiteral(1) Dot Eof"},
      {"digit separators are not part of a number", "<?php 1_000", "IntLiteral(1) Identifier(_000) Eof"},
  });
}

TEST(Tokenizer, Strings) {
  // Backslashes are doubled for C++, so "\\x41" is the PHP escape \x41. In the long row \x41 and
  // octal 101 both give "A", 1F600 becomes four UTF-8 bytes, and the unknown \q keeps its
  // backslash. Octal 777 is 511, which leaves 255 modulo 256. A code point that is empty, a
  // surrogate, above 10FFFF or not hex turns into EF BF BD. An unclosed quote consumes the rest of
  // the text and yields no token, but an unclosed backquote yields what it has read.
  run_cases({
      {"single-quoted escapes", "<?php 'a\\'b\\\\c\\d'", "StringLiteral(a'b\\c\\d) Eof"},
      {"single-quoted, backslash last", "<?php 'a\\", "Eof"},
      {"unclosed single quote", "<?php 'abc; $x", "Eof"},
      {"double-quoted escapes", "<?php \"\\x41\\101\\u{1F600}\\q\"",
       "StringLiteral(AA\\xF0\\x9F\\x98\\x80\\q) Eof"},
      {"short escapes", "<?php \"\\n\\t\\r\\v\\e\\f\\\\\\$\\\"\"",
       "StringLiteral(\\x0A\\x09\\x0D\\x0B\\x1B\\x0C\\$\") Eof"},
      {"escapes that stay", "<?php \"\\xZ\\u0041\\8\"", "StringLiteral(\\xZ\\u0041\\8) Eof"},
      {"octal wraps at 256", "<?php \"\\777\\0\"", "StringLiteral(\\xFF\\x00) Eof"},
      {"bad code points", "<?php \"\\u{}\\u{D800}\\u{110000}\\u{zz}\"",
       "StringLiteral(\\xEF\\xBF\\xBD\\xEF\\xBF\\xBD\\xEF\\xBF\\xBD\\xEF\\xBF\\xBD) Eof"},
      {"empty double-quoted string", "<?php \"\"", "StringLiteral() Eof"},
      {"unclosed double quote", "<?php \"abc $x", "Eof"},
      {"backquotes keep their bytes", "<?php `ls \\` -l`", "StringLiteral(ls \\` -l) Eof"},
      {"unclosed backquote takes the rest", "<?php `ls", "StringLiteral(ls) Eof"},
  });
}

TEST(Tokenizer, Interpolation) {
  // A string with variables becomes its parts joined by Dot, without empty pieces, so "$b" is just
  // the variable. A bare key in a simple index is a string, while in the braced form it stays an
  // identifier. A braced form is tried first and undone if it does not end properly: in "{$a->b}"
  // the brace becomes text, reading resumes at "$a" as a simple variable, and "->b}" is text
  // again. If the quote never closes, the parts found so far are dropped too, as the last row
  // shows.
  run_cases({
      {"simple variable between text", "<?php \"a $b c\"",
       "StringLiteral(a ) Dot Variable(b) Dot StringLiteral( c) Eof"},
      {"only a variable", "<?php \"$b\"", "Variable(b) Eof"},
      {"one index after a simple variable", "<?php \"$a[0]\"",
       "Variable(a) OpenBracket IntLiteral(0) CloseBracket Eof"},
      {"a bare or zero-led index is a string key", "<?php \"$a[key]$a[01]\"",
       "Variable(a) OpenBracket StringLiteral(key) CloseBracket Dot Variable(a) OpenBracket "
       "StringLiteral(01) CloseBracket Eof"},
      {"a variable and a negative index", "<?php \"$a[$i]$a[-1]\"",
       "Variable(a) OpenBracket Variable(i) CloseBracket Dot Variable(a) OpenBracket Minus "
       "IntLiteral(1) CloseBracket Eof"},
      {"an unclosed index is text", "<?php \"$a[0\"", "Variable(a) Dot StringLiteral([0) Eof"},
      {"braced with index groups", "<?php \"{$a['k'][0][$i][\"x\\x41\"][c]}\"",
       "Variable(a) OpenBracket StringLiteral(k) CloseBracket OpenBracket IntLiteral(0) "
       "CloseBracket OpenBracket Variable(i) CloseBracket OpenBracket StringLiteral(xA) "
       "CloseBracket OpenBracket Identifier(c) CloseBracket Eof"},
      {"an empty index", "<?php \"{$a[]}\"", "Variable(a) OpenBracket CloseBracket Eof"},
      {"a comment inside an index", "<?php \"{$a[ /* x */ 0]}\"",
       "Variable(a) OpenBracket IntLiteral(0) CloseBracket Eof"},
      {"a property is no form: rolled back", "<?php \"{$a->b}\"",
       "StringLiteral({) Dot Variable(a) Dot StringLiteral(->b}) Eof"},
      {"an index without ']' rolls back", "<?php \"{$a[1}\"",
       "StringLiteral({) Dot Variable(a) Dot StringLiteral([1}) Eof"},
      {"dollar brace name", "<?php \"${x}y\"", "Variable(x) Dot StringLiteral(y) Eof"},
      {"dollar brace quoted names", "<?php \"${'y z'}${\"q\\x41\"}\"",
       "Variable(y z) Dot Variable(qA) Eof"},
      {"dollar brace quoted name with invalid UTF-8", "<?php \"${\"\\xff\"}\"",
       "Variable(\\xEF\\xBF\\xBD) Eof"},
      {"dollar brace dollar", "<?php \"${$n['k']}\"",
       "VariableVariable Identifier(n) OpenBracket StringLiteral(k) CloseBracket Eof"},
      {"dollar brace without '}' rolls back", "<?php \"${ab\"", "StringLiteral(${ab) Eof"},
      {"a lone dollar", "<?php \"$ $1 {$\"", "StringLiteral($ $1 {$) Eof"},
      {"escaped dollar", "<?php \"\\$a\"", "StringLiteral($a) Eof"},
      {"two variables", "<?php \"$a$b\"", "Variable(a) Dot Variable(b) Eof"},
      {"an interpolation then an unclosed string", "<?php \"$a", "Eof"},
  });
}

TEST(Tokenizer, Heredoc) {
  // The indentation of the closing line is taken off the body lines, and the line break before
  // that line is not part of the body. With CR LF both bytes of that last break go, while
  // "l1\r\nl2" keeps the inner one. The label closes the body just at the start of a line and as a
  // whole word: with label A, neither "xA" nor "AB" ends it. Without a closing line the body runs
  // to the end of the text, less its final line feed.
  run_cases({
      {"heredoc: the closing line's indentation is removed, the body interpolates",
       "<?php <<<EOT\n  a $x\n  EOT;\necho 1;",
       "StringLiteral(a ) Dot Variable(x) Semicolon Echo IntLiteral(1) Semicolon Eof"},
      {"heredoc escapes; a double quote stays escaped", "<?php <<<EOT\n\\t\\x41\\\"\nEOT;",
       "StringLiteral(\\x09A\\\") Semicolon Eof"},
      {"nowdoc: no escapes, no interpolation", "<?php <<<'N'\n  $x\\t\n  N;",
       "StringLiteral($x\\t) Semicolon Eof"},
      {"nowdoc with CR LF", "<?php <<<'N'\r\nl1\r\nl2\r\nN\r\n1",
       "StringLiteral(l1\\x0D\\x0Al2) IntLiteral(1) Eof"},
      {"quoted heredoc label", "<?php <<<\"H\"\nx\nH\n", "StringLiteral(x) Eof"},
      {"a label inside a line does not close", "<?php <<<A\nxA\nAB\nA\n",
       "StringLiteral(xA\\x0AAB) Eof"},
      {"unclosed body runs to the end", "<?php <<<A\nl1\nl2\n", "StringLiteral(l1\\x0Al2) Eof"},
      {"input ends on the opening line", "<?php <<<A", "StringLiteral() Eof"},
      {"spaces before the label", "<?php <<< x", "StringLiteral() Eof"},
      {"an empty label yields no token", "<?php <<< ;", "Semicolon Eof"},
  });
}

TEST(Tokenizer, Operators) {
  run_cases({
      {"longest match", "<?php !== != <> ! === == => = ** **= *= * ?\?= ?? ? -> -- -= - ...",
       "NotIdentical NotEq NotEq Exclaim Identical Eq Arrow Assign Power PowerAssign StarAssign "
       "Star NullCoalesceAssign DoubleQuestion Question ObjectOp Decrement MinusAssign Minus "
       "Ellipsis Eof"},
      {"shifts and comparisons", "<?php <<= << <= < >= >>= >> > :: : .= .",
       "ShiftLeftAssign ShiftLeft LtEq Lt GtEq ShiftRightAssign ShiftRight Gt DoubleColon Colon "
       "DotAssign Dot Eof"},
      {"single bytes", "<?php ()[]{},;@\\~&&&=&||=|^=^%=%++ += + /= /",
       "OpenParen CloseParen OpenBracket CloseBracket OpenBrace CloseBrace Comma Semicolon At "
       "Backslash Tilde DoubleAmp AmpAssign Amp DoublePipe Assign Pipe CaretAssign Caret "
       "PercentAssign Percent Increment PlusAssign Plus SlashAssign Slash Eof"},
      {"a short echo tag inside code", "<?php <?= 1", "Echo IntLiteral(1) Eof"},
      {"bytes that start no token are skipped", std::string("<?php \x01\x7F\x0B 1"),
       "IntLiteral(1) Eof"},
  });
}

TEST(Token, DebugForms) {
  struct Case {
    Token token;
    std::string form;
  };
  // String and html payloads are shown as byte lists, since they may hold any bytes: "hi" is [104,
  // 105]. Names are shown as quoted, escaped text. Floats keep a mark of their type, either ".0"
  // or an exponent.
  const Case cases[] = {
      {Token::integer(-5), "IntLiteral(-5)"},
      {Token::floating(1.0), "FloatLiteral(1.0)"},
      {Token::floating(1e16), "FloatLiteral(1e16)"},
      {Token::string("hi"), "StringLiteral([104, 105])"},
      {Token::string(""), "StringLiteral([])"},
      {Token::identifier("f"), "Identifier(\"f\")"},
      {Token::variable("a\"b"), "Variable(\"a\\\"b\")"},
      {Token::inline_html("<"), "InlineHtml([60])"},
      {Token::of(TokenKind::VariableVariable), "VariableVariable"},
      {Token::of(TokenKind::DoubleQuestion), "DoubleQuestion"},
      {Token::of(TokenKind::Eof), "Eof"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.token.debug_form(), c.form);
  // At about four characters per byte the full list would take some 20,000. The form is cut at the
  // cap instead and ends three bytes beyond it.
  EXPECT_EQ(Token::string(std::string(5000, 'a')).debug_form().size(), DebugWriter::kMessageCap + 3);
}

TEST(Token, KindsAreNumberedAndNamedInOrder) {
  // Fixed numbers at several places in the enum, so a kind inserted or moved before one of them
  // shows up here.
  EXPECT_EQ(static_cast<int>(TokenKind::VariableVariable), 5);
  EXPECT_EQ(static_cast<int>(TokenKind::KeywordXor), 65);
  EXPECT_EQ(static_cast<int>(TokenKind::InlineHtml), 66);
  EXPECT_EQ(static_cast<int>(TokenKind::DoubleQuestion), 123);
  EXPECT_EQ(static_cast<int>(TokenKind::Eof), 126);
  // A set drops duplicates, so a size equal to the number of kinds proves that no two share a
  // name. The check for the empty string then rules out a kind that has none.
  std::set<std::string_view> names;
  for (size_t i = 0; i < kTokenKindCount; ++i) names.insert(token_kind_name(static_cast<TokenKind>(i)));
  EXPECT_EQ(names.size(), kTokenKindCount);
  EXPECT_EQ(names.count(""), 0u);
  EXPECT_EQ(token_kind_name(TokenKind::KeywordXor), "KeywordXor");
  EXPECT_EQ(token_kind_name(TokenKind::Eof), "Eof");
}

TEST(Token, EqualityIsByKindAndPayload) {
  EXPECT_EQ(Token::integer(1), Token::integer(1));
  EXPECT_NE(Token::integer(1), Token::integer(2));
  // The two zeros differ in their bits, so a comparison of raw bytes would fail here.
  EXPECT_EQ(Token::floating(0.0), Token::floating(-0.0));  // numerically
  // The payload is the same and just the kind differs, so comparing the text alone would not be
  // enough.
  EXPECT_NE(Token::string("a"), Token::identifier("a"));
  EXPECT_NE(Token::string("a"), Token::string("b"));
  EXPECT_EQ(Token::of(TokenKind::Dot), Token::of(TokenKind::Dot));
}

TEST(Tokenizer, BytesToVarName) {
  // ASCII name bytes pass through; other bytes become "_x" and two lower-case hex digits, one
  // group per byte, so the two-byte é gives "_xc3_xa9".
  EXPECT_EQ(bytes_to_var_name("abc_1"), "abc_1");
  EXPECT_EQ(bytes_to_var_name("caf\xC3\xA9"), "caf_xc3_xa9");
  EXPECT_EQ(bytes_to_var_name("\xFF"), "_xff");
}

TEST(TokenizerDeadline, AShortTextTokenizesUnderAPassedDeadline) {
  const VmDeadline past{0, 0};
  ASSERT_TRUE(past.passed());
  // The clock is not read on every step. This text is finished before the first reading, so even a
  // deadline that has long passed goes unnoticed.
  EXPECT_EQ(tokenize("<?php echo 1;", past), "Echo IntLiteral(1) Semicolon Eof");
}

TEST(TokenizerDeadline, ALongTextTimesOutUnderAPassedDeadline) {
  const VmDeadline past{0, 0};
  std::string text = "<?php ";
  for (int i = 0; i < 600; ++i) text += "1;";  // 1,200 steps
  EXPECT_EQ(tokenize(text, past), "error: wall-clock timeout exceeded");
  // The same text succeeds with an hour to spare, which shows that the error above comes from the
  // deadline and not from the input.
  EXPECT_NE(tokenize(text, VmDeadline::after(std::chrono::hours(1))).find("Eof"), std::string::npos);
}

TEST(TokenizerDeadline, TheOpenTagScanReadsTheClock) {
  // Without a tag and without code this is only Eof; a passed deadline
  // stops the scan at 4,096 bytes, and the html is then read as code until
  // the next clock reading.
  std::string html;
  // 9,000 bytes, enough to carry the scan well past its first clock reading.
  for (int i = 0; i < 3'000; ++i) html += "<p>";
  EXPECT_EQ(tokenize(html), "Eof");
  EXPECT_EQ(tokenize(html, VmDeadline{0, 0}), "error: wall-clock timeout exceeded");
}

// Every failed interpolation restarts one byte after its start; an index
// holding a comment must not send each restart to the comment's end again.
// Rescanning would take minutes here; read once it takes milliseconds.
TEST(TokenizerDeadline, ManyFailedIndexesWithACommentStayLinear) {
  // The limit serves as the measurement: if restarts rescanned the text, the time would run out
  // and the result would be an error text, which ends in none of the expected tails.
  const VmDeadline generous = VmDeadline::after(std::chrono::seconds(60));
  // Six bytes per group make 1.2 MB. Reading to the end from every group would take about 10^11
  // steps.
  const size_t groups = 200'000;
  struct Case {
    std::string what;
    std::string text;
    std::string tail;
  };
  // The first two strings are never closed, so they yield nothing but Eof. The third is closed and
  // leaves its Semicolon. There the comment does end, but then 100,000 name bytes follow with no
  // "]", so reading that name again after each failure would be just as slow as reading the
  // comment again.
  const Case cases[] = {
      {"unclosed block comment", "<?php \"" + test_support::repeat("{$a[/*", groups), "Eof"},
      {"line comment without a line end", "<?php \"" + test_support::repeat("{$a[//", groups), "Eof"},
      {"a far comment end, then a long name and no ']'",
       "<?php \"" + test_support::repeat("{$a[/*", groups) + "*/" + std::string(100'000, 'x') +
           "\";",
       "Semicolon Eof"},
  };
  for (const auto& c : cases) {
    const std::string tokens = tokenize(c.text, generous);
    // Prints the first 200 bytes at most, because a failing token list can be megabytes long.
    EXPECT_TRUE(tokens.ends_with(c.tail)) << c.what << ": " << tokens.substr(0, 200);
  }
}

TEST(TokenizerScript, TheRunsFirstTextStaysInTheCell) {
  // Starts a new run, which also empties the script cell. Texts tokenized earlier in the same
  // process would otherwise still be there and break the next check.
  builtins::set_vm_deadline(VmDeadline::none());
  EXPECT_FALSE(builtins::current_script().has_value());
  EXPECT_EQ(tokenize("<?php eval($a);"), "Eval OpenParen Variable(a) CloseParen Semicolon Eof");
  // A second text in the same run, such as the code an eval produces, is tokenized normally but
  // must not replace the first one in the cell.
  EXPECT_EQ(tokenize("echo 1;"), "Echo IntLiteral(1) Semicolon Eof");
  ASSERT_TRUE(builtins::current_script().has_value());
  EXPECT_EQ(*builtins::current_script(), "<?php eval($a);");

  // A new run starts empty; a UTF-16 text is kept narrowed.
  builtins::set_vm_deadline(VmDeadline::none());
  EXPECT_EQ(tokenize(utf16le("<?php 1")), "IntLiteral(1) Eof");
  ASSERT_TRUE(builtins::current_script().has_value());
  // The byte-order mark and the zero bytes are gone: the cell holds the text the tokens were read
  // from, not the raw input.
  EXPECT_EQ(*builtins::current_script(), "<?php 1");
  // The cell outlives this test, so it is emptied again for whatever runs next.
  builtins::set_vm_deadline(VmDeadline::none());
}

}  // namespace
}  // namespace tarnwick::php_vm::tokenizer
