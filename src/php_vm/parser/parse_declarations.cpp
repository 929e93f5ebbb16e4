// Declarations: named functions (and a closure met at the start of a
// statement), classes with their constants, properties and methods,
// interfaces and traits (read, then dropped), and try/catch/finally.
//
// Function and method bodies are read with brace-aware recovery, so a
// broken statement that opened a braced part is skipped whole instead of
// ending the body at its inner `}`. Type declarations, `implements` lists,
// trait uses and modifiers other than static, visibility and abstract are
// read and dropped. Any failure drops the whole declaration; the enclosing
// statement loop skips from where it stopped.
#include <string>

#include "php_vm/parser/parse_util.hpp"
#include "php_vm/parser/parser.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::parser {
namespace {

namespace st = ast::stmt;

// A name such as `\A\B`: an optional leading `\`, then identifiers joined
// by `\`. Appended to `out` when given, else only skipped.
void read_qualified_name(Parser& p, std::string* out) {
  if (p.eat(TokenKind::Backslash) && out) out->push_back('\\');
  while (p.at(TokenKind::Identifier)) {
    if (out) out->append(p.current().text);
    p.advance();
    if (!p.eat(TokenKind::Backslash)) break;
    if (out) out->push_back('\\');
  }
}

void skip_name_list(Parser& p) {
  read_qualified_name(p, nullptr);
  while (p.eat(TokenKind::Comma)) read_qualified_name(p, nullptr);
}

bool is_var_word(const std::string& text) {
  return utils::ascii_iequals(text, "var");
}

// The modifiers in front of one class member.
struct Modifiers {
  bool is_static = false;
  bool is_abstract = false;
  ast::Visibility visibility = ast::Visibility::Public;
};

Modifiers read_modifiers(Parser& p, bool class_is_abstract) {
  Modifiers m;
  m.is_abstract = class_is_abstract;
  for (;;) {
    switch (p.kind()) {
      case TokenKind::Final: break;
      case TokenKind::Static: m.is_static = true; break;
      case TokenKind::Abstract: m.is_abstract = true; break;
      case TokenKind::Public: m.visibility = ast::Visibility::Public; break;
      case TokenKind::Protected: m.visibility = ast::Visibility::Protected; break;
      case TokenKind::Private: m.visibility = ast::Visibility::Private; break;
      default: return m;
    }
    p.advance();
  }
}

// `= default` of a property (optional) and the statement end.
VmResult<std::optional<Expr>> read_property_default(Parser& p) {
  std::optional<Expr> value;
  if (p.eat(TokenKind::Assign)) {
    if (p.timed_out()) return std::unexpected(VmError::timeout());
    value = PARSE_TRY(p.parse_expression());
  }
  p.expect_semicolon();
  return value;
}

// A trait use inside a class body, `use A, B;` or `use A { x as y; }`.
void skip_trait_use(Parser& p) {
  p.advance();
  while (!p.at(TokenKind::Semicolon) && !p.at(TokenKind::Eof)) {
    if (p.at(TokenKind::OpenBrace)) {
      while (!p.at(TokenKind::CloseBrace) && !p.at(TokenKind::Eof)) p.advance();
      p.eat(TokenKind::CloseBrace);
      break;
    }
    p.advance();
  }
  p.eat(TokenKind::Semicolon);
}

// A method, from its `function`.
VmResult<ast::ClassMethod> read_method(Parser& p, const Modifiers& m) {
  p.advance();
  p.eat(TokenKind::Amp);
  ast::ClassMethod method;
  // A keyword used as a method name (`function list()`) is named by the
  // token's debug form, its kind's name.
  method.name = p.at(TokenKind::Identifier) ? p.current().text : p.current().debug_form();
  p.advance();
  PARSE_CHECK(p.expect(TokenKind::OpenParen));
  method.params = PARSE_TRY(p.parse_func_params());
  PARSE_CHECK(p.expect(TokenKind::CloseParen));
  if (p.eat(TokenKind::Colon)) {
    p.eat(TokenKind::Question);
    while (p.at(TokenKind::Identifier)) {
      p.advance();
      if (!p.eat(TokenKind::Backslash)) break;
    }
    p.eat(TokenKind::Static);
  }
  const bool abstract_without_body = m.is_abstract && p.eat(TokenKind::Semicolon);
  if (!abstract_without_body) method.body = PARSE_TRY(p.parse_block_inner(true));
  method.is_static = m.is_static;
  method.visibility = m.visibility;
  return method;
}

// One member of a class body (or one token the member loop passes over).
VmResult<void> read_class_member(Parser& p, st::ClassDef& cls, bool class_is_abstract) {
  const Modifiers m = read_modifiers(p, class_is_abstract);
  switch (p.kind()) {
    case TokenKind::Function:
      cls.methods.push_back(PARSE_TRY(read_method(p, m)));
      return {};
    case TokenKind::Variable: {
      std::string name = p.current().text;
      p.advance();
      std::optional<Expr> value = PARSE_TRY(read_property_default(p));
      cls.properties.push_back(ast::ClassProperty{std::move(name), std::move(value), m.is_static, m.visibility});
      return {};
    }
    case TokenKind::Const: {
      p.advance();
      std::string name = p.at(TokenKind::Identifier) ? p.current().text : std::string("UNKNOWN");
      p.advance();
      PARSE_CHECK(p.expect(TokenKind::Assign));
      Expr value = PARSE_TRY(p.parse_expression());
      p.expect_semicolon();
      cls.constants.push_back(ast::ClassConstant{std::move(name), std::move(value)});
      return {};
    }
    case TokenKind::Use: skip_trait_use(p); return {};
    case TokenKind::Identifier:
      if (is_var_word(p.current().text)) {
        p.advance();
        if (!p.at(TokenKind::Variable)) {
          p.advance();
          return {};
        }
        std::string name = p.current().text;
        p.advance();
        std::optional<Expr> value = PARSE_TRY(read_property_default(p));
        // `var` declares a public instance property whatever the modifiers.
        cls.properties.push_back(
            ast::ClassProperty{std::move(name), std::move(value), false, ast::Visibility::Public});
        return {};
      }
      p.advance();  // a property type such as `int`
      return {};
    default:
      p.advance();  // `;`, a comma of a declaration list, anything unknown
      return {};
  }
}

}  // namespace

VmResult<Stmt> Parser::parse_function_or_closure() {
  advance();
  eat(TokenKind::Amp);  // return by reference is not recorded
  if (!timed_out_ && at(TokenKind::OpenParen)) {
    Expr closure = PARSE_TRY(parse_closure_expr());
    return Stmt(st::Expression{std::move(closure)});
  }
  if (!at(TokenKind::Identifier)) return std::unexpected(VmError::parse_error("expected function name"));
  st::FunctionDecl decl;
  decl.name = current().text;
  advance();
  PARSE_CHECK(expect(TokenKind::OpenParen));
  decl.params = PARSE_TRY(parse_func_params());
  PARSE_CHECK(expect(TokenKind::CloseParen));
  skip_return_type_hint();
  if (!eat(TokenKind::Semicolon)) decl.body = PARSE_TRY(parse_block_inner(true));
  return Stmt(std::move(decl));
}

VmResult<Stmt> Parser::parse_class_like() {
  const bool is_abstract = eat(TokenKind::Abstract);
  eat(TokenKind::Final);
  const TokenKind what = kind();
  if (what != TokenKind::Class && what != TokenKind::Interface && what != TokenKind::Trait) {
    return std::unexpected(VmError::parse_error("expected class, interface, or trait"));
  }
  advance();
  if (!at(TokenKind::Identifier)) {
    return std::unexpected(VmError::parse_error("expected class/interface/trait name"));
  }
  st::ClassDef cls;
  cls.name = current().text;
  advance();
  if (eat(TokenKind::Extends)) {
    std::string parent;
    read_qualified_name(*this, &parent);
    cls.parent = std::move(parent);
    while (eat(TokenKind::Comma)) read_qualified_name(*this, nullptr);  // an interface's further parents
  }
  if (eat(TokenKind::Implements)) skip_name_list(*this);
  if (what != TokenKind::Class) {
    // Interfaces and traits are read as ordinary statements and dropped.
    PARSE_CHECK(parse_block_inner(false));
    return Stmt(st::Noop{});
  }
  PARSE_CHECK(expect(TokenKind::OpenBrace));
  while (!at(TokenKind::CloseBrace) && !at(TokenKind::Eof)) {
    PARSE_CHECK(tick());
    PARSE_CHECK(read_class_member(*this, cls, is_abstract));
  }
  PARSE_CHECK(expect(TokenKind::CloseBrace));
  return Stmt(std::move(cls));
}

VmResult<Stmt> Parser::parse_try_catch() {
  advance();
  st::TryCatch node;
  node.try_body = PARSE_TRY(parse_block_inner(false));
  while (!timed_out_ && at(TokenKind::Catch)) {
    advance();
    PARSE_CHECK(expect(TokenKind::OpenParen));
    eat(TokenKind::Backslash);
    ast::CatchClause clause;
    if (at(TokenKind::Identifier)) {
      // Only the first segment of the first type is kept: `\A\B` gives `A`.
      clause.type_name = current().text;
      advance();
      while (eat(TokenKind::Backslash)) eat(TokenKind::Identifier);
      while (eat(TokenKind::Pipe)) read_qualified_name(*this, nullptr);
    }
    if (at(TokenKind::Variable)) {
      clause.var_name = current().text;
      advance();
    } else {
      clause.var_name = "e";
    }
    PARSE_CHECK(expect(TokenKind::CloseParen));
    clause.body = PARSE_TRY(parse_block_inner(false));
    node.catches.push_back(std::move(clause));
  }
  if (eat(TokenKind::Finally)) node.finally_body = PARSE_TRY(parse_block_inner(false));
  return Stmt(std::move(node));
}

}  // namespace tarnwick::php_vm::parser
