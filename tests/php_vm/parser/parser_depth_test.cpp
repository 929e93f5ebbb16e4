/*
 * Pins the parser's limits on expression levels, chain links and statement nesting, and checks
 * that very long inputs do not exhaust a small stack. Builder functions produce token lists of an
 * exact depth, and each limit is tried at its value and one above. A trailing call to g() shows
 * that parsing recovers: an expression or chain that is too deep loses its whole statement, while
 * blocks nested too deep lose only the innermost one. The long inputs reuse the same builders on a
 * thread with a small stack.
 */
#include <gtest/gtest.h>

#include <functional>

#include "parser_test_util.hpp"
#include "utils/thread.hpp"

namespace tarnwick::php_vm::parser::test {
namespace {

using Lines = std::vector<std::string>;
namespace ex = ast::expr;

// ---- Expression nesting: 256 assignment levels ----

// A statement whose deepest expression sits `levels` assignment levels
// down (the statement's own expression is the first level).
Toks nested_parens(size_t levels) {
  // The statement's own expression uses up one level, hence `levels - 1`: three levels give
  // `((1));`.
  Toks t;
  t.times(levels - 1, {k(K::OpenParen)});
  t.add({num(1)});
  t.times(levels - 1, {k(K::CloseParen)});
  return t.add({k(K::Semicolon)});
}
// Assignment groups to the right, so each value is one level further down: three levels give `$a =
// $a = 1;`.
Toks nested_assignments(size_t levels) {
  Toks t;
  t.times(levels - 1, {var("a"), k(K::Assign)});
  return t.add({num(1), k(K::Semicolon)});
}
// Each argument is an expression of its own: three levels give `f(f(1));`.
Toks nested_calls(size_t levels) {
  Toks t;
  t.times(levels - 1, {id("f"), k(K::OpenParen)});
  t.add({num(1)});
  t.times(levels - 1, {k(K::CloseParen)});
  return t.add({k(K::Semicolon)});
}

TEST(ParserDepth, TwoHundredFiftySixAssignmentLevelsParseOneMoreFails) {
  using Make = std::function<Toks(size_t)>;
  const std::pair<const char*, Make> shapes[] = {
      {"brackets", nested_parens}, {"assignments", nested_assignments}, {"calls", nested_calls}};
  for (const auto& [name, make] : shapes) {
    Toks ok = make(Parser::kMaxExpressionDepth);
    ok.add(call("g"));
    // Two statements mean that the deep one was kept; only the second is compared in full.
    Lines got = parse_lines(ok.done());
    ASSERT_EQ(got.size(), 2u) << name;
    EXPECT_EQ(got[1], kCallG) << name;

    // One level more: that statement is skipped, the next one parses.
    Toks over = make(Parser::kMaxExpressionDepth + 1);
    over.add(call("g"));
    EXPECT_EQ(parse_lines(over.done()), Lines{kCallG}) << name;
  }
}

TEST(ParserDepth, DepthErrorIsTheMaximumDepthParseError) {
  auto tokens = nested_parens(Parser::kMaxExpressionDepth + 1).done();
  Parser p(tokens, VmDeadline::none());
  // Called directly, parse_statement hands back the error that parse() would swallow by skipping
  // the statement.
  auto r = p.parse_statement();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), VmError::parse_error("maximum parse depth exceeded"));
  // The counter is back where it was: a fresh statement still gets all
  // 256 levels.
  auto again_tokens = nested_parens(Parser::kMaxExpressionDepth).done();
  Parser again(again_tokens, VmDeadline::none());
  EXPECT_TRUE(again.parse_statement());
}

// ---- Chains that recurse outside the expression depth: 4,096 links ----

// Each builder gives an expression statement with exactly `n` open links.
struct Chain {
  const char* name;
  std::function<Toks(size_t)> make;
};

Toks prefix_chain(K op, size_t n) {
  Toks t;
  t.times(n, {k(op)});
  return t.add({var("a"), k(K::Semicolon)});
}

// The order matters: the long-input test picks entries 4, 5 and 7 by index, so new chains belong
// at the end.
const Chain kChains[] = {
    {"unary minus", [](size_t n) { return prefix_chain(K::Minus, n); }},
    {"not", [](size_t n) { return prefix_chain(K::Exclaim, n); }},
    {"at", [](size_t n) { return prefix_chain(K::At, n); }},
    {"casts",
     [](size_t n) {
       Toks t;
       // The three tokens of one `(int)` make a single link.
       t.times(n, {k(K::OpenParen), id("int"), k(K::CloseParen)});
       return t.add({var("a"), k(K::Semicolon)});
     }},
    {"null coalescing",
     [](size_t n) {
       Toks t;
       t.times(n, {var("a"), k(K::DoubleQuestion)});
       return t.add({var("a"), k(K::Semicolon)});
     }},
    {"ternary else",
     [](size_t n) {
       Toks t;
       // Each else branch holds the next ternary, so two links give `$a ? 1 : $a ? 1 : 2;`.
       t.times(n, {var("a"), k(K::Question), num(1), k(K::Colon)});
       return t.add({num(2), k(K::Semicolon)});
     }},
    {"short ternary else",
     [](size_t n) {
       Toks t;
       t.times(n, {var("a"), k(K::Question), k(K::Colon)});
       return t.add({num(2), k(K::Semicolon)});
     }},
    {"dollar run",
     [](size_t n) {
       Toks t;
       // One token more than there are links: two of them before the name count as one link. The
       // `new` chain below counts the same way.
       t.times(n + 1, {k(K::VariableVariable)});
       return t.add({id("a"), k(K::Semicolon)});
     }},
    {"new of new",
     [](size_t n) {
       Toks t;
       t.times(n + 1, {k(K::New)});
       return t.add({id("X"), k(K::Semicolon)});
     }},
};

TEST(ParserDepth, ChainsOfFourThousandNinetySixLinksParseOneMoreFails) {
  for (const auto& c : kChains) {
    // This bound is far above the 256 expression levels, so passing here also shows that these
    // links are not counted as such levels.
    Toks ok = c.make(Parser::kMaxChainDepth);
    ok.add(call("g"));
    Lines got = parse_lines(ok.done());
    ASSERT_EQ(got.size(), 2u) << c.name;
    EXPECT_EQ(got[1], kCallG) << c.name;

    Toks over = c.make(Parser::kMaxChainDepth + 1);
    over.add(call("g"));
    EXPECT_EQ(parse_lines(over.done()), Lines{kCallG}) << c.name;
  }
}

// Only the right-hand side of an assignment, without a semicolon, since it goes straight to
// parse_chained_assign_value: two links give `$b **= $b **= 2`.
Toks chained_power_assign(size_t n) {
  Toks t;
  t.times(n, {var("b"), k(K::PowerAssign)});
  return t.add({num(2)});
}

TEST(ParserDepth, ChainedPowerAssignValuesHaveTheSameBound) {
  auto ok_tokens = chained_power_assign(Parser::kMaxChainDepth).done();
  Parser ok(ok_tokens, VmDeadline::none());
  auto v = ok.parse_chained_assign_value();
  ASSERT_TRUE(v);
  // Every link leaves one assignment to run before the value is used, so none may be lost.
  EXPECT_EQ(v->before.size(), Parser::kMaxChainDepth);

  auto over_tokens = chained_power_assign(Parser::kMaxChainDepth + 1).done();
  Parser over(over_tokens, VmDeadline::none());
  auto e = over.parse_chained_assign_value();
  ASSERT_FALSE(e);
  EXPECT_EQ(e.error(), VmError::parse_error("maximum parse depth exceeded"));
}

// ---- Statement nesting ----

// `{ ... { f(); } ... } g();` with `n` braces.
Toks nested_blocks(size_t n) {
  Toks t;
  t.times(n, {k(K::OpenBrace)});
  t.add(call("f"));
  t.times(n, {k(K::CloseBrace)});
  return t.add(call("g"));
}

// The innermost body of a chain of once-only groups, and their count.
std::pair<size_t, Lines> innermost(const ast::Stmt& s) {
  const ast::Stmt* at = &s;
  size_t depth = 0;
  while (auto* d = at->get_if<ast::stmt::DoWhile>()) {
    ++depth;
    if (d->body.size() != 1 || !d->body[0].is<ast::stmt::DoWhile>()) return {depth, debug_lines(d->body)};
    at = &d->body[0];
  }
  // Reached only when `s` itself is not such a group, because the walk steps only onto DoWhile
  // nodes.
  return {depth, {}};
}

TEST(ParserDepth, StatementsNestOneThousandTwentyFourDeep) {
  auto tokens = nested_blocks(Parser::kMaxStatementNesting).done();
  Parser p(tokens, VmDeadline::none());
  auto r = p.parse();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->size(), 2u);
  EXPECT_EQ(innermost((*r)[0]), std::make_pair(size_t{Parser::kMaxStatementNesting}, Lines{kCallF}));
  EXPECT_EQ(debug_lines({(*r)[1]}), Lines{kCallG});

  // One deeper: the innermost statement is skipped, the rest parses.
  auto deeper_tokens = nested_blocks(Parser::kMaxStatementNesting + 1).done();
  Parser deeper(deeper_tokens, VmDeadline::none());
  auto d = deeper.parse();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->size(), 2u);
  // 1,025 braces still give 1,024 groups: the innermost block loses its f(), and an empty block
  // reads as Noop.
  EXPECT_EQ(innermost((*d)[0]), std::make_pair(size_t{Parser::kMaxStatementNesting}, Lines{"Noop"}));
  EXPECT_EQ(debug_lines({(*d)[1]}), Lines{kCallG});
}

// ---- Long inputs on a small stack ----

constexpr size_t kSmallStack = 256 * 1024;

// The join comes before the return, so `body` may capture the caller's locals by reference. An
// exception that escapes it is rethrown here, on the test's own thread.
void on_small_stack(const std::function<void()>& body) {
  auto t = utils::NamedThread::spawn("parser-stack", kSmallStack, body);
  ASSERT_TRUE(t);
  auto escaped = t->join();
  if (escaped) std::rethrow_exception(escaped);
}

TEST(ParserDepth, LongInputsNeverExhaustASmallStack) {
  struct Case {
    const char* name;
    std::function<Toks()> make;
    Lines want;  // empty: only checked to parse without a crash
  };
  const size_t kMillion = 1'000'000;
  const size_t kHundredThousand = 100'000;
  // Sums and index chains have no depth limit and must keep both statements. The prefix,
  // coalescing, ternary and bracket cases are far over their limits, so only g() remains; the
  // blocks lose just their inside.
  const Case cases[] = {
      {"sum chain",
       [&] {
         Toks t{num(1)};
         t.times(kMillion - 1, {k(K::Plus), num(1)});
         return t.add({k(K::Semicolon)}).add(call("g"));
       },
       {}},
      {"sum chain assigned",
       [&] {
         Toks t{num(1)};
         t.times(kMillion - 1, {k(K::Plus), num(1)});
         // A sum is not a place to assign to, so the expected result keeps only the assigned
         // value, as an expression statement.
         return t.add({k(K::Assign), num(5), k(K::Semicolon)}).add(call("g"));
       },
       {"Expression(IntLiteral(5))", kCallG}},
      {"unary minus", [&] { return prefix_chain(K::Minus, kHundredThousand).add(call("g")); }, {kCallG}},
      {"dollar run", [&] { return kChains[7].make(kHundredThousand).add(call("g")); }, {kCallG}},
      {"null coalescing", [&] { return kChains[4].make(kHundredThousand).add(call("g")); }, {kCallG}},
      {"ternary else", [&] { return kChains[5].make(kHundredThousand).add(call("g")); }, {kCallG}},
      {"brackets", [&] { return nested_parens(kHundredThousand).add(call("g")); }, {kCallG}},
      {"blocks", [&] { return nested_blocks(kHundredThousand); }, {}},
      {"index chain assigned",
       [&] {
         Toks t{var("a")};
         t.times(kHundredThousand, {k(K::OpenBracket), num(0), k(K::CloseBracket)});
         return t.add({k(K::Assign), num(1), k(K::Semicolon)}).add(call("g"));
       },
       {}},
  };
  for (const auto& c : cases) {
    // Tokens, parser and syntax tree are all locals of this body, so freeing the deep tree must
    // fit in the small stack as well.
    on_small_stack([&] {
      auto tokens = c.make().done();
      Parser p(tokens, VmDeadline::none());
      auto r = p.parse();
      ASSERT_TRUE(r) << c.name;
      if (!c.want.empty()) {
        EXPECT_EQ(debug_lines(*r), c.want) << c.name;
      } else {
        // The first statement is only counted, since its printed form would run to a huge number
        // of terms.
        ASSERT_EQ(r->size(), 2u) << c.name;
        EXPECT_EQ(debug_lines({(*r)[1]}), Lines{kCallG}) << c.name;
      }
    });
  }
}

TEST(ParserDepth, LongIndexChainBecomesANestedTarget) {
  on_small_stack([] {
    const size_t n = 100'000;
    Toks t{var("a")};
    t.times(n, {k(K::OpenBracket), num(0), k(K::CloseBracket)});
    t.add({k(K::Assign), num(1), k(K::Semicolon)});
    auto tokens = t.done();
    Parser p(tokens, VmDeadline::none());
    auto r = p.parse();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->size(), 1u);
    const auto* assign = (*r)[0].get_if<ast::stmt::Assign>();
    ASSERT_NE(assign, nullptr);
    size_t depth = 0;
    const ast::AssignTarget* at = &assign->target;
    // The target is nested with the last index outermost, so following `base` peels one `[0]` per
    // step until plain `$a` is left. A loop is used because recursing 100,000 levels would itself
    // overflow this stack.
    while (auto* a = at->get_if<ast::target::ArrayAccess>()) {
      ++depth;
      at = a->base.get();
    }
    EXPECT_EQ(depth, n);
    ASSERT_TRUE(at->is<ast::target::Variable>());
    EXPECT_EQ(at->as<ast::target::Variable>().name, "a");
  });
}

}  // namespace
}  // namespace tarnwick::php_vm::parser::test
