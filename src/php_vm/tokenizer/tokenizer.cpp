#include "php_vm/tokenizer/tokenizer.hpp"

#include "php_vm/builtins/builtins.hpp"

namespace tarnwick::php_vm::tokenizer {

Tokenizer::Tokenizer(std::string_view input)
    : input_(input), end_(input.size()), no_comment_end_from_(input.size()) {}

VmResult<std::vector<Token>> Tokenizer::tokenize_with_deadline(VmDeadline deadline) {
  deadline_ = deadline;
  builtins::remember_current_script(input_);
  std::vector<Token> tokens;
  tokens.push_back(Token::of(TokenKind::Eof));
  return tokens;
}

}  // namespace tarnwick::php_vm::tokenizer
