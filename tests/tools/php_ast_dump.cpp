/*
 * Turns PHP text into a printable form of its statements by running the tokenizer, then the
 * parser, then a debug writer. The first stage that fails ends the run, and its error is returned
 * in place of any text.
 */
#include "tools/php_ast_dump.hpp"

#include <cstdint>

#include "php_vm/ast/ast.hpp"
#include "php_vm/debug_writer.hpp"
#include "php_vm/parser/parser.hpp"
#include "php_vm/tokenizer/tokenizer.hpp"

namespace tarnwick::test_tools {

php_vm::VmResult<std::string> php_ast_dump(std::string_view text) {
  php_vm::tokenizer::Tokenizer tokenizer(text);
  auto tokens = tokenizer.tokenize_with_deadline(php_vm::VmDeadline::none());
  if (!tokens) return std::unexpected(tokens.error());
  php_vm::parser::Parser parser(*tokens, php_vm::VmDeadline::none());
  auto stmts = parser.parse();
  if (!stmts) return std::unexpected(stmts.error());
  std::string out;
  for (const auto& stmt : *stmts) {
    // The writer is made anew for each statement, so line.str() holds that statement alone.
    php_vm::DebugWriter line(SIZE_MAX);  // a dump shows every byte
    php_vm::ast::write_debug(line, stmt);
    out += line.str();
    out += '\n';
  }
  return out;
}

}  // namespace tarnwick::test_tools
