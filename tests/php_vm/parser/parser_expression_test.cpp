#include <gtest/gtest.h>

#include "parser_test_util.hpp"

namespace tarnwick::php_vm::parser::test {
namespace {

using Lines = std::vector<std::string>;
namespace ex = ast::expr;

TEST(ParserExpression, ChainedPowerAndCoalesceValuesRunInnerFirst) {
  // `$b **= $c ??= 2`, the right-hand side of `$a = ...;`
  Toks t{var("b"), k(K::PowerAssign), var("c"), k(K::NullCoalesceAssign), num(2), k(K::Semicolon)};
  auto tokens = t.done();
  Parser p(tokens, VmDeadline::none());
  auto v = p.parse_chained_assign_value();
  ASSERT_TRUE(v);
  EXPECT_EQ(ast::debug_form(v->value), R"(Variable("b"))");
  EXPECT_EQ(debug_lines(v->before),
            (Lines{R"(If { condition: UnaryOp { op: Not, operand: Isset([Variable("c")]) }, then_body: [Assign { target: Variable("c"), value: IntLiteral(2) }], elseif_clauses: [], else_body: None })",
                   R"(Assign { target: Variable("b"), value: FunctionCall { name: StringLiteral([112, 111, 119]), args: [Variable("b"), Variable("c")] } })"}));
  EXPECT_EQ(p.kind(), K::Semicolon);
}

TEST(ParserExpression, ChainedValueWithoutAPlaceKeepsTheOperatorConsumed) {
  Toks t{id("f"), k(K::OpenParen), k(K::CloseParen), k(K::PowerAssign), num(2)};
  auto tokens = t.done();
  Parser p(tokens, VmDeadline::none());
  auto v = p.parse_chained_assign_value();
  ASSERT_TRUE(v);
  EXPECT_EQ(ast::debug_form(v->value), R"(FunctionCall { name: StringLiteral([102]), args: [] })");
  EXPECT_TRUE(v->before.empty());
  EXPECT_EQ(p.kind(), K::IntLiteral);
}

TEST(ParserExpression, PowerAndCoalesceStatementsCopyThePlace) {
  // `$a[0] **= 3` and `$a[0] ??= 3`, as the statement readers build them.
  Expr place(ex::ArrayAccess{Expr(ex::Variable{"a"}), Expr(ex::IntLiteral{0})});
  auto target = Parser::expr_to_assign_target(place);
  ASSERT_TRUE(target);
  EXPECT_EQ(ast::debug_form(Parser::power_or_coalesce_assign(K::PowerAssign, *target, place,
                                                             Expr(ex::IntLiteral{3}))),
            R"(Assign { target: ArrayAccess(Variable("a"), IntLiteral(0)), value: FunctionCall { name: StringLiteral([112, 111, 119]), args: [ArrayAccess(Variable("a"), IntLiteral(0)), IntLiteral(3)] } })");
  EXPECT_EQ(ast::debug_form(Parser::power_or_coalesce_assign(K::NullCoalesceAssign, *target, place,
                                                             Expr(ex::IntLiteral{3}))),
            R"(If { condition: UnaryOp { op: Not, operand: Isset([ArrayAccess(Variable("a"), IntLiteral(0))]) }, then_body: [Assign { target: ArrayAccess(Variable("a"), IntLiteral(0)), value: IntLiteral(3) }], elseif_clauses: [], else_body: None })");
}

std::string short_list(const Toks& t) {
  auto tokens = t.done();
  Parser p(tokens, VmDeadline::none());
  auto r = p.parse_short_list_targets();
  if (!r) return "error: " + r.error().debug_form();
  return ast::debug_form(AssignTarget(ast::target::List{std::move(*r)})) + " then " +
         p.current().debug_form();
}

TEST(ParserExpression, ShortListTargets) {
  struct Case {
    const char* name;
    Toks tokens;
    std::string want;
  };
  const Case cases[] = {
      {"holes and nesting",
       Toks{k(K::OpenBracket), var("a"), k(K::Comma), k(K::Comma), k(K::OpenBracket), var("b"),
            k(K::Comma), var("c"), k(K::CloseBracket), k(K::CloseBracket), k(K::Assign)},
       R"(List([Some(Variable("a")), None, Some(List([Some(Variable("b")), Some(Variable("c"))]))]) then Assign)"},
      {"trailing comma", Toks{k(K::OpenBracket), var("a"), k(K::Comma), k(K::CloseBracket)},
       R"(List([Some(Variable("a"))]) then Eof)"},
      {"leading comma", Toks{k(K::OpenBracket), k(K::Comma), var("b"), k(K::CloseBracket)},
       R"(List([None, Some(Variable("b"))]) then Eof)"},
      {"no place", Toks{k(K::OpenBracket), id("f"), k(K::OpenParen), k(K::CloseParen), k(K::CloseBracket)},
       R"(List([None]) then Eof)"},
      {"bracket element then a stray token",
       Toks{k(K::OpenBracket), k(K::OpenBracket), num(1), k(K::CloseBracket), k(K::Semicolon), k(K::CloseBracket)},
       R"(error: ParseError("expected CloseBracket, got Semicolon"))"},
      {"unclosed", Toks{k(K::OpenBracket), var("a"), k(K::Semicolon)},
       R"(error: ParseError("expected CloseBracket, got Semicolon"))"},
  };
  for (const auto& c : cases) EXPECT_EQ(short_list(c.tokens), c.want) << c.name;
}

TEST(ParserExpression, AssignTargetErrorsNameTheInnermostExpression) {
  struct Case {
    const char* name;
    Expr e;
    std::string want;
  };
  Case cases[] = {
      {"sum", Expr(ex::BinaryOp{Expr(ex::Variable{"a"}), ast::BinOp::Add, Expr(ex::IntLiteral{1})}),
       R"(error: invalid assignment target: BinaryOp { left: Variable("a"), op: Add, right: IntLiteral(1) })"},
      {"call base",
       Expr(ex::ArrayAccess{Expr(ex::FunctionCall{Expr(ex::StringLiteral{"f"}), {}}), Expr(ex::IntLiteral{0})}),
       R"(error: invalid assignment target: FunctionCall { name: StringLiteral([102]), args: [] })"},
      {"constant member", Expr(ex::StaticAccess{"C", "K"}),
       R"(error: invalid assignment target: StaticAccess { class_name: "C", member: "K" })"},
      {"suppressed base",
       Expr(ex::PropertyAccess{Expr(ex::ErrorSuppress{Expr(ex::This{})}), "p"}),
       R"(ObjectProperty(Variable("this"), "p"))"},
  };
  for (auto& c : cases) {
    auto t = Parser::expr_to_assign_target(c.e);
    std::string got = t ? ast::debug_form(*t) : "error: " + t.error().text();
    EXPECT_EQ(got, c.want) << c.name;
  }
}

}  // namespace
}  // namespace tarnwick::php_vm::parser::test
