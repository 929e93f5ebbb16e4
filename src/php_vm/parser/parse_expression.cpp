// Operator levels of the expression parser, loosest first:
//   word operators `or` `xor` `and`  (precedence climbing, left)
//   assignment and `op=`              (right; counts the nesting depth)
//   ternary `?:`                      (else branch nests to the right)
//   null coalescing `??`              (right)
//   infix operators and `instanceof`  (precedence climbing, left)
//   prefix operators and casts
// then postfix chains and primaries (parse_primary.cpp).
//
// Left-associative chains are built by the loops of the two climbing
// levels, so `1+1+...` of any length needs no recursion. The links that do
// recurse once per operator outside the assignment level (prefix
// operators, `??`, ternary else, chained `**=`/`??=` values) go through
// `chain`, which counts them and asks the stack guard for room.
//
// `a ** b` becomes a call of "pow": the tree has no power operator.
#include <algorithm>

#include "php_vm/parser/parse_util.hpp"
#include "php_vm/parser/parser.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::parser {

namespace ex = ast::expr;
namespace tg = ast::target;

namespace {

struct InfixOp {
  uint8_t precedence;
  ast::BinOp op;
  bool power;  // `**`: built as a call of pow
};

std::optional<InfixOp> infix_op(TokenKind k) {
  using ast::BinOp;
  switch (k) {
    case TokenKind::Power: return InfixOp{14, BinOp::Mul, true};
    case TokenKind::Star: return InfixOp{13, BinOp::Mul, false};
    case TokenKind::Slash: return InfixOp{13, BinOp::Div, false};
    case TokenKind::Percent: return InfixOp{13, BinOp::Mod, false};
    case TokenKind::Plus: return InfixOp{12, BinOp::Add, false};
    case TokenKind::Minus: return InfixOp{12, BinOp::Sub, false};
    case TokenKind::Dot: return InfixOp{12, BinOp::Concat, false};
    case TokenKind::ShiftLeft: return InfixOp{11, BinOp::ShiftLeft, false};
    case TokenKind::ShiftRight: return InfixOp{11, BinOp::ShiftRight, false};
    case TokenKind::Lt: return InfixOp{10, BinOp::Less, false};
    case TokenKind::Gt: return InfixOp{10, BinOp::Greater, false};
    case TokenKind::LtEq: return InfixOp{10, BinOp::LessEq, false};
    case TokenKind::GtEq: return InfixOp{10, BinOp::GreaterEq, false};
    case TokenKind::Eq: return InfixOp{9, BinOp::Equal, false};
    case TokenKind::NotEq: return InfixOp{9, BinOp::NotEqual, false};
    case TokenKind::Identical: return InfixOp{9, BinOp::Identical, false};
    case TokenKind::NotIdentical: return InfixOp{9, BinOp::NotIdentical, false};
    case TokenKind::Amp: return InfixOp{8, BinOp::BitAnd, false};
    case TokenKind::Caret: return InfixOp{7, BinOp::BitXor, false};
    case TokenKind::Pipe: return InfixOp{6, BinOp::BitOr, false};
    case TokenKind::DoubleAmp: return InfixOp{5, BinOp::LogicalAnd, false};
    case TokenKind::DoublePipe: return InfixOp{4, BinOp::LogicalOr, false};
    default: return std::nullopt;
  }
}

std::optional<InfixOp> word_op(TokenKind k) {
  switch (k) {
    case TokenKind::KeywordAnd: return InfixOp{3, ast::BinOp::KeywordAnd, false};
    case TokenKind::KeywordXor: return InfixOp{2, ast::BinOp::LogicalXor, false};
    case TokenKind::KeywordOr: return InfixOp{1, ast::BinOp::KeywordOr, false};
    default: return std::nullopt;
  }
}

bool is_assignment_token(TokenKind k) {
  return k == TokenKind::Assign || Parser::compound_op_of(k).has_value();
}

// `target = value` or `target op= value` as an expression.
Expr make_assignment(TokenKind k, AssignTarget target, Expr value) {
  if (k == TokenKind::Assign) return Expr(ex::Assign{std::move(target), std::move(value)});
  return Expr(ex::CompoundAssign{std::move(target), *Parser::compound_op_of(k), std::move(value)});
}

std::optional<ast::CastType> cast_type_of(std::string_view name) {
  const std::string lower = utils::ascii_lower(name);
  if (lower == "int" || lower == "integer") return ast::CastType::Int;
  if (lower == "float" || lower == "double") return ast::CastType::Float;
  if (lower == "string") return ast::CastType::String;
  if (lower == "bool" || lower == "boolean") return ast::CastType::Bool;
  if (lower == "array") return ast::CastType::Array;
  return std::nullopt;
}

VmError invalid_target(const Expr& e) {
  return VmError::parse_error("invalid assignment target: " + ast::debug_form(e));
}

}  // namespace

// ---- Word operators ----

VmResult<Expr> Parser::parse_expression() {
  if (timed_out_) return std::unexpected(stop_error());
  PARSE_CHECK(tick());
  return parse_logical_expr(1);
}

// The readers below return one local on every path, so the result is
// built in place in the caller's slot; the rarer operator cases are the
// `_rest` functions.

VmResult<Expr> Parser::parse_logical_expr(uint8_t min_precedence) {
  VmResult<Expr> result = parse_assignment_expr();
  if (result && word_op(kind())) result = logical_rest(std::move(*result), min_precedence);
  return result;
}

VmResult<Expr> Parser::logical_rest(Expr left, uint8_t min_precedence) {
  for (;;) {
    auto op = word_op(kind());
    if (!op || op->precedence < min_precedence) return left;
    advance();
    Expr right = PARSE_TRY(parse_logical_expr(op->precedence + 1));
    rebuild_in_place(left, ex::BinaryOp{std::move(left), op->op, std::move(right)});
  }
}

// ---- Assignment ----

namespace {

// Tokens that no operator level takes after an operand: a lone operand
// before one of them is the whole assignment-level expression.
bool ends_operand(TokenKind k) {
  switch (k) {
    case TokenKind::Comma:
    case TokenKind::CloseParen:
    case TokenKind::CloseBracket:
    case TokenKind::CloseBrace:
    case TokenKind::Semicolon:
    case TokenKind::CloseTag:
    case TokenKind::Arrow:
    case TokenKind::Colon:
    case TokenKind::Eof: return true;
    default: return false;
  }
}

}  // namespace

std::optional<Expr> Parser::take_plain_operand() {
  switch (peek_kind(1)) {
    case TokenKind::Increment:
    case TokenKind::Decrement:
    case TokenKind::OpenParen:
    case TokenKind::OpenBracket:
    case TokenKind::OpenBrace:
    case TokenKind::ObjectOp:
    case TokenKind::DoubleColon: return std::nullopt;  // a postfix step follows
    default: break;
  }
  const Token& t = current();
  std::optional<Expr> leaf;
  switch (t.kind) {
    case TokenKind::IntLiteral: leaf.emplace(ex::IntLiteral{t.int_value}); break;
    case TokenKind::FloatLiteral: leaf.emplace(ex::FloatLiteral{t.float_value}); break;
    case TokenKind::StringLiteral: leaf.emplace(ex::StringLiteral{t.text}); break;
    case TokenKind::Variable:
      if (std::string_view(t.text) == "this") {
        leaf.emplace(ex::This{});
      } else if (std::string_view(t.text) == "GLOBALS") {
        leaf.emplace(ex::Globals{});
      } else {
        leaf.emplace(ex::Variable{t.text});
      }
      break;
    default: return std::nullopt;
  }
  advance();
  return leaf;
}

VmResult<Expr> Parser::parse_assignment_expr() {
  // Shortcut for the commonest operand, a literal or variable standing
  // alone (`f($a, 'x')`, `$b = 1;`): the same node, the same single tick
  // of the infix loop, without descending through every level.
  if (depth_ < kMaxExpressionDepth && ends_operand(peek_kind(1))) {
    if (auto leaf = take_plain_operand()) {
      PARSE_CHECK(tick());
      return std::move(*leaf);
    }
  }
  return nested(depth_, kMaxExpressionDepth, [this] { return parse_assignment_level(); });
}

VmResult<Expr> Parser::parse_assignment_level() {
  VmResult<Expr> result = parse_ternary();
  if (result && is_assignment_token(kind())) result = assignment_rest(std::move(*result));
  return result;
}

VmResult<Expr> Parser::assignment_rest(Expr left) {
  TokenKind k = kind();
  auto target = expr_to_assign_target(left);
  advance();
  Expr value = PARSE_TRY(parse_assignment_expr());
  // A left side that denotes no place is dropped with its error: the
  // expression is the value alone (`f() = 5` is 5).
  if (!target) return value;
  return make_assignment(k, std::move(*target), std::move(value));
}

// ---- Ternary and null coalescing ----

VmResult<Expr> Parser::parse_ternary() {
  VmResult<Expr> result = parse_null_coalesce();
  if (result && at(TokenKind::Question)) result = ternary_rest(std::move(*result));
  return result;
}

VmResult<Expr> Parser::ternary_rest(Expr condition) {
  advance();
  std::optional<ast::Box<Expr>> then_expr;
  if (at(TokenKind::Colon)) {
    advance();
  } else {
    then_expr.emplace(PARSE_TRY(parse_expression()));
    PARSE_CHECK(expect(TokenKind::Colon));
  }
  Expr else_expr = PARSE_TRY(chain([this] { return parse_ternary(); }));
  return Expr(ex::Ternary{std::move(condition), std::move(then_expr), std::move(else_expr)});
}

VmResult<Expr> Parser::parse_null_coalesce() {
  VmResult<Expr> result = parse_binop(0);
  if (result && at(TokenKind::DoubleQuestion)) result = null_coalesce_rest(std::move(*result));
  return result;
}

VmResult<Expr> Parser::null_coalesce_rest(Expr left) {
  advance();
  Expr right = PARSE_TRY(chain([this] { return parse_null_coalesce(); }));
  return Expr(ex::NullCoalesce{std::move(left), std::move(right)});
}

// ---- Infix operators ----

std::string Parser::read_instanceof_class_name() {
  std::string name;
  if (eat(TokenKind::Backslash)) name += '\\';
  while (at(TokenKind::Identifier)) {
    name += current().text;
    advance();
    if (!eat(TokenKind::Backslash)) break;
    name += '\\';
  }
  return name;
}

VmResult<Expr> Parser::parse_binop(uint8_t min_precedence) {
  // A literal or variable without a postfix step is its own prefix level.
  auto plain = take_plain_operand();
  VmResult<Expr> result = plain ? VmResult<Expr>(std::move(*plain)) : parse_unary();
  if (!result) return result;
  if (auto ticked = tick(); !ticked) {
    result = std::unexpected(std::move(ticked).error());
    return result;
  }
  TokenKind k = kind();
  auto op = infix_op(k);
  if (k == TokenKind::Instanceof || (op && op->precedence >= min_precedence)) {
    result = binop_rest(std::move(*result), min_precedence);
  }
  return result;
}

VmResult<Expr> Parser::binop_rest(Expr left, uint8_t min_precedence) {
  for (bool ticked = true;; ticked = false) {
    if (!ticked) PARSE_CHECK(tick());
    TokenKind k = kind();
    if (k == TokenKind::Instanceof) {
      advance();
      std::string class_name = read_instanceof_class_name();
      rebuild_in_place(left, ex::Instanceof{std::move(left), std::move(class_name)});
      continue;
    }
    auto op = infix_op(k);
    if (!op || op->precedence < min_precedence) return left;
    advance();
    // `**` is right-associative: its right operand may hold another `**`.
    Expr right = PARSE_TRY(parse_binop(op->power ? op->precedence : op->precedence + 1));
    // An assignment right after an infix operand belongs to that operand
    // (`$ok && $x = f()`) when the operand denotes a place.
    TokenKind after = kind();
    if (is_assignment_token(after)) {
      if (auto target = expr_to_assign_target(right)) {
        advance();
        Expr value = PARSE_TRY(parse_expression());
        right = make_assignment(after, std::move(*target), std::move(value));
      }
    }
    if (op->power) {
      left = power_call(std::move(left), std::move(right));
    } else {
      rebuild_in_place(left, ex::BinaryOp{std::move(left), op->op, std::move(right)});
    }
  }
}

// ---- Prefix operators ----

VmResult<Expr> Parser::parse_unary() {
  // A reference marker before an operand is ignored (`$a = &$b`).
  while (at(TokenKind::Amp)) advance();
  // A prefix operator's operand takes a following `**` with it: the power
  // binds tighter than the prefix operators (`-2 ** 2` is -(2 ** 2)).
  auto operand = [this]() -> VmResult<Expr> {
    Expr e = PARSE_TRY(chain([this] { return parse_unary(); }));
    if (!at(TokenKind::Power)) return e;
    advance();
    Expr right = PARSE_TRY(parse_binop(infix_op(TokenKind::Power)->precedence));
    return power_call(std::move(e), std::move(right));
  };
  switch (kind()) {
    case TokenKind::Print: {
      advance();
      Expr e = PARSE_TRY(parse_expression());
      return Expr(ex::Print{std::move(e)});
    }
    case TokenKind::Plus:
    case TokenKind::Minus:
    case TokenKind::Tilde:
    case TokenKind::Exclaim: {
      TokenKind k = kind();
      advance();
      Expr e = PARSE_TRY(operand());
      ast::UnaryOp op = k == TokenKind::Plus    ? ast::UnaryOp::Plus
                        : k == TokenKind::Minus ? ast::UnaryOp::Negate
                        : k == TokenKind::Tilde ? ast::UnaryOp::BitwiseNot
                                                : ast::UnaryOp::Not;
      return Expr(ex::UnaryOp{op, std::move(e)});
    }
    case TokenKind::At: {
      advance();
      Expr e = PARSE_TRY(operand());
      return Expr(ex::ErrorSuppress{std::move(e)});
    }
    case TokenKind::Increment:
    case TokenKind::Decrement: return parse_prefix_inc_dec();
    case TokenKind::OpenParen: return parse_cast_or_postfix();
    default: return parse_postfix();
  }
}

VmResult<Expr> Parser::parse_cast_or_postfix() {
  if (peek_kind(1) == TokenKind::Identifier && peek_kind(2) == TokenKind::CloseParen) {
    if (auto type = cast_type_of(tokens_[pos_ + 1].text)) {
      advance();
      advance();
      advance();
      Expr e = PARSE_TRY(chain([this] { return parse_unary(); }));
      if (at(TokenKind::Power)) {
        advance();
        Expr right = PARSE_TRY(parse_binop(infix_op(TokenKind::Power)->precedence));
        e = power_call(std::move(e), std::move(right));
      }
      return Expr(ex::Cast{*type, std::move(e)});
    }
  }
  return parse_postfix();
}

VmResult<Expr> Parser::parse_prefix_inc_dec() {
  bool is_increment = at(TokenKind::Increment);
  advance();
  if (at(TokenKind::Variable)) {
    std::string name = current().text;
    advance();
    if (at(TokenKind::OpenBracket) || at(TokenKind::ObjectOp)) {
      Expr place = PARSE_TRY(apply_postfix_access(Expr(ex::Variable{std::move(name)})));
      return Expr(ex::PreIncDecExpr{std::move(place), is_increment});
    }
    return Expr(ex::PreIncDec{std::move(name), is_increment});
  }
  if (at(TokenKind::VariableVariable)) {
    Expr place = PARSE_TRY(parse_primary());
    return Expr(ex::PreIncDecExpr{std::move(place), is_increment});
  }
  return std::unexpected(VmError::parse_error(is_increment ? "expected variable after '++'"
                                                           : "expected variable after '--'"));
}

// ---- Assignment targets ----

VmResult<AssignTarget> Parser::expr_to_assign_target(const Expr& e) {
  if (auto* v = e.get_if<ex::Variable>()) return AssignTarget(tg::Variable{v->name});
  // Walk down the access chain to its innermost place, remembering the
  // steps; postfix chains are as long as their input, so no recursion.
  std::vector<const Expr*> steps;
  const Expr* at = &e;
  for (;;) {
    if (auto* s = at->get_if<ex::ErrorSuppress>()) {
      at = s->expr.get();
    } else if (auto* a = at->get_if<ex::ArrayAccess>()) {
      steps.push_back(at);
      at = a->array.get();
    } else if (auto* p = at->get_if<ex::PropertyAccess>()) {
      steps.push_back(at);
      at = p->object.get();
    } else {
      break;
    }
  }
  AssignTarget place;
  if (auto* v = at->get_if<ex::Variable>()) {
    place = tg::Variable{v->name};
  } else if (auto* vv = at->get_if<ex::VariableVariable>()) {
    place = tg::VariableVariable{*vv->name};
  } else if (at->is<ex::Globals>()) {
    place = tg::Variable{"GLOBALS"};
  } else if (at->is<ex::This>()) {
    place = tg::Variable{"this"};
  } else if (auto* l = at->get_if<ex::ListExpr>()) {
    place = tg::List{l->items};
  } else if (auto* s = at->get_if<ex::StaticAccess>(); s && !s->member.empty() && s->member[0] == '$') {
    place = tg::StaticProperty{s->class_name, s->member.substr(1)};
  } else {
    return std::unexpected(invalid_target(*at));
  }
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    if (auto* a = (*it)->get_if<ex::ArrayAccess>()) {
      if (a->index->is<ex::Null>()) {
        place = tg::ArrayPush{std::move(place)};
      } else {
        place = tg::ArrayAccess{std::move(place), *a->index};
      }
    } else {
      place = tg::ObjectProperty{std::move(place), (*it)->as<ex::PropertyAccess>().property};
    }
  }
  return place;
}

// ---- Chained `**=` / `??=` values ----

VmResult<ChainedValue> Parser::parse_chained_assign_value() {
  Expr first = PARSE_TRY(parse_expression());
  TokenKind k = kind();
  if (!is_power_or_coalesce_assign(k)) return ChainedValue{std::move(first), {}};
  advance();
  auto target = expr_to_assign_target(first);
  if (!target) return ChainedValue{std::move(first), {}};
  ChainedValue inner = PARSE_TRY(chain([this] { return parse_chained_assign_value(); }));
  std::vector<Stmt> before = std::move(inner.before);
  before.push_back(power_or_coalesce_assign(k, std::move(*target), first, std::move(inner.value)));
  return ChainedValue{std::move(first), std::move(before)};
}

// ---- Short-list destructuring patterns ----

VmResult<std::optional<AssignTarget>> Parser::parse_list_element() {
  Expr e = PARSE_TRY(parse_expression());
  auto target = expr_to_assign_target(e);
  if (!target) return std::optional<AssignTarget>();
  return std::optional<AssignTarget>(std::move(*target));
}

VmResult<std::vector<std::optional<AssignTarget>>> Parser::parse_short_list_targets() {
  advance();  // the `[`
  std::vector<std::optional<AssignTarget>> items;
  for (;;) {
    if (at(TokenKind::Comma)) {
      items.emplace_back();
      advance();
      continue;
    }
    if (at(TokenKind::CloseBracket)) {
      advance();
      return items;
    }
    auto after = kind_after_matching_bracket();
    if (after && (*after == TokenKind::Comma || *after == TokenKind::CloseBracket)) {
      auto nested_items = PARSE_TRY(chain([this] { return parse_short_list_targets(); }));
      items.emplace_back(tg::List{std::move(nested_items)});
    } else {
      items.push_back(PARSE_TRY(parse_list_element()));
    }
    if (at(TokenKind::Comma)) {
      advance();
      continue;
    }
    if (at(TokenKind::CloseBracket)) {
      advance();
      return items;
    }
    return std::unexpected(expected_error(TokenKind::CloseBracket));
  }
}

}  // namespace tarnwick::php_vm::parser
