// The eval-span search against a plain transcription of its rule, which
// counts parentheses afresh from every candidate and resumes one byte after
// the candidate's "e" when its count runs off the end of the text.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "php_vm/splice/reconstruct.hpp"

namespace tarnwick::php_vm {
namespace {

// Finds the first closed eval call in a text by a simple left-to-right walk, and uses that walk as
// the reference for `find_eval_span`. The walk steps over literals and comments, recognises the
// word by its neighbouring bytes, and then counts parentheses to the matching close. The table
// checks both searches against hand-worked spans, and the random and many-call tests then compare
// them with each other. Spans are compared as text through `show`, where "none" means no call was
// found.
bool ident(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Expects `p` on the opening quote and returns the position just past the closing one, or the text
// size if it never closes. A backslash skips the byte after it. When the backslash is the last
// byte, `p` runs past the end, which is why the size is returned rather than `p`.
std::size_t literal_end(std::string_view t, std::size_t p) {
  const char q = t[p];
  for (++p; p < t.size(); ++p) {
    if (t[p] == '\\') {
      ++p;
    } else if (t[p] == q) {
      return p + 1;
    }
  }
  return t.size();
}

std::size_t comment_end(std::string_view t, std::size_t p) {
  const std::size_t c = t.find("*/", p + 2);
  return c == std::string_view::npos ? t.size() - 1 : c + 2;
}

std::optional<EvalSpan> rescanning_eval_span(std::string_view t) {
  const std::size_t n = t.size();
  std::size_t p = 0;
  while (p < n) {
    const char c = t[p];
    if (c == '\'' || c == '"') {
      p = literal_end(t, p);
      continue;
    }
    if (c == '#' || (c == '/' && p + 1 < n && t[p + 1] == '/')) {
      p = t.find('\n', p);
      if (p == std::string_view::npos) return std::nullopt;
      continue;
    }
    if (c == '/' && p + 1 < n && t[p + 1] == '*') {
      p = comment_end(t, p);
      continue;
    }
    // The subtraction cannot wrap, since the loop holds `p < n`.
    bool is_eval = n - p >= 4;
    for (std::size_t i = 0; is_eval && i < 4; ++i) {
      is_eval = std::tolower(static_cast<unsigned char>(t[p + i])) == "eval"[i];
    }
    if (is_eval && (p == 0 || !ident(t[p - 1])) && (p + 4 >= n || !ident(t[p + 4]))) {
      std::size_t q = p + 4;
      // Only blanks and block comments may stand between the word and its parenthesis; a "#" or
      // "//" comment there ends the match.
      while (q < n) {
        if (t[q] == ' ' || t[q] == '\t' || t[q] == '\n' || t[q] == '\r') {
          ++q;
        } else if (t[q] == '/' && q + 1 < n && t[q + 1] == '*') {
          q = comment_end(t, q);
        } else {
          break;
        }
      }
      if (q < n && t[q] == '(' && q + 1 < n) {
        int depth = 0;
        for (std::size_t r = q; r < n;) {
          if (t[r] == '\'' || t[r] == '"') {
            r = literal_end(t, r);
            continue;
          }
          if (t[r] == '(') ++depth;
          // The depth drops only on ")", because the test short-circuits. Counting starts on "(",
          // so reaching zero means the call's own parenthesis has closed. The end is exclusive and
          // takes in a semicolon that follows directly: in "eval( eval(1);" the inner call closes
          // at 12, and the semicolon makes the end 14.
          if (t[r] == ')' && --depth == 0) {
            std::size_t end = r + 1;
            if (end < n && t[end] == ';') ++end;
            return EvalSpan{p, end};
          }
          ++r;
        }
      }
    }
    ++p;
  }
  return std::nullopt;
}

std::string show(const std::optional<EvalSpan>& s) {
  return s ? "[" + std::to_string(s->start) + "," + std::to_string(s->end) + ")" : "none";
}

TEST(EvalSpan, Table) {
  struct Case {
    std::string text;
    std::optional<EvalSpan> want;
  };
  const std::vector<Case> cases = {
      {"<?php eval($x); ?>", EvalSpan{6, 15}},
      {"<?php EVAL /* c */ (f(')')) ?>", EvalSpan{6, 27}},
      {"<?php myeval($y); evalx($z);", std::nullopt},
      {"<?php myeval($y); evalx($z); $eval($x);", EvalSpan{30, 39}},  // "$" is no identifier byte
      {"<?php 'eval($x)'; // eval($y)\n eval($z)", EvalSpan{31, 39}},
      {"<?php # eval($x)", std::nullopt},
      {"eval(", std::nullopt},                         // "(" must have a byte after it
      {"eval((x)", std::nullopt},
      {"eval( eval(1);", EvalSpan{6, 14}},             // the first call never closes
      {"eval(/* ) */ 1)", EvalSpan{0, 9}},            // comments do not hide ")"
      {"eval(' /* ') eval(2) /* ' */", EvalSpan{0, 12}},
      {"/* eval(1) */ eval ( 2 );;", EvalSpan{14, 25}},
      {"eval('\\')') + 1", EvalSpan{0, 11}},
  };
  // Checking the reference here as well keeps the random tests from merely showing that two
  // searches share a mistake.
  for (const Case& c : cases) {
    EXPECT_EQ(show(find_eval_span(c.text)), show(c.want)) << c.text;
    EXPECT_EQ(show(rescanning_eval_span(c.text)), show(c.want)) << c.text;
  }
}

TEST(EvalSpan, AgreesWithRescanningOnRandomTexts) {
  // The pieces are the tokens that change the walk's state, so short texts often hold calls, open
  // literals and cut-off comments. A lone "e" can join "eval" and spoil its word boundary.
  const std::vector<std::string> pieces = {"eval", "eval(", "(", ")", " ", "'", "\"",
                                           "/",    "*",     "#", "\\", "\n", "e",  "/*", "*/"};
  // The fixed seed repeats the same texts on each run with a given standard library, so a failure
  // can be reproduced.
  std::mt19937 rng(20261226);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 30);
  for (int round = 0; round < 50000; ++round) {
    std::string text;
    for (int i = length(rng); i > 0; --i) text += pieces[piece(rng)];
    ASSERT_EQ(show(find_eval_span(text)), show(rescanning_eval_span(text))) << text;
  }
  // Longer texts, where several counts live side by side and merge.
  std::uniform_int_distribution<int> long_length(30, 150);
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    for (int i = long_length(rng); i > 0; --i) text += pieces[piece(rng)];
    ASSERT_EQ(show(find_eval_span(text)), show(rescanning_eval_span(text))) << text;
  }
}

TEST(EvalSpan, ManyUnclosedCallsBeforeAClosedOne) {
  // None of the 2,000 openings closes, and the quoted parenthesis must not count. The answer is
  // the last call, which starts at 10,000 + 5 and ends at 10,013. The reference recounts to the
  // end for each opening, about ten million steps in total.
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "eval(";
  text += "'('; eval(1);";
  EXPECT_EQ(show(find_eval_span(text)), show(rescanning_eval_span(text)));
}

}  // namespace
}  // namespace tarnwick::php_vm
