#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <optional>

#include "parser_test_util.hpp"
#include "php_vm/debug_writer.hpp"

namespace tarnwick::php_vm::parser::test {
namespace {

using Lines = std::vector<std::string>;

TEST(ParserFrame, EmptyTokenListsGiveNoStatements) {
  EXPECT_EQ(parse_lines({}), Lines{});
  EXPECT_EQ(parse_lines(Toks{}.done()), Lines{});
}

TEST(ParserFrame, ListWithoutEofEndsLikeOne) {
  Toks t = call("f");
  t.list.pop_back();  // no `;` and no Eof either
  EXPECT_EQ(parse_lines(t.list), Lines{kCallF});
}

TEST(ParserFrame, FailedStatementsAreSkippedAndParsingGoesOn) {
  struct Case {
    const char* name;
    Toks tokens;
    Lines want;
  };
  const Case cases[] = {
      // Nothing consumed by the failure: the loop still moves one token.
      {"stray brace", Toks{k(K::CloseBrace)}.add(call("f")), {kCallF}},
      // The skip passes `)` and stops before the `}`, which fails alone; the
      // `]` then skips through the call's `;`.
      {"stray closers", Toks{k(K::CloseParen), k(K::CloseBrace), k(K::CloseBracket)}.add(call("f")).add(call("g")),
       {kCallG}},
      // The skip ends after the `;` of the broken statement.
      {"skip to semicolon", Toks{var("a"), k(K::Plus), k(K::Star), num(1), k(K::Semicolon)}.add(call("f")),
       {kCallF}},
      // Without a `;`, the skip stops before a `}` (which then fails alone).
      {"skip stops at brace", Toks{k(K::Plus), k(K::Star), k(K::CloseBrace)}.add(call("f")), {kCallF}},
      {"no semicolon needed", Toks{id("f"), k(K::OpenParen), k(K::CloseParen), id("g"), k(K::OpenParen), k(K::CloseParen)},
       {kCallF, kCallG}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_lines(c.tokens.done()), c.want) << c.name;
}

TEST(ParserFrame, BareBlocksAndInlineHtml) {
  Toks t{k(K::OpenBrace), k(K::CloseBrace), k(K::OpenBrace)};
  t.add(call("f")).add({k(K::CloseBrace), Token::inline_html("hi"), k(K::Semicolon), k(K::EndIf), k(K::Semicolon)});
  EXPECT_EQ(parse_lines(t.done()),
            (Lines{"Noop", "DoWhile { body: [" + kCallF.substr(0) + "], condition: False }",
                   "InlineHtml([104, 105])", "Noop", "Noop"}));
}

TEST(ParserFrame, BlockStillOpenAtTheEndIsAccepted) {
  Toks t{k(K::OpenBrace)};
  t.add(call("f"));
  EXPECT_EQ(parse_lines(t.done()), Lines{"DoWhile { body: [" + kCallF + "], condition: False }"});
}

TEST(ParserFrame, VisibilityWordsBeforeAStatementAreIgnored) {
  Toks t{k(K::Public), k(K::Static), k(K::Private)};
  t.add(call("f"));
  EXPECT_EQ(parse_lines(t.done()), Lines{kCallF});
}

// `{ <broken statement> }` read as a function body would be.
Lines block_lines(const Toks& inner, bool brace_aware) {
  Toks t{k(K::OpenBrace)};
  t.add(inner).add({k(K::CloseBrace)});
  t.add(call("g"));
  auto tokens = t.done();
  Parser p(tokens, VmDeadline::none());
  auto body = p.parse_block_inner(brace_aware);
  if (!body) return {"error: " + body.error().debug_form()};
  Lines out = debug_lines(*body);
  out.push_back("after: " + p.current().debug_form());
  return out;
}

TEST(ParserFrame, BraceAwareRecoverySkipsTheBrokenStatementsBracesWhole) {
  // `( ( { a(); b(); } c();` : the failure is at the inner `{`.
  Toks broken{k(K::OpenParen), k(K::OpenParen), k(K::OpenBrace)};
  broken.add(call("a")).add(call("b")).add({k(K::CloseBrace)}).add(call("c"));
  const std::string a = R"(Expression(FunctionCall { name: StringLiteral([97]), args: [] }))";
  const std::string b = R"(Expression(FunctionCall { name: StringLiteral([98]), args: [] }))";
  const std::string c = R"(Expression(FunctionCall { name: StringLiteral([99]), args: [] }))";
  EXPECT_EQ(block_lines(broken, true), (Lines{c, "after: Identifier(\"g\")"}));
  // Plain mode: the skip ends at the first `;`, so b() is read and the
  // inner `}` ends the block; c() is left for the enclosing reader.
  EXPECT_EQ(block_lines(broken, false), (Lines{b, "after: Identifier(\"c\")"}));
}

TEST(ParserFrame, BlockMustOpenWithABrace) {
  auto tokens = call("f").done();
  Parser p(tokens, VmDeadline::none());
  auto r = p.parse_block_inner(false);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), VmError::parse_error(R"(expected OpenBrace, got Identifier("f"))"));
}

// ---- Diagnostic lines ----

// The diagnostic switch as VM_DEBUG with `value` (unset when null) sets
// it, for the scope.
class VmDebugEnv {
 public:
  explicit VmDebugEnv(const char* value) : old_(vm_debug_enabled()) {
    set_vm_debug(vm_debug_from(value ? std::optional<std::string>(value) : std::nullopt));
  }
  ~VmDebugEnv() { set_vm_debug(old_); }
  VmDebugEnv(const VmDebugEnv&) = delete;
  VmDebugEnv& operator=(const VmDebugEnv&) = delete;

 private:
  bool old_;
};

std::string stderr_of_parse(const char* vm_debug, const Toks& t) {
  VmDebugEnv env(vm_debug);
  auto tokens = t.done();
  testing::internal::CaptureStderr();
  Parser p(tokens, VmDeadline::none());
  auto r = p.parse();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(r.has_value());
  return err;
}

TEST(ParserFrame, VmDebugLines) {
  const Toks stray{k(K::CloseBrace)};
  const std::string stray_line =
      "DBG parse_error at pos 0: ParseError(\"unexpected token: CloseBrace\") token=CloseBrace\n";
  // `f(); $a + ;` : the entry loop shows the statement's first token.
  Toks broken = call("f");
  broken.add({var("a"), k(K::Plus), k(K::Semicolon)});
  const std::string broken_line =
      "DBG parse_error at pos 4: ParseError(\"unexpected token: Semicolon\") token=Variable(\"a\")\n";
  // `{ $a + ; }` : a block shows the token where the statement stopped.
  Toks in_block{k(K::OpenBrace), var("a"), k(K::Plus), k(K::Semicolon), k(K::CloseBrace)};
  const std::string block_line =
      "DBG block_parse_error: ParseError(\"unexpected token: Semicolon\") token=Semicolon\n";

  struct Case {
    const char* vm_debug;
    const Toks* tokens;
    std::string want;
  };
  const Case cases[] = {
      {"", &stray, stray_line},      {"1", &stray, stray_line},   {"yes", &broken, broken_line},
      {"", &in_block, block_line},   {nullptr, &stray, ""},       {nullptr, &in_block, ""},
      {"\xff", &stray, ""},          {"a\xc3", &in_block, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(stderr_of_parse(c.vm_debug, *c.tokens), c.want)
        << (c.vm_debug ? c.vm_debug : "(unset)");
  }
}

TEST(ParserFrame, DebugLineShowsEofPastTheEnd) {
  // A list without its own Eof that fails at its last token.
  VmDebugEnv env("");
  std::vector<Token> tokens{k(K::OpenBrace), var("a"), k(K::Plus)};
  testing::internal::CaptureStderr();
  Parser p(tokens, VmDeadline::none());
  auto r = p.parse();
  std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(r);
  EXPECT_EQ(err, "DBG block_parse_error: ParseError(\"unexpected end of input\") token=EOF\n");
}

// ---- Deadline ticks ----

// `1;` repeated: four ticks each (entry loop, statement, expression, one
// operator-loop pass).
Toks ones(size_t n) { return Toks{}.times(n, {num(1), k(K::Semicolon)}); }

TEST(ParserFrame, PastDeadlineIsNoticedAtTheSixtyFourthTick) {
  const VmDeadline past = VmDeadline::after(std::chrono::nanoseconds(0));
  while (!past.passed()) {
  }
  for (size_t n : {1u, 15u, 16u, 40u}) {
    auto tokens = ones(n).done();
    Parser p(tokens, past);
    auto r = p.parse();
    if (4 * n < 64) {
      ASSERT_TRUE(r) << n;
      EXPECT_EQ(r->size(), n);
      EXPECT_EQ(p.step_count(), 4 * n);
    } else {
      ASSERT_FALSE(r) << n;
      EXPECT_EQ(r.error(), VmError::timeout());
      EXPECT_EQ(p.step_count(), 64u);
      EXPECT_TRUE(p.timed_out());
      EXPECT_EQ(p.kind(), K::Eof);  // every token reads as Eof from now on
    }
  }
}

TEST(ParserFrame, TimeoutInsideABlockEndsTheParse) {
  const VmDeadline past = VmDeadline::after(std::chrono::nanoseconds(0));
  while (!past.passed()) {
  }
  Toks t{k(K::OpenBrace)};
  t.add(ones(30)).add({k(K::CloseBrace)});
  auto tokens = t.done();
  Parser p(tokens, past);
  auto r = p.parse();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), VmError::timeout());
}

TEST(ParserFrame, TicksCountOnlyWithADeadline) {
  auto tokens = ones(100).done();
  Parser none(tokens, VmDeadline::none());
  ASSERT_TRUE(none.parse());
  EXPECT_EQ(none.step_count(), 0u);
  Parser later(tokens, VmDeadline::after(std::chrono::hours(1)));
  auto r = later.parse();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->size(), 100u);
  EXPECT_EQ(later.step_count(), 400u);
}

// ---- Token helpers ----

TEST(ParserFrame, EatExpectAndTheStatementEnd) {
  std::vector<Token> tokens{k(K::Semicolon), k(K::CloseTag), var("a")};
  Parser p(tokens, VmDeadline::none());
  p.expect_semicolon();
  p.expect_semicolon();
  EXPECT_EQ(p.position(), 2u);
  p.expect_semicolon();  // a missing `;` is accepted
  EXPECT_EQ(p.position(), 2u);
  EXPECT_FALSE(p.eat(K::Semicolon));
  auto r = p.expect(K::CloseParen);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), VmError::parse_error(R"(expected CloseParen, got Variable("a"))"));
  EXPECT_TRUE(p.eat(K::Variable));
  EXPECT_TRUE(p.eat(K::Eof));  // past the end: Eof, without moving
  EXPECT_TRUE(p.eat(K::Eof));
  EXPECT_EQ(p.position(), 3u);
}

TEST(ParserFrame, TypeSkippers) {
  struct Case {
    const char* name;
    Toks tokens;
    bool return_hint;
    size_t stop;  // position after the skip
  };
  const Case cases[] = {
      {"plain", Toks{id("int"), var("a")}, false, 1},
      {"qualified", Toks{k(K::Backslash), id("A"), k(K::Backslash), id("B"), var("a")}, false, 4},
      {"static", Toks{k(K::Static), id("x")}, false, 1},
      {"not a type", Toks{var("a")}, false, 0},
      {"nullable union hint", Toks{k(K::Colon), k(K::Question), id("int"), k(K::Pipe), k(K::Backslash), id("A"), k(K::OpenBrace)}, true, 6},
      {"static hint", Toks{k(K::Colon), k(K::Static), k(K::OpenBrace)}, true, 2},
      {"colon not a hint", Toks{k(K::Colon), k(K::OpenBrace)}, true, 0},
  };
  for (const auto& c : cases) {
    auto tokens = c.tokens.done();
    Parser p(tokens, VmDeadline::none());
    if (c.return_hint) {
      p.skip_return_type_hint();
    } else {
      p.skip_type_name();
    }
    EXPECT_EQ(p.position(), c.stop) << c.name;
  }
}

}  // namespace
}  // namespace tarnwick::php_vm::parser::test
