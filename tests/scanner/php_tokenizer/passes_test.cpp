#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "scanner/php_tokenizer/php_tokenizer.hpp"

namespace tarnwick::scanner::php_tokenizer {
namespace {

struct SplitCase {
  std::string input;
  std::optional<std::string> head;  // none: no split
};

TEST(PhpTokenizerSplitHaltCompiler, EdgeCases) {
  const SplitCase cases[] = {
      {"<?php x(); __HALT_COMPILER ( ) ; data", "<?php x(); "},
      {"<?php __halt_compiler();\n\x01\xFF", "<?php "},
      {"<?php $__halt_compiler();", std::nullopt},
      {"<?php x__halt_compiler();", std::nullopt},
      {"<?php '__halt_compiler();';", std::nullopt},
      {"<?php // __halt_compiler();\n", std::nullopt},
      {"<?php /* __halt_compiler(); */", std::nullopt},
      {"<?php __halt_compiler() ?>", std::nullopt},
      {"<?php __halt_compiler\v();", std::nullopt},  // VT is not lexer whitespace
      {"<?php $a; __halt_compiler; __halt_compiler();", "<?php $a; __halt_compiler; "},
      {"<?php f()->__halt_compiler();", "<?php f()->"},  // "-" and ">" are no name bytes
      {"no underscores here", std::nullopt},
      {"__ but no keyword", std::nullopt},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.input);
    const auto split = PhpTokenizer::split_halt_compiler(c.input);
    ASSERT_EQ(split.has_value(), c.head.has_value());
    if (!split) continue;
    EXPECT_EQ(split->head, *c.head);
    EXPECT_EQ(std::string(split->head) + std::string(split->tail), c.input);
    EXPECT_EQ(split->head.data(), c.input.data());  // slices of the input
  }
}

struct TextCase {
  std::string input;
  std::optional<std::string> expected;  // none: the input comes back unchanged
};

void expect_text(const PhpText& out, const TextCase& c) {
  if (!c.expected) {
    EXPECT_TRUE(out.is_borrowed());
    EXPECT_EQ(out.view(), c.input);
    EXPECT_EQ(out.view().data(), c.input.data());
  } else {
    EXPECT_FALSE(out.is_borrowed());
    EXPECT_EQ(out.view(), *c.expected);
  }
}

TEST(PhpTokenizerNormalize, EdgeCases) {
  const TextCase cases[] = {
      {"<?php  echo 1; // x\n", "<?php echo 1;"},
      {"<?php echo 1;", std::nullopt},
      {"<?php a/*x*/b", "<?php ab"},
      {"<?php\necho 1;", std::nullopt},   // the tag keeps its LF; a lone space does not count
      {"<?php a\nb", "<?php a b"},        // a single LF counts
      {"<?php a\tb", std::nullopt},       // a single TAB does not
      {"<?php  a;  __halt_compiler();  raw  // data", "<?php a;__halt_compiler();  raw  // data"},
      {"<?php a; __halt_compiler();", "<?php a;__halt_compiler();"},
      {"<?php $s = 'a  b' ;  ", "<?php $s = 'a  b' ;"},
      {"", std::nullopt},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.input);
    expect_text(PhpTokenizer::normalize(c.input), c);
  }
}

// normalize spelled from its rules over the token list: comments dropped,
// a whitespace token one space unless at the start or after a space, code
// and strings copied, one trailing space removed, the tail appended; the
// input itself when nothing asks for it.
std::string reference_normalize(std::string_view text) {
  const auto split = PhpTokenizer::split_halt_compiler(text);
  const std::string_view code = split ? split->head : text;
  const auto tokens = PhpTokenizer::tokenize(code);
  bool needed = split.has_value();
  for (const PhpToken& t : tokens) {
    if (t.kind == PhpTokenKind::Comment) needed = true;
    if (t.kind == PhpTokenKind::Whitespace && (t.text.size() > 1 || t.text == "\n")) needed = true;
  }
  if (!needed) return std::string(text);
  std::string out;
  bool space = false;
  for (const PhpToken& t : tokens) {
    if (t.kind == PhpTokenKind::Comment) continue;
    if (t.kind == PhpTokenKind::Whitespace) {
      if (!space && !out.empty()) {
        out.push_back(' ');
        space = true;
      }
      continue;
    }
    out.append(t.text);
    space = t.text.back() == ' ';
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  if (split) out.append(split->tail);
  return out;
}

TEST(PhpTokenizerNormalize, AgreesWithTheTokenRulesOnGeneratedPhp) {
  // Pieces that exercise every token kind and the places where the squeezed
  // output departs from the input: single and multiple spaces, line breaks,
  // tabs, comments between code, strings ending in a space, tags, heredocs.
  const std::string pieces[] = {
      "<?php ", "<?php\n", "<?= ", "?>", "<p> x </p>", "$a", "=", " ", "  ", "\n", "\t", "\r\n ",
      "'s '", "\"d\\\" \"", "// c\n", "# c\n", "/* b */", "#[A]", "f(", ")", ";", "<<<EOT\nx  y\nEOT;\n",
      "__halt_compiler();", "\xC3\xA9", "\xE6\x97", "/", "<", "?"};
  std::mt19937 rng(17);
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    const int parts = static_cast<int>(rng() % 24);
    for (int k = 0; k < parts; ++k) text += pieces[rng() % std::size(pieces)];
    SCOPED_TRACE(text);
    const PhpText got = PhpTokenizer::normalize(text);
    const std::string want = reference_normalize(text);
    ASSERT_EQ(got.view(), want);
    if (got.is_borrowed()) ASSERT_EQ(got.view().data(), text.data());
  }
}

TEST(PhpTokenizerNormalize, AgreesWithTheTokenRulesAcrossBlockEdges) {
  // Long strings, comments and inline HTML whose ends and inner stop bytes
  // fall on or next to the 16- and 64-byte block edges of the lexer's skip,
  // and texts that end inside them.
  const std::string pieces[] = {"<?php ", "?>", " ", "  ", "\n\t", "$a", "=", ";",
                                "'", "\"", "\\", "/*", "*/", "*", "//", "#", "\n", "<", "?",
                                "\xC3\xA9", "\xE6\x97", "\xF0"};
  std::mt19937 rng(29);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int parts = static_cast<int>(rng() % 12);
    for (int k = 0; k < parts; ++k) {
      // Plain filler up to a random place near a block edge, then a piece.
      const std::size_t edge = (text.size() / 16 + 1 + rng() % 5) * 16;
      const std::size_t to = edge + rng() % 3 - 1;
      if (to > text.size()) text.append(to - text.size(), 'w');
      text += pieces[rng() % std::size(pieces)];
    }
    SCOPED_TRACE(text);
    ASSERT_EQ(PhpTokenizer::normalize(text).view(), reference_normalize(text));
  }
}

TEST(PhpTokenizerNormalize, AgreesWithTheTokenRulesOnWhitespaceRunsOfAnyLength) {
  // Code whose whitespace runs (every lexer whitespace byte, and VT, which is
  // code) run from one byte to past two 64-byte blocks, starting and ending
  // anywhere in a block; after an open tag, a comment or a string ending in
  // a space, at the text's start and at its end.
  const std::string words[] = {"$a", "f(", ")", ";", "=", "\v", "'s '", "/* c */", "// c\n",
                               "<?php ", "?>", "x", "\xC3\xA9", "/", "?"};
  const char ws[] = {' ', '\t', '\n', '\f', '\r'};
  std::mt19937 rng(41);
  for (int round = 0; round < 3000; ++round) {
    std::string text = rng() % 4 == 0 ? "" : "<?php";
    const int parts = static_cast<int>(rng() % 10);
    for (int k = 0; k < parts; ++k) {
      const std::size_t run = rng() % 3 == 0 ? rng() % 140 : rng() % 4;
      for (std::size_t i = 0; i < run; ++i) {
        text += rng() % 3 == 0 ? ws[rng() % std::size(ws)] : ' ';
      }
      if (rng() % 2 == 0) text.append(rng() % 70, 'w');
      text += words[rng() % std::size(words)];
    }
    SCOPED_TRACE(text);
    const PhpText got = PhpTokenizer::normalize(text);
    ASSERT_EQ(got.view(), reference_normalize(text));
    if (got.is_borrowed()) ASSERT_EQ(got.view().data(), text.data());
  }
}

TEST(PhpTokenizerStripCommentsFast, EdgeCases) {
  const TextCase cases[] = {
      {"# x\n<?php a;", std::nullopt},  // comments before the first "<?" stay
      {"<?php a; // c\r\nb;", "<?php a; \nb;"},
      {"<?php $#x", std::nullopt},
      {"<?php echo 1;", std::nullopt},
      {"<?php x; /* open", "<?php x; n"},
      {"<?php a /*b", "<?php a b"},    // "/*" and exactly one byte leaves that byte
      {"<?php a /*", "<?php a "},      // "/*" at the very end leaves nothing
      {"<?php a /*/ b */c", "<?php a c"},
      {"<?php a; /*x*/ b;", "<?php a;  b;"},
      {"<?php '//x' \"#y\\\"#\" z", std::nullopt},
      {"<?php a; // c ?>html // kept", "<?php a; ?>html // kept"},
      {"<?php <<<EOT\n// no comment\nEOT;\n// c\n", "<?php <<<EOT\n// no comment\nEOT;\n\n"},
      {"<?php <<<'N'\n#x\nN\n#y", "<?php <<<'N'\n#x\nN\n"},
      {"<?PHP#c\nx", "<?PHP\nx"},
      {"<?php a # c", "<?php a "},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.input);
    expect_text(PhpTokenizer::strip_comments_fast(c.input), c);
  }
}

TEST(PhpTokenizerParseNumber, EdgeCases) {
  using E = ParseNumberError;
  const std::pair<std::string, std::expected<uint32_t, E>> cases[] = {
      {" 0x41 ", 65u},
      {"0101", 65u},
      {"089", 89u},
      {"0", 0u},
      {"+5", 5u},
      {"0x+41", 65u},
      {"0xFFFFFFFF", 4294967295u},
      {"", std::unexpected(E::Empty)},
      {"+", std::unexpected(E::Empty)},
      {"0x", std::unexpected(E::Empty)},
      {"4294967296", std::unexpected(E::TooLarge)},
      {"0x100000000", std::unexpected(E::TooLarge)},
      {"-1", std::unexpected(E::InvalidDigit)},
      {"0b1", std::unexpected(E::InvalidDigit)},
      {"1.5", std::unexpected(E::InvalidDigit)},
      {"++1", std::unexpected(E::InvalidDigit)},
  };
  for (const auto& [input, expected] : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(PhpTokenizer::parse_number(input), expected);
  }
}

}  // namespace
}  // namespace tarnwick::scanner::php_tokenizer
