// Fuzzes the interpreter's PHP front end whole: bytes to tokens to
// statements.
//
// Each input is tokenized and parsed twice. Without a deadline the parse
// must give statements: it never rejects a text, and without a clock it
// cannot time out. With a deadline that has already passed, tokenizing and
// parsing must each give their result or `Timeout`, nothing else. The
// statement list is then copied deeply; the copy must print the same debug
// form as its source, must still do so once the source is freed, and is
// freed in turn.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "php_vm/ast/ast.hpp"
#include "php_vm/debug_writer.hpp"
#include "php_vm/parser/parser.hpp"
#include "php_vm/tokenizer/tokenizer.hpp"

namespace pv = tarnwick::php_vm;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// Large enough for any tree a fuzz input makes, so whole trees compare.
constexpr size_t kDumpCap = 16 * 1024 * 1024;

std::string dump(const std::vector<pv::ast::Stmt>& stmts) {
  pv::DebugWriter out(kDumpCap);
  pv::ast::write_debug(out, stmts);
  return out.str();
}

void without_deadline(std::string_view input) {
  pv::tokenizer::Tokenizer tokenizer(input);
  auto tokens = tokenizer.tokenize_with_deadline(pv::VmDeadline::none());
  check(tokens.has_value());
  check(!tokens->empty() && tokens->back().kind == pv::tokenizer::TokenKind::Eof);
  pv::parser::Parser parser(*tokens, pv::VmDeadline::none());
  auto stmts = parser.parse();
  check(stmts.has_value());
  check(parser.step_count() == 0);

  const std::string form = dump(*stmts);
  auto* copy = new std::vector<pv::ast::Stmt>(*stmts);
  check(dump(*copy) == form);
  stmts->clear();
  stmts->shrink_to_fit();
  check(dump(*copy) == form);
  delete copy;
}

void past_deadline(std::string_view input) {
  const pv::VmDeadline past{0, 0};  // the clock's first instant: long gone
  pv::tokenizer::Tokenizer tokenizer(input);
  auto tokens = tokenizer.tokenize_with_deadline(past);
  if (!tokens) {
    check(tokens.error().kind() == pv::VmErrorKind::Timeout);
    return;
  }
  pv::parser::Parser parser(*tokens, past);
  auto stmts = parser.parse();
  if (!stmts) check(stmts.error().kind() == pv::VmErrorKind::Timeout);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  without_deadline(input);
  past_deadline(input);
  return 0;
}
