#pragma once
// Token lists for parser tests, built directly (no tokenizer involved), and
// a parse that answers one statement debug form per entry.
#include <string>
#include <vector>

#include "php_vm/ast/ast.hpp"
#include "php_vm/parser/parser.hpp"

namespace tarnwick::php_vm::parser::test {

using K = tokenizer::TokenKind;
using tokenizer::Token;

inline Token k(K kind) { return Token::of(kind); }
inline Token var(const std::string& name) { return Token::variable(name); }
inline Token id(const std::string& name) { return Token::identifier(name); }
inline Token num(int64_t v) { return Token::integer(v); }

// A growing token list.
struct Toks {
  std::vector<Token> list;

  Toks() = default;
  Toks(std::initializer_list<Token> init) : list(init) {}
  Toks& add(std::initializer_list<Token> more) {
    list.insert(list.end(), more.begin(), more.end());
    return *this;
  }
  Toks& add(const Toks& more) {
    list.insert(list.end(), more.list.begin(), more.list.end());
    return *this;
  }
  Toks& times(size_t n, std::initializer_list<Token> more) {
    list.reserve(list.size() + n * more.size());
    for (size_t i = 0; i < n; ++i) add(more);
    return *this;
  }
  // The list with its closing `Eof`.
  [[nodiscard]] std::vector<Token> done() const& {
    std::vector<Token> out = list;
    out.push_back(k(K::Eof));
    return out;
  }
  [[nodiscard]] std::vector<Token> done() && {
    list.push_back(k(K::Eof));
    return std::move(list);
  }
};

// `f();` for a one-letter function name.
inline Toks call(const std::string& name) {
  return Toks{id(name), k(K::OpenParen), k(K::CloseParen), k(K::Semicolon)};
}

inline std::vector<std::string> debug_lines(const std::vector<ast::Stmt>& stmts) {
  std::vector<std::string> out;
  for (const auto& s : stmts) out.push_back(ast::debug_form(s));
  return out;
}

// Parses without a deadline; a failure (which `parse` never gives without
// one) is shown as a single line.
inline std::vector<std::string> parse_lines(const std::vector<Token>& tokens) {
  Parser p(tokens, VmDeadline::none());
  auto r = p.parse();
  if (!r) return {"error: " + r.error().debug_form()};
  return debug_lines(*r);
}

inline const std::string kCallF = R"(Expression(FunctionCall { name: StringLiteral([102]), args: [] }))";
inline const std::string kCallG = R"(Expression(FunctionCall { name: StringLiteral([103]), args: [] }))";

}  // namespace tarnwick::php_vm::parser::test
