// Fuzzes the interpreter's PHP tokenizer: without a deadline it must always
// succeed, end its list with exactly one Eof, never emit a tag token, keep
// names ASCII (variables from quoted names valid UTF-8), keep every debug
// form within the message cap, and hand the text to the run's script cell;
// under a passed deadline it either times out or gives the same tokens.
// Run by hand with the token dictionary:
//   php_vm_tokenizer_fuzz -dict=fuzz/dict/php_vm_tokenizer.dict fuzz/corpus/php_vm_tokenizer_fuzz
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_checks.hpp"
#include "php_vm/builtins/builtins.hpp"
#include "php_vm/debug_writer.hpp"
#include "php_vm/tokenizer/tokenizer.hpp"
#include "utils/debug_form.hpp"

namespace pv = tarnwick::php_vm;
using pv::tokenizer::Token;
using pv::tokenizer::TokenKind;

using tarnwick::fuzz::check;
using tarnwick::fuzz::is_ascii;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  pv::builtins::set_vm_deadline(pv::VmDeadline::none());

  pv::tokenizer::Tokenizer tokenizer(input);
  auto tokens = tokenizer.tokenize_with_deadline(pv::VmDeadline::none());
  check(tokens.has_value());
  check(!tokens->empty() && tokens->back().kind == TokenKind::Eof);
  for (size_t i = 0; i < tokens->size(); ++i) {
    const Token& t = (*tokens)[i];
    check(t.kind != TokenKind::Eof || i + 1 == tokens->size());
    check(t.kind != TokenKind::OpenTag && t.kind != TokenKind::CloseTag);
    if (t.kind == TokenKind::Identifier) check(is_ascii(t.text));
    if (t.kind == TokenKind::Variable) check(tarnwick::utils::is_valid_utf8(t.text));
    check(t.debug_form().size() <= pv::DebugWriter::kMessageCap + 3);
  }
  check(pv::builtins::current_script().has_value());
  const bool utf16 = size >= 2 && data[0] == 0xFF && data[1] == 0xFE;
  if (!utf16) check(*pv::builtins::current_script() == input);

  // Under a passed deadline: Timeout, or (below the first open-tag clock
  // reading) exactly the same tokens.
  pv::tokenizer::Tokenizer again(input);
  const auto late = again.tokenize_with_deadline(pv::VmDeadline{0, 0});
  if (!late) {
    check(late.error().kind() == pv::VmErrorKind::Timeout);
  } else if (size < pv::tokenizer::Tokenizer::kOpenTagClockInterval) {
    check(*late == *tokens);
  }
  return 0;
}
