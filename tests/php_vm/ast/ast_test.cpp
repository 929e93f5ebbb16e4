// The syntax tree: debug forms, absent versus empty parts, deep copies, and
// copy and release of trees far deeper than any stack.
#include "php_vm/ast/ast.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "php_vm/debug_writer.hpp"

namespace tarnwick::php_vm::ast {
namespace {

// These return whole nodes by value, so calls can be nested directly inside a parent's
// initialiser, which then owns them.
Expr var(std::string name) { return expr::Variable{std::move(name)}; }
Expr integer(int64_t v) { return expr::IntLiteral{v}; }
Stmt ret(Expr e) { return stmt::Return{std::move(e)}; }

// Each row pairs a tree with its exact printed text. Floats keep a fraction or an exponent so they
// cannot be read as integers, and string literals print as byte values while names print as
// quoted, escaped text.
TEST(AstDebugForm, Nodes) {
  struct Case {
    std::string what;
    // A callable, so the tree is built and printed when the loop reaches the row. Rows that need
    // vectors can fill them step by step in the body.
    std::function<std::string()> form;
    std::string expected;
  };
  const Case cases[] = {
      {"$a + 1",
       [] { return debug_form(Expr{expr::BinaryOp{var("a"), BinOp::Add, integer(1)}}); },
       "BinaryOp { left: Variable(\"a\"), op: Add, right: IntLiteral(1) }"},
      {"$x[]", [] { return debug_form(Expr{expr::ArrayAccess{var("x"), Expr{}}}); },
       "ArrayAccess(Variable(\"x\"), Null)"},
      {"$c ?: $b",
       [] { return debug_form(Expr{expr::Ternary{var("c"), std::nullopt, var("b")}}); },
       "Ternary { condition: Variable(\"c\"), then_expr: None, else_expr: Variable(\"b\") }"},
      {"$c ? 1 : 2",
       [] { return debug_form(Expr{expr::Ternary{var("c"), Box<Expr>(integer(1)), integer(2)}}); },
       "Ternary { condition: Variable(\"c\"), then_expr: Some(IntLiteral(1)), else_expr: "
       "IntLiteral(2) }"},
      {"1.0", [] { return debug_form(Expr{expr::FloatLiteral{1.0}}); }, "FloatLiteral(1.0)"},
      {"1e15", [] { return debug_form(Expr{expr::FloatLiteral{1e15}}); },
       "FloatLiteral(1000000000000000.0)"},
      {"1e16", [] { return debug_form(Expr{expr::FloatLiteral{1e16}}); }, "FloatLiteral(1e16)"},
      {"1.5e-5", [] { return debug_form(Expr{expr::FloatLiteral{1.5e-5}}); },
       "FloatLiteral(1.5e-5)"},
      {"-0.0", [] { return debug_form(Expr{expr::FloatLiteral{-0.0}}); }, "FloatLiteral(-0.0)"},
      {"NAN", [] { return debug_form(Expr{expr::FloatLiteral{std::nan("")}}); },
       "FloatLiteral(NaN)"},
      {"'hi'", [] { return debug_form(Expr{expr::StringLiteral{"hi"}}); },
       "StringLiteral([104, 105])"},
      {"escaped name", [] { return debug_form(var("a\"b\\\n")); },
       "Variable(\"a\\\"b\\\\\\n\")"},
      {"-$a", [] { return debug_form(Expr{expr::UnaryOp{UnaryOp::Negate, var("a")}}); },
       "UnaryOp { op: Negate, operand: Variable(\"a\") }"},
      {"(int) $a", [] { return debug_form(Expr{expr::Cast{CastType::Int, var("a")}}); },
       "Cast(Int, Variable(\"a\"))"},
      {"die", [] { return debug_form(Expr{expr::Die{}}); }, "Die(None)"},
      {"f(1, $b)",
       [] {
         // The callee is an expression too, not a bare name, so "f" prints as
         // StringLiteral([102]), 102 being the byte of 'f'.
         std::vector<Expr> args;
         args.push_back(integer(1));
         args.push_back(var("b"));
         return debug_form(Expr{expr::FunctionCall{Expr{expr::StringLiteral{"f"}}, std::move(args)}});
       },
       "FunctionCall { name: StringLiteral([102]), args: [IntLiteral(1), Variable(\"b\")] }"},
      {"[1, 'k' => 2]",
       [] {
         std::vector<ArrayElement> elements;
         // An element without a key holds nullopt and prints None. No automatic index is filled in
         // at this stage.
         elements.push_back(ArrayElement{std::nullopt, integer(1)});
         elements.push_back(ArrayElement{Expr{expr::StringLiteral{"k"}}, integer(2)});
         return debug_form(Expr{expr::ArrayLiteral{std::move(elements)}});
       },
       "ArrayLiteral([ArrayElement { key: None, value: IntLiteral(1) }, ArrayElement { key: "
       "Some(StringLiteral([107])), value: IntLiteral(2) }])"},
      {"list(, $a, list(, $b))",
       [] {
         // A skipped position in list() is a nullopt entry, not a missing one, so later targets
         // keep their index: $b sits at index 1 of the inner list.
         std::vector<std::optional<AssignTarget>> inner;
         inner.emplace_back(std::nullopt);
         inner.emplace_back(AssignTarget{target::Variable{"b"}});
         std::vector<std::optional<AssignTarget>> outer;
         outer.emplace_back(std::nullopt);
         outer.emplace_back(AssignTarget{target::Variable{"a"}});
         // A nested list is an assignment target itself, while the outermost one is the expression
         // ListExpr around the same kind of vector. That is why the printed names differ, List
         // inside and ListExpr outside.
         outer.emplace_back(AssignTarget{target::List{std::move(inner)}});
         return debug_form(Expr{expr::ListExpr{std::move(outer)}});
       },
       "ListExpr([None, Some(Variable(\"a\")), Some(List([None, Some(Variable(\"b\"))]))])"},
      {"$o->p[] .= 1",
       [] {
         // Targets nest from the outside in: the last step written, [], is the root, and $o is the
         // innermost leaf.
         AssignTarget t = target::ArrayPush{AssignTarget{target::ObjectProperty{
             AssignTarget{target::Variable{"o"}}, "p"}}};
         return debug_form(Expr{expr::CompoundAssign{std::move(t), CompoundOp::Concat, integer(1)}});
       },
       "CompoundAssign { target: ArrayPush(ObjectProperty(Variable(\"o\"), \"p\")), op: Concat, "
       "value: IntLiteral(1) }"},
      {"function (&$x = 1) use (&$y) { return $x; }",
       [] {
         expr::Closure c;
         // The third field is by_reference, so this is &$x with default 1. The true in the
         // use_vars pair below marks &$y in the same way.
         c.params.push_back(FuncParam{"x", integer(1), true});
         c.body.push_back(ret(var("x")));
         c.use_vars.emplace_back("y", true);
         return debug_form(Expr{std::move(c)});
       },
       "Closure { params: [FuncParam { name: \"x\", default: Some(IntLiteral(1)), by_reference: "
       "true }], body: [Return(Some(Variable(\"x\")))], use_vars: [(\"y\", true)] }"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.form(), c.expected) << c.what;
}

// The variant order is the kinds' numbering and the names follow it.
TEST(AstKinds, NumberingMatchesTheNames) {
  EXPECT_EQ((Expr{expr::Instanceof{var("a"), "C"}}.kind()), ExprKind::Instanceof);
  // Kinds number from zero in variant order. Putting a new alternative before Instanceof would
  // move it off 41, so fixed numbers late in the order also guard the ones before them.
  EXPECT_EQ(static_cast<int>(ExprKind::Instanceof), 41);
  EXPECT_EQ(Expr{expr::Closure{}}.kind(), ExprKind::Closure);
  EXPECT_EQ(Expr{expr::ListExpr{}}.kind(), ExprKind::ListExpr);
  EXPECT_EQ(static_cast<int>(StmtKind::InlineHtml), 24);
  EXPECT_EQ(Stmt{stmt::Include{var("f")}}.kind(), StmtKind::Include);
  EXPECT_EQ(static_cast<int>(AssignTargetKind::StaticProperty), 7);
  EXPECT_EQ((AssignTarget{target::ObjectPropertyDynamic{AssignTarget{}, var("p")}}.kind()),
            AssignTargetKind::ObjectPropertyDynamic);
  // The set drops duplicates, so its size reaches the kind count only if no two kinds share a
  // name.
  std::set<std::string_view> names;
  for (size_t i = 0; i < kExprKindCount; ++i) names.insert(expr_kind_name(static_cast<ExprKind>(i)));
  EXPECT_EQ(names.size(), kExprKindCount);
  names.clear();
  for (size_t i = 0; i < kStmtKindCount; ++i) names.insert(stmt_kind_name(static_cast<StmtKind>(i)));
  EXPECT_EQ(names.size(), kStmtKindCount);
  EXPECT_EQ(expr_kind_name(ExprKind::Instanceof), "Instanceof");
  EXPECT_EQ(stmt_kind_name(StmtKind::InlineHtml), "InlineHtml");
  EXPECT_EQ(assign_target_kind_name(AssignTargetKind::StaticProperty), "StaticProperty");
  // Ties each variant to its kind count. An alternative added to the variant without a matching
  // kind, or the reverse, makes the two numbers differ.
  EXPECT_EQ(std::variant_size_v<Expr::Node>, kExprKindCount);
  EXPECT_EQ(std::variant_size_v<Stmt::Node>, kStmtKindCount);
  EXPECT_EQ(std::variant_size_v<AssignTarget::Node>, kAssignTargetKindCount);
}

// An optional body that is absent prints None, and one that is present without statements prints
// Some([]). The two must stay apart because `else {}` and no else at all are different source.
// Plain lists, such as then_body, have no absent state and print [].
TEST(AstDebugForm, AbsentAndEmptyListsDiffer) {
  struct Case {
    std::string what;
    Stmt stmt;
    std::string expected;
  };
  std::vector<Case> cases;
  cases.push_back({"if without elseif or else", stmt::If{Expr{expr::True{}}, {}, {}, std::nullopt},
                   "If { condition: True, then_body: [], elseif_clauses: [], else_body: None }"});
  {
    stmt::If s{Expr{expr::True{}}, {}, {}, std::vector<Stmt>{}};
    // An elseif clause is a pair of condition and body, so it prints as a tuple, (False, []),
    // without field names.
    s.elseif_clauses.emplace_back(Expr{expr::False{}}, std::vector<Stmt>{});
    cases.push_back({"if with elseif and an empty else", std::move(s),
                     "If { condition: True, then_body: [], elseif_clauses: [(False, [])], "
                     "else_body: Some([]) }"});
  }
  cases.push_back({"try without finally", stmt::TryCatch{{}, {}, std::nullopt},
                   "TryCatch { try_body: [], catches: [], finally_body: None }"});
  {
    stmt::TryCatch s{{}, {}, std::vector<Stmt>{}};
    // No type name means the clause catches everything. The variable name is still required.
    s.catches.push_back(CatchClause{std::nullopt, "e", {}});
    cases.push_back({"try with a catch-all and an empty finally", std::move(s),
                     "TryCatch { try_body: [], catches: [CatchClause { type_name: None, var_name: "
                     "\"e\", body: [] }], finally_body: Some([]) }"});
  }
  {
    stmt::Switch s{var("x"), {}};
    s.cases.push_back(SwitchCase{integer(1), {}});
    // A case without a value is the default branch. Break{} has no level either, so it prints
    // Break(None), not a level of 1.
    s.cases.push_back(SwitchCase{std::nullopt, {Stmt{stmt::Break{}}}});
    cases.push_back({"switch with default", std::move(s),
                     "Switch { expr: Variable(\"x\"), cases: [SwitchCase { value: "
                     "Some(IntLiteral(1)), body: [] }, SwitchCase { value: None, body: "
                     "[Break(None)] }] }"});
  }
  cases.push_back({"foreach without key", stmt::ForEach{var("a"), std::nullopt, "v", {}},
                   "ForEach { iterable: Variable(\"a\"), key_var: None, value_var: \"v\", body: [] }"});
  cases.push_back({"foreach with key", stmt::ForEach{var("a"), "k", "v", {}},
                   "ForEach { iterable: Variable(\"a\"), key_var: Some(\"k\"), value_var: \"v\", "
                   "body: [] }"});
  cases.push_back({"global", stmt::Global{{"a", "b"}}, "Global([\"a\", \"b\"])"});
  cases.push_back({"static $s;", stmt::StaticVar{"s", std::nullopt}, "StaticVar(\"s\", None)"});
  cases.push_back({"inline html", stmt::InlineHtml{"<p>"}, "InlineHtml([60, 112, 62])"});
  cases.push_back({"noop", Stmt{}, "Noop"});
  {
    // The three empty lists are properties, methods and constants in that order, and nullopt is
    // the missing parent class.
    stmt::ClassDef s{"C", std::nullopt, {}, {}, {}};
    s.properties.push_back(ClassProperty{"p", std::nullopt, true, Visibility::Private});
    s.methods.push_back(ClassMethod{"m", {}, {}, false, Visibility::Protected});
    s.constants.push_back(ClassConstant{"K", integer(1)});
    cases.push_back({"class", std::move(s),
                     "ClassDef { name: \"C\", parent: None, properties: [ClassProperty { name: "
                     "\"p\", default: None, is_static: true, visibility: Private }], methods: "
                     "[ClassMethod { name: \"m\", params: [], body: [], is_static: false, "
                     "visibility: Protected }], constants: [ClassConstant { name: \"K\", value: "
                     "IntLiteral(1) }] }"});
  }
  for (const auto& c : cases) EXPECT_EQ(debug_form(c.stmt), c.expected) << c.what;
}

TEST(AstDebugForm, ALongFormIsCutAtTheMessageCap) {
  stmt::Echo echo;
  // Every entry takes at least 13 characters, as "IntLiteral(0)" does, so the full form would pass
  // 1.3 million. The result is the first kMessageCap characters plus "...", which gives the + 3
  // below.
  for (int i = 0; i < 100'000; ++i) echo.args.push_back(integer(i));
  const std::string form = debug_form(Stmt{std::move(echo)});
  EXPECT_EQ(form.size(), DebugWriter::kMessageCap + 3);
  EXPECT_EQ(form.substr(0, 32), "Echo([IntLiteral(0), IntLiteral(");
  EXPECT_EQ(form.substr(form.size() - 3), "...");
}

TEST(AstCopy, AClosureCopyOutlivesItsSource) {
  // Held by pointer so that the source can be destroyed halfway through the test while the copy
  // lives on. The lambda is called at once and its closure moved into the new node.
  auto source = std::make_unique<Expr>([] {
    expr::Closure c;
    c.params.push_back(FuncParam{"x", Expr{expr::StringLiteral{"d"}}, false});
    c.body.push_back(Stmt{stmt::Echo{}});
    // as<>() gives access to the stored node itself, so the argument lands in the statement
    // already inside the closure body.
    c.body.back().as<stmt::Echo>().args.push_back(var("x"));
    c.body.push_back(ret(Expr{expr::BinaryOp{var("x"), BinOp::Concat, var("y")}}));
    c.use_vars.emplace_back("y", false);
    return Expr{std::move(c)};
  }());
  const std::string before = debug_form(*source);
  Expr copy = *source;
  // Two separate checks on the copy: the source is first changed, with the next line proving that
  // the change took effect, and then destroyed. A copy that shared the body would fail at the
  // first step or read freed memory at the second.
  source->as<expr::Closure>().body.clear();
  EXPECT_NE(debug_form(*source), before);
  source.reset();
  EXPECT_EQ(debug_form(copy), before);

  // And the other way: changing the copy leaves a second copy alone.
  Expr second = copy;
  // Changes a parameter rather than the body, so the parameter list must have been copied as well
  // and not just the statements.
  copy.as<expr::Closure>().params[0].name = "changed";
  EXPECT_EQ(debug_form(second), before);
}

TEST(AstCopy, CopyAssignmentReplacesTheWholeNode) {
  // The target starts as a different kind from the value, so the assignment has to drop the old
  // Assign node with its children and take on both the kind and the content of `b`.
  Stmt a = stmt::Assign{AssignTarget{target::Variable{"a"}}, integer(1)};
  const Stmt b = stmt::While{var("c"), {ret(integer(2))}};
  // `b` is const, so this copies and cannot fall back to a move. The comparison at the end shows
  // `b` intact.
  a = b;
  EXPECT_EQ(debug_form(a), "While { condition: Variable(\"c\"), body: [Return(Some(IntLiteral(2)))] }");
  EXPECT_EQ(debug_form(a), debug_form(b));
}

// Runs `body` on a thread with a 256 KiB stack, where any recursion per
// tree level would overflow.
void on_small_stack(const std::function<void()>& body) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // Has to be set before pthread_create, as a thread's stack size is fixed when it starts.
  pthread_attr_setstacksize(&attr, 256 * 1024);
  pthread_t thread;
  // Captures nothing, so it converts to the plain function pointer that pthread_create takes. The
  // body travels through the void* argument.
  auto fn = [](void* arg) -> void* {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
  };
  // The const_cast only fits the pointer to void*; `fn` restores the const before calling. `body`
  // belongs to the caller and stays valid because this function joins the thread before it
  // returns. If creation fails, the assertion returns early, since there is no thread to join.
  ASSERT_EQ(pthread_create(&thread, &attr, fn, const_cast<std::function<void()>*>(&body)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

TEST(AstDeepTrees, AMillionDeepOperatorChainCopiesPrintsAndFrees) {
  // Both results live outside the lambda and are read after the join, so the expectations run on
  // the test's own thread with its normal stack.
  size_t copied_depth = 0;
  std::string form;
  on_small_stack([&] {
    Expr chain = integer(0);
    for (int i = 1; i <= 1'000'000; ++i) {
      // The tree so far moves into the left side of a new root, which costs the same on every
      // pass. Copying it instead would make the build quadratic. The finished root is the addition
      // of 1,000,000, and the leaf 0 lies at the bottom.
      chain = Expr{expr::BinaryOp{std::move(chain), BinOp::Add, integer(i)}};
    }
    {
      const Expr copy = chain;
      const Expr* e = &copy;
      // Follows the left side in a loop, because a recursive walk would itself overflow this
      // stack. It ends at IntLiteral(0), where get_if gives null, after one step per operator.
      while (const auto* op = e->get_if<expr::BinaryOp>()) {
        ++copied_depth;
        e = op->left.get();
      }
      // The left side prints before the right, so the output goes straight down the chain. At 17
      // characters a level, "BinaryOp { left: ", the whole text would need over 17 million, so the
      // cap cuts it long before the leaf.
      form = debug_form(copy);
    }  // the copy is freed here, the source at the end of the lambda
  });
  EXPECT_EQ(copied_depth, 1'000'000u);
  EXPECT_EQ(form.size(), DebugWriter::kMessageCap + 3);
  EXPECT_TRUE(form.starts_with("BinaryOp { left: BinaryOp { left: "));
}

TEST(AstDeepTrees, AHundredThousandNestedClosuresCopyAndFree) {
  size_t copied_depth = 0;
  on_small_stack([&] {
    Stmt body = ret(integer(7));
    for (int i = 0; i < 100'000; ++i) {
      expr::Closure c;
      // The default value gives every closure a second child, so copy and release must deal with
      // parameters as well as the body on each level.
      c.params.push_back(FuncParam{"p", var("d"), false});
      // The previous level moves into this closure, and the next line gives `body` a new value.
      // After the loop the path alternates Return and Closure, 100,000 of each, above the
      // innermost Return(7).
      c.body.push_back(std::move(body));
      body = ret(Expr{std::move(c)});
    }
    std::vector<Stmt> program;
    program.push_back(std::move(body));
    const std::vector<Stmt> copy = program;
    // Frees the source before the walk, so the walk can succeed only if the copy owns every level.
    program.clear();
    const Stmt* s = &copy[0];
    while (const auto* r = s->get_if<stmt::Return>()) {
      // Every Return built here has a value, so it can be read without a check. The innermost
      // holds an integer, not a closure, which gives null and ends the walk before that level is
      // counted.
      const auto* c = r->value->get_if<expr::Closure>();
      if (c == nullptr) break;
      ++copied_depth;
      s = &c->body[0];
    }
  });
  EXPECT_EQ(copied_depth, 100'000u);
}

TEST(AstDeepTrees, DeepAssignTargetsAndStatementsFree) {
  on_small_stack([] {
    AssignTarget t = target::Variable{"a"};
    // The right side is complete before the assignment, so moving `t` into its own replacement is
    // sound. Each pass adds one array access around the target built so far.
    for (int i = 0; i < 200'000; ++i) t = target::ArrayAccess{std::move(t), integer(i)};
    std::vector<Stmt> nested;
    for (int i = 0; i < 200'000; ++i) {
      std::vector<Stmt> body = std::move(nested);
      // A moved-from vector is valid but its content is not specified. Clearing it makes sure that
      // `nested` holds just the new loop after the push, which is why the size below is 1 and not
      // 200,000.
      nested.clear();
      nested.push_back(stmt::While{Expr{expr::True{}}, std::move(body)});
    }
    // Copies are made while both sources still exist, so four deep trees are released at the end
    // of the lambda, still on the small stack. The checks look at the top level alone; the main
    // condition is that copy and release finish.
    const AssignTarget t2 = t;
    const std::vector<Stmt> n2 = nested;
    EXPECT_EQ(t2.kind(), AssignTargetKind::ArrayAccess);
    EXPECT_EQ(n2.size(), 1u);
  });
}

}  // namespace
}  // namespace tarnwick::php_vm::ast
