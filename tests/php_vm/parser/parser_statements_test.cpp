// Statement readers, from PHP text (through the tokenizer) to the statement
// debug forms that php_dump --ast prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser_test_util.hpp"
#include "support/text.hpp"
#include "tools/php_ast_dump.hpp"
#include "utils/thread.hpp"

namespace tarnwick::php_vm::parser::test {
namespace {

using Lines = std::vector<std::string>;
using test_support::repeat;

Lines split(const std::string& s) {
  Lines out;
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find('\n', start);
    out.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

Lines parse_text(const std::string& php) {
  auto dump = test_tools::php_ast_dump("<?php " + php);
  if (!dump) return {"error: " + dump.error().debug_form()};
  return split(*dump);
}

// The error of the first statement of `php`, read on its own.
std::string statement_error(const std::string& php) {
  const std::string text = "<?php " + php;  // the tokenizer borrows it
  tokenizer::Tokenizer t(text);
  auto tokens = t.tokenize_with_deadline(VmDeadline::none());
  if (!tokens) return "tokenizer failed";
  Parser p(*tokens, VmDeadline::none());
  auto r = p.parse_statement();
  if (r) return "parsed: " + ast::debug_form(*r);
  return r.error().text();
}

// Debug-form builders for the common pieces.
std::string bytes(const std::string& s) {
  std::string out = "[";
  for (size_t i = 0; i < s.size(); ++i) {
    if (i) out += ", ";
    out += std::to_string(static_cast<unsigned char>(s[i]));
  }
  return out + "]";
}
std::string call(const std::string& name) {
  return "FunctionCall { name: StringLiteral(" + bytes(name) + "), args: [] }";
}
std::string call_stmt(const std::string& name) { return "Expression(" + call(name) + ")"; }
std::string v(const std::string& name) { return "Variable(\"" + name + "\")"; }
std::string if_stmt(const std::string& cond, const std::string& then, const std::string& elseifs,
                    const std::string& else_body) {
  return "If { condition: " + cond + ", then_body: " + then + ", elseif_clauses: " + elseifs +
         ", else_body: " + else_body + " }";
}
std::string group(const std::string& body) { return "DoWhile { body: " + body + ", condition: False }"; }

const std::string F = call_stmt("f"), G = call_stmt("g"), H = call_stmt("h");
const std::string kIfABElse =
    if_stmt(v("a"), "[" + F + "]", "[(" + v("b") + ", [" + G + "])]", "Some([" + H + "])");
const std::string kIfAElse = if_stmt(v("a"), "[" + F + "]", "[]", "Some([" + H + "])");
const std::string kWhileI =
    "While { condition: BinaryOp { left: Variable(\"i\"), op: Less, right: IntLiteral(3) }, body: "
    "[Expression(PostIncDec { var: \"i\", is_increment: true })] }";
const std::string kPowX = "FunctionCall { name: StringLiteral([112, 111, 119]), args: [" + v("x") +
                          ", IntLiteral(2)] }";

struct Case {
  const char* php;
  Lines want;
};

void check_cases(const std::vector<Case>& cases) {
  for (const auto& c : cases) EXPECT_EQ(parse_text(c.php), c.want) << c.php;
}

TEST(ParserStatements, ControlFlow) {
  check_cases({
      // `else if` is one more clause, in both forms.
      {"if ($a) f(); elseif ($b) g(); else h();", {kIfABElse}},
      {"if ($a) { f(); } else if ($b) { g(); } else { h(); }", {kIfABElse}},
      {"if ($a): f(); else if ($b): g(); else: h(); endif;", {kIfABElse}},
      {"if ($a): f(); elseif ($b): g(); else: h(); endif;", {kIfABElse}},
      // The colon after an alternative `else` may be missing.
      {"if ($a): f(); else h(); endif;", {kIfAElse}},
      {"if ($a): f(); else: h(); endif", {kIfAElse}},
      // Empty body, absent else; `;` as the body.
      {"if ($a) { }", {if_stmt(v("a"), "[]", "[]", "None")}},
      {"if ($a) { } else { }", {if_stmt(v("a"), "[]", "[]", "Some([])")}},
      {"if ($a);", {if_stmt(v("a"), "[Noop]", "[]", "None")}},
      // A stray `}` in an alternative list is skipped, the list goes on.
      {"if ($a): } f(); endif; g();", {if_stmt(v("a"), "[" + F + "]", "[]", "None"), G}},
      {"while ($i < 3): $i++; endwhile;", {kWhileI}},
      {"while ($i < 3) { $i++; }", {kWhileI}},
      {"while ($i < 3): $i++;", {kWhileI}},  // missing end keyword
      // `do` needs braces: the statement fails at `f`, whose `;` ends the
      // skip, so `while (1);` is read as a loop of its own.
      {"do f(); while (1); g();", {"While { condition: IntLiteral(1), body: [Noop] }", G}},
      {"do { f(); } while ($a)", {"DoWhile { body: [" + F + "], condition: " + v("a") + " }"}},
      {"for ($i = 0, $j = 1; $i < 3; $i++, $j--) {}",
       {"For { init: [Expression(Assign { target: Variable(\"i\"), value: IntLiteral(0) }), "
        "Expression(Assign { target: Variable(\"j\"), value: IntLiteral(1) })], condition: "
        "[BinaryOp { left: Variable(\"i\"), op: Less, right: IntLiteral(3) }], update: "
        "[Expression(PostIncDec { var: \"i\", is_increment: true }), Expression(PostIncDec { var: "
        "\"j\", is_increment: false })], body: [] }"}},
      {"for (;;) {}", {"For { init: [], condition: [], update: [], body: [] }"}},
      {"for (;$a, $b;): f(); endfor;",
       {"For { init: [], condition: [" + v("a") + ", " + v("b") + "], update: [], body: [" + F + "] }"}},
      // `**=` and `??=` parts take the statement forms.
      {"for (; ; $x **= 2) {}",
       {"For { init: [], condition: [], update: [Assign { target: Variable(\"x\"), value: " + kPowX +
        " }], body: [] }"}},
      {"foreach ($a as $k => &$v) {}",
       {"ForEach { iterable: Variable(\"a\"), key_var: Some(\"k\"), value_var: \"v\", body: [] }"}},
      {"foreach ($a as $$n) f();",
       {"ForEach { iterable: Variable(\"a\"), key_var: None, value_var: \"__foreach_tmp__\", body: "
        "[Assign { target: VariableVariable(Variable(\"n\")), value: Variable(\"__foreach_tmp__\") }, " +
        F + "] }"}},
      {"foreach ($a as $k => ${'v'}): endforeach;",
       {"ForEach { iterable: Variable(\"a\"), key_var: Some(\"k\"), value_var: \"__foreach_tmp__\", "
        "body: [Assign { target: VariableVariable(StringLiteral([118])), value: "
        "Variable(\"__foreach_tmp__\") }] }"}},
      {"foreach ($a as list($x, $y)) {} g();", {G}},
      {"switch ($x) { case 1: case 2; f(); break; default: g(); }",
       {"Switch { expr: Variable(\"x\"), cases: [SwitchCase { value: Some(IntLiteral(1)), body: [] }, "
        "SwitchCase { value: Some(IntLiteral(2)), body: [" + F + ", Break(None)] }, SwitchCase { value: "
        "None, body: [" + G + "] }] }"}},
      {"switch ($x): case 1: f(); endswitch;",
       {"Switch { expr: Variable(\"x\"), cases: [SwitchCase { value: Some(IntLiteral(1)), body: [" + F +
        "] }] }"}},
      {"switch ($x) {} g();", {"Switch { expr: Variable(\"x\"), cases: [] }", G}},
      {"switch ($x) { foo(); } g();", {G}},
  });
}

TEST(ParserStatements, Declarations) {
  check_cases({
      {"function f(int $a, ?string $b = null, array|bool &$c = [], ...$d): ?int { return 1; }",
       {"FunctionDecl { name: \"f\", params: [FuncParam { name: \"a\", default: None, by_reference: "
        "false }, FuncParam { name: \"b\", default: Some(Null), by_reference: false }, FuncParam { "
        "name: \"c\", default: Some(ArrayLiteral([])), by_reference: true }, FuncParam { name: \"d\", "
        "default: None, by_reference: false }], body: [Return(Some(IntLiteral(1)))] }"}},
      {"function &g() {}", {"FunctionDecl { name: \"g\", params: [], body: [] }"}},
      {"static function h() {}", {"FunctionDecl { name: \"h\", params: [], body: [] }"}},
      {"function () {};", {"Expression(Closure { params: [], body: [], use_vars: [] })", "Noop"}},
      {"abstract class A extends \\B\\C implements I, J { const X = 1; public static $p = 2; var $q; "
       "abstract protected function m(); private function n($x) { } }",
       {"ClassDef { name: \"A\", parent: Some(\"\\\\B\\\\C\"), properties: [ClassProperty { name: \"p\", "
        "default: Some(IntLiteral(2)), is_static: true, visibility: Public }, ClassProperty { name: "
        "\"q\", default: None, is_static: false, visibility: Public }], methods: [ClassMethod { name: "
        "\"m\", params: [], body: [], is_static: false, visibility: Protected }, ClassMethod { name: "
        "\"n\", params: [FuncParam { name: \"x\", default: None, by_reference: false }], body: [], "
        "is_static: false, visibility: Private }], constants: [ClassConstant { name: \"X\", value: "
        "IntLiteral(1) }] }"}},
      // A property type is passed over: the property gets fresh modifiers.
      {"class K { private int $x = 5; }",
       {"ClassDef { name: \"K\", parent: None, properties: [ClassProperty { name: \"x\", default: "
        "Some(IntLiteral(5)), is_static: false, visibility: Public }], methods: [], constants: [] }"}},
      {"class L { function list() {} }",
       {"ClassDef { name: \"L\", parent: None, properties: [], methods: [ClassMethod { name: \"List\", "
        "params: [], body: [], is_static: false, visibility: Public }], constants: [] }"}},
      // `var` in any case is public and not static, whatever came before.
      {"class V { protected static VAR $r = 1; }",
       {"ClassDef { name: \"V\", parent: None, properties: [ClassProperty { name: \"r\", default: "
        "Some(IntLiteral(1)), is_static: false, visibility: Public }], methods: [], constants: [] }"}},
      {"class M { use T { a as b; } public $v; }",
       {"ClassDef { name: \"M\", parent: None, properties: [ClassProperty { name: \"v\", default: None, "
        "is_static: false, visibility: Public }], methods: [], constants: [] }"}},
      // Only the first of a comma list keeps the modifiers; a second
      // constant is passed over.
      {"class P { private static $a = 1, $b; const X = 1, Y = 2; }",
       {"ClassDef { name: \"P\", parent: None, properties: [ClassProperty { name: \"a\", default: "
        "Some(IntLiteral(1)), is_static: true, visibility: Private }, ClassProperty { name: \"b\", "
        "default: None, is_static: false, visibility: Public }], methods: [], constants: "
        "[ClassConstant { name: \"X\", value: IntLiteral(1) }] }"}},
      {"interface I extends A, B { function f(); } trait T { function g() {} }", {"Noop", "Noop"}},
      {"class C { function f(); } g();", {G}},
      {"class N {", {}},
      {"try { f(); } catch (\\X\\Y $e) { } catch (Z) { } finally { g(); }",
       {"TryCatch { try_body: [" + F + "], catches: [CatchClause { type_name: Some(\"X\"), var_name: "
        "\"e\", body: [] }, CatchClause { type_name: Some(\"Z\"), var_name: \"e\", body: [] }], "
        "finally_body: Some([" + G + "]) }"}},
      {"try { } catch (A | \\B\\C $err) { f(); }",
       {"TryCatch { try_body: [], catches: [CatchClause { type_name: Some(\"A\"), var_name: \"err\", "
        "body: [" + F + "] }], finally_body: None }"}},
      {"try f(); g();", {G}},
  });
}

TEST(ParserStatements, SimpleStatements) {
  const std::string list_ab = "List([Some(Variable(\"a\")), Some(Variable(\"b\"))])";
  check_cases({
      {"static $a = 1, $b;", {group("[StaticVar(\"a\", Some(IntLiteral(1))), StaticVar(\"b\", None)]")}},
      {"static $a;", {"StaticVar(\"a\", None)"}},
      {"static::f(); g();", {G}},
      {"global $a, ${'b'}, $$c;", {"Global([\"a\", \"b\"])"}},
      {"global ${$n}, $a;", {"Global([\"a\"])"}},
      {"global f; g();", {G}},
      {"return }", {"Return(None)"}},
      {"return", {"Return(None)"}},
      {"break 2; continue;", {"Break(Some(IntLiteral(2)))", "Continue(None)"}},
      {"echo 1, 2;", {"Echo([IntLiteral(1), IntLiteral(2)])"}},
      {"unset($a, $b[1]);", {"Unset([" + v("a") + ", ArrayAccess(Variable(\"b\"), IntLiteral(1))])"}},
      {"goto ; g();", {G}},
      {"goto out; out:", {"Goto(\"out\")", "Label(\"out\")"}},
      {"include 'a'", {"Include(StringLiteral([97]))"}},
      {"f() g()", {F, G}},
      // Short-list assignments beside an array expression statement.
      {"[$a, $b] = $x;", {"Assign { target: " + list_ab + ", value: Variable(\"x\") }"}},
      {"[$a, , [$b, $c]] = $x;",
       {"Assign { target: List([Some(Variable(\"a\")), None, Some(List([Some(Variable(\"b\")), "
        "Some(Variable(\"c\"))]))]), value: Variable(\"x\") }"}},
      {"[, $a] = $x;", {"Assign { target: List([None, Some(Variable(\"a\"))]), value: Variable(\"x\") }"}},
      {"[$a, $b];",
       {"Expression(ArrayLiteral([ArrayElement { key: None, value: Variable(\"a\") }, ArrayElement { "
        "key: None, value: Variable(\"b\") }]))"}},
      {"list($a, $b) = $x;", {"Assign { target: " + list_ab + ", value: Variable(\"x\") }"}},
      {"$x **= 2;", {"Assign { target: Variable(\"x\"), value: " + kPowX + " }"}},
      {"$x ??= 1;",
       {if_stmt("UnaryOp { op: Not, operand: Isset([Variable(\"x\")]) }",
                "[Assign { target: Variable(\"x\"), value: IntLiteral(1) }]", "[]", "None")}},
      {"$a + 1 **= 2; g();", {G}},
      // The `**=` after an assignment runs first, then the assignment.
      {"$a = $x **= 2;",
       {group("[Assign { target: Variable(\"x\"), value: " + kPowX +
              " }, Assign { target: Variable(\"a\"), value: Variable(\"x\") }]")}},
      {"namespace A\\B; f();", {"Noop", F}},
      {"namespace A { f(); }", {group("[" + F + "]")}},
      {"namespace { }", {group("[]")}},
      {"use A\\B as C, D; g();", {"Noop", G}},
      {"const X = 5;", {"Noop"}},
      {"const X = 5, Y = 6; g();", {"Noop", G}},
      // Leftovers of constructs that did not parse as a whole.
      {"else if ($a) { f(); }", {if_stmt(v("a"), "[" + F + "]", "[]", "None")}},
      {"else { f(); } g();", {"Noop", G}},
      {"elseif (1) f(); g();", {"Noop", G}},
      {"elseif ($a) { f(); } g();", {"Noop", G}},
      {"catch (E $e) { f(); } g();", {"Noop", G}},
      {"endforeach; g();", {"Noop", G}},
  });
}

TEST(ParserStatements, FailedStatementsReportTheirError) {
  const std::pair<const char*, const char*> cases[] = {
      {"do f(); while (1);", "expected OpenBrace, got Identifier(\"f\")"},
      {"do { } f();", "expected While, got Identifier(\"f\")"},
      {"if ($a): f(); elseif ($b) g(); endif;", "expected Colon, got Identifier(\"g\")"},
      {"for ($i = 0 $i < 3; $i++) {}", "expected Semicolon, got Variable(\"i\")"},
      {"foreach ($a $v) {}", "expected As, got Variable(\"v\")"},
      {"foreach ($a as list($x, $y)) {}", "expected variable after 'as'"},
      {"switch ($x) f();", "expected OpenBrace, got Identifier(\"f\")"},
      {"switch ($x) { foo(); }", "expected 'case' or 'default' in switch"},
      {"function 5() {}", "expected function name"},
      {"function f() g();", "expected OpenBrace, got Identifier(\"g\")"},
      {"class { }", "expected class/interface/trait name"},
      {"class C { function f(); }", "expected OpenBrace, got Semicolon"},
      {"class C { const X; }", "expected Assign, got Semicolon"},
      {"class N {", "expected CloseBrace, got Eof"},
      {"try { } catch $e { }", "expected OpenParen, got Variable(\"e\")"},
      {"static::f();", "expected variable after 'static'"},
      {"global f;", "expected variable name after 'global'"},
      {"goto ;", "expected label after 'goto'"},
      {"unset $a;", "expected OpenParen, got Variable(\"a\")"},
      {"unset($a;", "expected CloseParen, got Semicolon"},
      {"[$k => $v] = $m;", "expected CloseBracket, got Arrow"},
      {"$a + 1 **= 2;",
       "invalid assignment target: BinaryOp { left: Variable(\"a\"), op: Add, right: IntLiteral(1) }"},
  };
  for (const auto& [php, want] : cases) EXPECT_EQ(statement_error(php), want) << php;
}

TEST(ParserStatements, ShortListLookAheadStopsAtOneHundredTokens) {
  // `[$v, $v, ..., $v] = $x;`: with n names the `]` lies 2n tokens after
  // the `[`. Within the look-ahead the statement destructures; beyond it,
  // it is an expression, whose array literal is no place, so only the
  // value is left.
  auto pattern = [](size_t n) {
    std::string s = "[$v";
    for (size_t i = 1; i < n; ++i) s += ", $v";
    return s + "] = $x;";
  };
  const Lines within = parse_text(pattern(50));
  ASSERT_EQ(within.size(), 1u);
  EXPECT_EQ(within[0].rfind("Assign { target: List([", 0), 0u) << within[0];
  EXPECT_EQ(parse_text(pattern(51)), (Lines{"Expression(Variable(\"x\"))"}));
}

TEST(ParserStatements, BraceAwareRecoveryInFunctionBodiesOnly) {
  // In a function body the broken `if` is skipped with its braced part and
  // `c();` is kept; in an `if` body the first `;` ends the skip, so `b();`
  // is read and the inner `}` ends that body.
  const std::string broken = "if (( { a(); b(); } c(); ";
  EXPECT_EQ(parse_text("function r() { " + broken + "} d();"),
            (Lines{"FunctionDecl { name: \"r\", params: [], body: [" + call_stmt("c") + "] }", call_stmt("d")}));
  EXPECT_EQ(parse_text("class K { function m() { " + broken + "} } d();"),
            (Lines{"ClassDef { name: \"K\", parent: None, properties: [], methods: [ClassMethod { name: "
                   "\"m\", params: [], body: [" + call_stmt("c") + "], is_static: false, visibility: "
                   "Public }], constants: [] }",
                   call_stmt("d")}));
  EXPECT_EQ(parse_text("if ($x) { " + broken + "} d();"),
            (Lines{if_stmt(v("x"), "[" + call_stmt("b") + "]", "[]", "None"), call_stmt("c"), call_stmt("d")}));
}

TEST(ParserStatements, LongMemberAndNameListsTakeDeadlineTicks) {
  // Neither text holds an expression: only the per-member and per-name
  // ticks can notice a deadline that has passed.
  const VmDeadline past{0, 0};
  const std::pair<const char*, std::string> cases[] = {
      {"class members", "class C { " + repeat("var $a; ", 100) + "}"},
      {"global names", "global " + repeat("$a, ", 99) + "$a;"},
  };
  for (const auto& [name, php] : cases) {
    const std::string text = "<?php " + php;
    tokenizer::Tokenizer t(text);
    auto tokens = t.tokenize_with_deadline(VmDeadline::none());
    ASSERT_TRUE(tokens) << name;
    Parser late(*tokens, past);
    auto r = late.parse();
    ASSERT_FALSE(r) << name;
    EXPECT_EQ(r.error().kind(), VmErrorKind::Timeout) << name;
    Parser in_time(*tokens, VmDeadline::none());
    auto ok = in_time.parse();
    ASSERT_TRUE(ok) << name;
    EXPECT_EQ(ok->size(), 1u) << name;
  }
}

// ---- Statement nesting ----

// How many `If`/`DoWhile` levels lead to the innermost statement, and that
// statement's debug form.
std::pair<size_t, std::string> innermost(const ast::Stmt& s) {
  size_t depth = 0;
  const ast::Stmt* at = &s;
  for (;;) {
    const std::vector<ast::Stmt>* body = nullptr;
    if (auto* i = at->get_if<ast::stmt::If>()) body = &i->then_body;
    if (auto* d = at->get_if<ast::stmt::DoWhile>()) body = &d->body;
    if (body == nullptr || body->size() != 1) return {depth, ast::debug_form(*at)};
    ++depth;
    at = &body->front();
  }
}

struct Nesting {
  const char* name;
  const char* open;
  const char* close;
};
constexpr Nesting kNestings[] = {{"if", "if (1) ", ""}, {"block", "{", "}"}};

std::string nested_text(const Nesting& n, size_t depth) {
  return repeat(n.open, depth) + "f();" + repeat(n.close, depth) + " g();";
}

TEST(ParserStatements, StatementsNestOneThousandTwentyFourDeepWithTheirOwnCounter) {
  for (const auto& n : kNestings) {
    const std::string text = "<?php " + nested_text(n, Parser::kMaxStatementNesting);
    tokenizer::Tokenizer t(text);
    auto tokens = t.tokenize_with_deadline(VmDeadline::none());
    ASSERT_TRUE(tokens);
    Parser p(*tokens, VmDeadline::none());
    auto r = p.parse();
    ASSERT_TRUE(r) << n.name;
    ASSERT_EQ(r->size(), 2u) << n.name;
    EXPECT_EQ(innermost((*r)[0]), std::make_pair(size_t{Parser::kMaxStatementNesting}, F)) << n.name;
    EXPECT_EQ(ast::debug_form((*r)[1]), G) << n.name;
  }
  // One level more: "maximum parse depth exceeded" at the innermost
  // statement. A one-statement `if` body fails with it, so the whole
  // nest is skipped; in blocks only the innermost statement is. Either way
  // the text after it parses.
  EXPECT_EQ(statement_error(nested_text(kNestings[0], Parser::kMaxStatementNesting + 1)),
            "maximum parse depth exceeded");
  EXPECT_EQ(parse_text(nested_text(kNestings[0], Parser::kMaxStatementNesting + 1)), Lines{G});
  const std::string text = "<?php " + nested_text(kNestings[1], Parser::kMaxStatementNesting + 1);
  tokenizer::Tokenizer t(text);
  auto tokens = t.tokenize_with_deadline(VmDeadline::none());
  ASSERT_TRUE(tokens);
  Parser p(*tokens, VmDeadline::none());
  auto r = p.parse();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->size(), 2u);
  EXPECT_EQ(innermost((*r)[0]), std::make_pair(size_t{Parser::kMaxStatementNesting}, std::string("Noop")));
  EXPECT_EQ(ast::debug_form((*r)[1]), G);
}

TEST(ParserStatements, DeepNestsNeverExhaustASmallStack) {
  constexpr size_t kSmallStack = 256 * 1024;
  constexpr size_t kDeep = 100'000;
  const std::string closures = "$f = " + repeat("function () { return ", kDeep) + "1;" +
                               repeat(" };", kDeep) + " g();";
  const std::pair<const char*, std::string> cases[] = {
      {"if", nested_text(kNestings[0], kDeep)},
      {"block", nested_text(kNestings[1], kDeep)},
      {"while", repeat("while (1) ", kDeep) + "f(); g();"},
      {"function bodies", repeat("function f() { ", kDeep) + repeat("}", kDeep) + " g();"},
      {"closures", closures},
  };
  for (const auto& [name, text] : cases) {
    Lines got;
    auto thread = utils::NamedThread::spawn("parser-stack", kSmallStack, [&] { got = parse_text(text); });
    ASSERT_TRUE(thread) << name;
    EXPECT_EQ(thread->join(), nullptr) << name;
    ASSERT_FALSE(got.empty()) << name;
    EXPECT_EQ(got.back(), G) << name;
  }
}

}  // namespace
}  // namespace tarnwick::php_vm::parser::test
