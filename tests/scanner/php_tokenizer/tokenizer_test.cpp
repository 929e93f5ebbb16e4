/*
 * Feeds short PHP snippets to the tokenizer and checks the exact split into code, string, comment
 * and whitespace tokens. One test compares whole token lists for a table of boundary inputs, after
 * copying the tokens into an owning, printable form. The other skips that copy, because it checks
 * where each token's text points: the tokens must tile the input in order, with no gap, overlap or
 * empty piece. The first test pins the kinds and borders, the second holds for input cut off in
 * the middle of a construct.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scanner/php_tokenizer/php_tokenizer.hpp"

namespace tarnwick::scanner::php_tokenizer {
namespace {

using K = PhpTokenKind;

// Owns its text, unlike the tokenizer's tokens, whose text points into the scanned input. The
// defaulted comparison covers text and kind, so a token with the right bytes but the wrong kind
// still fails a case.
struct Tok {
  std::string text;
  K kind;
  bool operator==(const Tok&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails. The kind prints as
// its enum number, and the brackets make leading or trailing whitespace in a token visible.
std::ostream& operator<<(std::ostream& os, const Tok& t) {
  return os << static_cast<int>(t.kind) << ":[" << t.text << "]";
}

// The input must outlive this call only: every token's text is copied before the function returns.
std::vector<Tok> lex(std::string_view text) {
  std::vector<Tok> out;
  for (const PhpToken& t : PhpTokenizer::tokenize(text)) out.push_back({std::string(t.text), t.kind});
  return out;
}

struct Case {
  std::string name;
  std::string input;
  std::vector<Tok> expected;
};

TEST(PhpTokenizerTokenize, EdgeCases) {
  const Case cases[] = {
      {"empty", "", {}},
      {"plain text", "hello", {{"hello", K::Code}}},
      {"tag at the very end", "<?php", {{"<?php", K::Code}}},
      {"tag keeps one whitespace byte", "<?php\n$a", {{"<?php\n", K::Code}, {"$a", K::Code}}},
      {"phpinfo is no tag", "<?phpinfo();", {{"<?phpinfo();", K::Code}}},
      {"xml is no tag", "<?xml", {{"<?xml", K::Code}}},
      {"short tag", "<? echo", {{"<?", K::Code}, {" ", K::Whitespace}, {"echo", K::Code}}},
      {"echo tag", "a<?=$x?>b",
       {{"a", K::Code}, {"<?=", K::Code}, {"$x", K::Code}, {"?>", K::Code}, {"b", K::Code}}},
      {"tag ended by a comment byte", "<?php#c", {{"<?php", K::Code}, {"#c", K::Comment}}},
      {"attribute stays code", "<?php #[Attr]", {{"<?php ", K::Code}, {"#[Attr]", K::Code}}},
      {"line comment up to the close tag", "<?php # x?>tail",
       {{"<?php ", K::Code}, {"# x", K::Comment}, {"?>", K::Code}, {"tail", K::Code}}},
      {"line comment stops before the line end", "<?php //c\r\nx",
       {{"<?php ", K::Code}, {"//c", K::Comment}, {"\r\n", K::Whitespace}, {"x", K::Code}}},
      {"block comment", "<?php a/*x*/b",
       {{"<?php ", K::Code}, {"a", K::Code}, {"/*x*/", K::Comment}, {"b", K::Code}}},
      {"unterminated block comment", "<?php /*/ x",
       {{"<?php ", K::Code}, {"/*/ x", K::Comment}}},
      {"escaped single quote", "<?php 'a\\'b'.c",
       {{"<?php ", K::Code}, {"'a\\'b'", K::String}, {".c", K::Code}}},
      {"double-quoted string ending in a backslash", "<?php \"ab\\",
       {{"<?php ", K::Code}, {"\"ab\\", K::String}}},
      {"escaped double quote", "<?php \"a\\\"b\";",
       {{"<?php ", K::Code}, {"\"a\\\"b\"", K::String}, {";", K::Code}}},
      {"close tag inside a string", "<?php echo 'a?>b';",
       {{"<?php ", K::Code}, {"echo", K::Code}, {" ", K::Whitespace}, {"'a?>b'", K::String},
        {";", K::Code}}},
      {"heredoc", "<?php $s = <<<EOT\nabc\nEOT;\n$x",
       {{"<?php ", K::Code}, {"$s", K::Code}, {" ", K::Whitespace}, {"=", K::Code},
        {" ", K::Whitespace}, {"<<<EOT\nabc\nEOT;", K::String}, {"\n", K::Whitespace},
        {"$x", K::Code}}},
      {"nowdoc", "<?php <<<'N'\n$a\nN\n.1",
       {{"<?php ", K::Code}, {"<<<'N'\n$a\nN", K::String}, {"\n", K::Whitespace},
        {".1", K::Code}}},
      {"indented closing label", "<?php <<<EOT\nabc\n  EOT;\n$x",
       {{"<?php ", K::Code}, {"<<<EOT\nabc\n  EOT;\n$x", K::String}}},
      {"label must be followed by a line end or ;", "<?php <<<A\nAB\nA\n",
       {{"<?php ", K::Code}, {"<<<A\nAB\nA", K::String}, {"\n", K::Whitespace}}},
      {"empty label closes at an empty line", "<?php <<< x\nab\n\ny",
       {{"<?php ", K::Code}, {"<<< x\nab\n", K::String}, {"\n", K::Whitespace},
        {"y", K::Code}}},
      {"vertical tab is not lexer whitespace", "<?php a\vb", {{"<?php ", K::Code}, {"a\vb", K::Code}}},
      {"cut-off UTF-8 sequence ends the scan", "<?php \xE2\x82", {{"<?php ", K::Code}, {"\xE2\x82", K::Code}}},
      {"UTF-8 lead byte swallows a quote", "<?php \xC3' x", {{"<?php ", K::Code}, {"\xC3'", K::Code},
                                                          {" ", K::Whitespace}, {"x", K::Code}}},
      // In every state a lead byte steps over the bytes it announces, also
      // over the byte that would end the state.
      {"lead byte swallows an open tag", "\xC3<?php x", {{"\xC3<?php x", K::Code}}},
      {"lead byte swallows a closing single quote", "<?php '\xC3' x'",
       {{"<?php ", K::Code}, {"'\xC3' x'", K::String}}},
      {"lead byte swallows a closing double quote", "<?php \"\xC3\" x\"",
       {{"<?php ", K::Code}, {"\"\xC3\" x\"", K::String}}},
      {"lead byte swallows a line end in a comment", "<?php # a\xC3\nb",
       {{"<?php ", K::Code}, {"# a\xC3\nb", K::Comment}}},
      {"lead byte swallows a comment's closing star", "<?php /*\xC3*/ x",
       {{"<?php ", K::Code}, {"/*\xC3*/ x", K::Comment}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lex(c.input), c.expected);
  }
}

// Most of these inputs stop inside a string, heredoc, comment, tag or UTF-8 sequence, where a
// scanner could easily drop the rest or emit an empty last token.
TEST(PhpTokenizerTokenize, TokensAreContiguousAndNonEmpty) {
  const std::string inputs[] = {
      "<?php /* a */ $x = \"q\\\"\" . 'w' ; // e\n?><b><?= 1 ?>",
      "<?php <<<\"H\"\n  x\nH;\n#c\r\n",
      "\xF0\x9F\x98\x80<?php \xF0\x9F",
      "<?php '", "<?php \"", "<?php <<<", "<?php #", "<?php /*", "<?", "<?p",
  };
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    std::string joined;
    for (const PhpToken& t : PhpTokenizer::tokenize(input)) {
      EXPECT_FALSE(t.text.empty());
      // The joined text holds all bytes before this token, so its size is the offset where the
      // token must start. After "<?php " that is 6. Comparing pointers also proves that the text
      // is a view into the input and not a copy.
      EXPECT_EQ(t.text.data(), input.data() + joined.size());
      joined.append(t.text);
    }
    // The loop cannot notice bytes missing after the last token; this comparison does.
    EXPECT_EQ(joined, input);
  }
}

}  // namespace
}  // namespace tarnwick::scanner::php_tokenizer
