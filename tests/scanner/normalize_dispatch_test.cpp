/*
 * Compares normalize_content_with_hints, called with the flags false, true, false, with a
 * reference that chains the public passes by hand, on random texts glued from PHP and HTML
 * fragments. Each pass works on the previous one's output, so a change to the chain's order has to
 * be made in both places.
 */
#include "scanner/normalize_dispatch/normalize_dispatch.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "scanner/normalize/normalize.hpp"
#include "scanner/php_tokenizer/php_tokenizer.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner {
namespace {

namespace norm = normalize;

// The PHP chain step by step from the public passes, with the open-tag
// steps as two whole-text replacements.
std::string php_chain_step_by_step(const std::string& input) {
  std::string s = php_tokenizer::PhpTokenizer::normalize_for_scanning(input);
  s = norm::normalize_php_content_bytes(s);
  utils::replace_every_in_place(s, "<?php", "<?php ");
  // A tag that already had a space now has two, so "<?php x" went to "<?php  x" and returns to
  // "<?php x", while "<?phpx" keeps its single new space.
  if (s.find("<?php  ") != std::string::npos) utils::replace_every_in_place(s, "<?php  ", "<?php ");
  if (s.find('&') != std::string::npos) s = norm::decode_html_entities(s);
  s = norm::homoglyph_normalize_titles(s);
  // An empty optional means no multibyte lead byte was found, so s stays as it is.
  if (auto stripped = norm::strip_multibyte_utf8(s)) s = std::move(*stripped);
  return s;
}

TEST(NormalizeDispatch, PhpChainMatchesItsPassesRunOneByOne) {
  const std::string_view pieces[] = {"<?php", " ", "  ", "\n", "x", "$a", "=", "'s'", ".",
                                     "&amp;", "<title>", "\xC3\xA9", "?>", "<?PHP", "//c\n"};
  // The fixed seed replays the same texts on every run, so a failure can be reproduced.
  std::mt19937 rng(11);
  for (int n = 0; n < 3000; ++n) {
    std::string text;
    const std::size_t count = 1 + rng() % 14;
    for (std::size_t i = 0; i < count; ++i) text += pieces[rng() % std::size(pieces)];
    ASSERT_EQ(normalize_dispatch::normalize_content_with_hints(text, false, true, false),
              php_chain_step_by_step(text))
        << text;
  }
}

}  // namespace
}  // namespace tarnwick::scanner
