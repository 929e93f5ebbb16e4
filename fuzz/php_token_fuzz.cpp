// Fuzzes the PHP token normaliser: the token list must spell the input
// exactly, the __halt_compiler split must cut the input in two, and the
// scanning view must be valid UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_checks.hpp"
#include "scanner/php_tokenizer/php_tokenizer.hpp"
#include "utils/debug_form.hpp"

using tarnwick::scanner::php_tokenizer::PhpToken;
using tarnwick::scanner::php_tokenizer::PhpTokenizer;

using tarnwick::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  std::size_t covered = 0;
  for (const PhpToken& t : PhpTokenizer::tokenize(input)) {
    check(!t.text.empty());
    check(t.text.data() == input.data() + covered);
    covered += t.text.size();
  }
  check(covered == input.size());

  if (const auto split = PhpTokenizer::split_halt_compiler(input)) {
    check(split->head.size() + split->tail.size() == input.size());
    check(split->tail.size() >= 15);
    for (std::size_t i = 0; i < 15; ++i) {
      const char c = split->tail[i];
      check((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == "__halt_compiler"[i]);
    }
  }

  const auto normalized = PhpTokenizer::normalize(input);
  check(normalized.view().size() <= input.size());
  const auto stripped = PhpTokenizer::strip_comments_fast(input);
  check(stripped.view().size() <= input.size());
  check(tarnwick::utils::is_valid_utf8(PhpTokenizer::normalize_for_scanning(input)));
  (void)PhpTokenizer::parse_number(input);
  return 0;
}
