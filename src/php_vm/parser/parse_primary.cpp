// Primary expressions and their postfix chains: literals, variables and
// variable variables, names read as constants or calls, array literals,
// brackets, closures, `new`, the language constructs (eval, assert,
// create_function, define, defined, isset, empty, die/exit, list, include
// used as a value), then calls, element access, `->` and `::` access and
// postfix `++`/`--`.
//
// Postfix chains are built by a loop, so `$a[0][0]...` of any length needs
// no recursion. Constructs the interpreter does not model (`new` of a
// computed class, property names in braces, static access on an arbitrary
// expression) are read in full and become `Null`.
#include "php_vm/parser/parse_util.hpp"
#include "php_vm/parser/parser.hpp"

namespace tarnwick::php_vm::parser {

namespace ex = ast::expr;
namespace tg = ast::target;

namespace {

// ASCII case-insensitive equality with a lower-case word.
bool is_word(std::string_view s, std::string_view lower_word) {
  // Equal lengths are settled first, so `lower_word[i]` below stays in bounds for each index of
  // `s`.
  if (s.size() != lower_word.size()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // Only `s` is folded, so `lower_word` must already be lower case: a capital in it could never
    // match. For `T` the sum is 84 - 65 + 97 = 116, which is `t`. Bytes outside A to Z are
    // compared as they are, with no locale involved.
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    if (c != static_cast<unsigned char>(lower_word[i])) return false;
  }
  return true;
}

// The name a keyword token gives after `->` (`$o->list`), or none when the
// keyword does not name a property there.
std::optional<std::string_view> keyword_member_name(TokenKind k) {
  // The name comes from the token kind and not from the token's text. The views point at string
  // literals, so they stay valid after the parser moves past the token. A keyword missing from
  // this table makes `parse_object_access` end the chain instead of reading a member.
  switch (k) {
    case TokenKind::If: return "if";
    case TokenKind::Else: return "else";
    case TokenKind::ElseIf: return "elseif";
    case TokenKind::While: return "while";
    case TokenKind::For: return "for";
    case TokenKind::ForEach: return "foreach";
    case TokenKind::As: return "as";
    case TokenKind::Do: return "do";
    case TokenKind::Return: return "return";
    case TokenKind::Function: return "function";
    case TokenKind::Echo: return "echo";
    case TokenKind::Print: return "print";
    case TokenKind::List: return "list";
    case TokenKind::Switch: return "switch";
    case TokenKind::Case: return "case";
    case TokenKind::Default: return "default";
    case TokenKind::Break: return "break";
    case TokenKind::Continue: return "continue";
    case TokenKind::Goto: return "goto";
    case TokenKind::Global: return "global";
    case TokenKind::Static: return "static";
    case TokenKind::Isset: return "isset";
    case TokenKind::Unset: return "unset";
    case TokenKind::Empty: return "empty";
    case TokenKind::Die: return "die";
    case TokenKind::Class: return "class";
    case TokenKind::Interface: return "interface";
    case TokenKind::Trait: return "trait";
    case TokenKind::Abstract: return "abstract";
    case TokenKind::Try: return "try";
    case TokenKind::Catch: return "catch";
    case TokenKind::Finally: return "finally";
    case TokenKind::Throw: return "throw";
    case TokenKind::Final: return "final";
    case TokenKind::Namespace: return "namespace";
    case TokenKind::Use: return "use";
    case TokenKind::Instanceof: return "instanceof";
    case TokenKind::New: return "new";
    case TokenKind::Include: return "include";
    case TokenKind::IncludeOnce: return "include_once";
    case TokenKind::Require: return "require";
    case TokenKind::RequireOnce: return "require_once";
    default: return std::nullopt;
  }
}

// Room made at once for call arguments and array elements: most lists
// are this short, so they are allocated once and never moved.
constexpr size_t kArgsReserve = 4;

// Expressions a `(` after them calls.
bool is_callable_shape(const Expr& e) {
  // A false answer makes `postfix_rest` return with the `(` still current. Bare names are not
  // listed because `parse_named_call_or_constant` reads the `(` after a name itself. `BinaryOp`
  // gets here through parentheses, which leave no node of their own: in `('str' . 'len')($x)` the
  // callee is the joined expression.
  switch (e.kind()) {
    case ast::ExprKind::StringLiteral:
    case ast::ExprKind::Variable:
    case ast::ExprKind::VariableVariable:
    case ast::ExprKind::ArrayAccess:
    case ast::ExprKind::FunctionCall:
    case ast::ExprKind::BinaryOp:
    case ast::ExprKind::MethodCall:
    case ast::ExprKind::PropertyAccess:
    case ast::ExprKind::StaticAccess:
    case ast::ExprKind::Closure: return true;
    default: return false;
  }
}

// Expressions a `{index}` after them indexes (`$s{0}`).
bool is_brace_indexable(const Expr& e) {
  // A `{` after an expression can also open a block, so shapes that are not listed leave the brace
  // unread for the caller. Closures and binary operations are callable above but cannot be indexed
  // this way.
  switch (e.kind()) {
    case ast::ExprKind::StringLiteral:
    case ast::ExprKind::Variable:
    case ast::ExprKind::VariableVariable:
    case ast::ExprKind::Globals:
    case ast::ExprKind::ArrayAccess:
    case ast::ExprKind::FunctionCall:
    case ast::ExprKind::MethodCall:
    case ast::ExprKind::PropertyAccess:
    case ast::ExprKind::StaticAccess: return true;
    default: return false;
  }
}

// The class a `::` after `e` refers to, when `e` names one.
std::optional<std::string> static_scope_name(const Expr& e) {
  // A name with no `(` after it was read as a `ConstantRef`, so the `Foo` of `Foo::bar()` arrives
  // in this form and its name is the class.
  if (auto* c = e.get_if<ex::ConstantRef>()) return c->name;
  // `$this::X` is treated as `self::X`, since the tree keeps a class name here and not an object.
  if (e.is<ex::This>()) return std::string("self");
  if (auto* v = e.get_if<ex::Variable>(); v && v->name == "this") return std::string("self");
  return std::nullopt;
}

}  // namespace

// ---- Postfix chains ----

VmResult<Expr> Parser::parse_postfix() {
  VmResult<Expr> result = parse_primary();
  if (!result) return result;
  switch (kind()) {
    // These labels must match the cases of `postfix_rest`. A token handled there but absent here
    // would be left unread right after a primary, yet still work later in a chain.
    case TokenKind::Increment: case TokenKind::Decrement: case TokenKind::OpenParen:
    case TokenKind::OpenBracket: case TokenKind::OpenBrace: case TokenKind::ObjectOp:
    case TokenKind::DoubleColon: result = postfix_rest(std::move(*result)); break;
    default: break;  // the usual case: no postfix step
  }
  return result;
}

// Each pass consumes one postfix step and wraps what was built so far, so the leftmost step ends
// up innermost: `$a[0]->b(1)` becomes a method call whose object is the array access. Returning
// without `advance()` hands the current token back to the caller.
VmResult<Expr> Parser::postfix_rest(Expr e) {
  for (;;) {
    switch (kind()) {
      case TokenKind::Increment:
      case TokenKind::Decrement: {
        // The direction has to be read before `advance()`, which replaces the current token.
        bool is_increment = at(TokenKind::Increment);
        advance();
        if (auto* v = e.get_if<ex::Variable>()) {
          // `v` points into `e`, so the name is moved into the new node before `e` is overwritten.
          // A plain variable such as `$i++` is stored by name; another operand, such as `$a[0]++`,
          // keeps its whole expression in the branch below.
          e = Expr(ex::PostIncDec{std::move(v->name), is_increment});
        } else {
          rebuild_in_place(e, ex::PostIncDecExpr{std::move(e), is_increment});
        }
        break;
      }
      case TokenKind::OpenParen: {
        if (!is_callable_shape(e)) return e;
        advance();
        auto args = PARSE_TRY(parse_call_args());
        PARSE_CHECK(expect(TokenKind::CloseParen));
        // The result is itself a callable shape, so `$f(1)(2)` takes another pass and becomes a
        // call whose callee is the call `$f(1)`.
        rebuild_in_place(e, ex::FunctionCall{std::move(e), std::move(args)});
        break;
      }
      case TokenKind::OpenBracket: {
        advance();
        Expr index;  // Null: the empty index of `$a[]`
        if (!eat(TokenKind::CloseBracket)) {
          index = PARSE_TRY(parse_expression());
          PARSE_CHECK(expect(TokenKind::CloseBracket));
          // A written null is the key "" (as PHP keys it), not the empty
          // index of an append.
          if (index.is<ex::Null>()) index = Expr(ex::StringLiteral{});
        }
        rebuild_in_place(e, ex::ArrayAccess{std::move(e), std::move(index)});
        break;
      }
      case TokenKind::OpenBrace: {
        if (!is_brace_indexable(e)) return e;
        advance();
        // An index is required between braces; there is no append form as there is for `[]`.
        Expr index = PARSE_TRY(parse_expression());
        PARSE_CHECK(expect(TokenKind::CloseBrace));
        rebuild_in_place(e, ex::ArrayAccess{std::move(e), std::move(index)});
        break;
      }
      case TokenKind::ObjectOp: {
        bool stop = false;
        // `stop` reports that no member could be read after the arrow, which is already consumed.
        // The loop must end then, or the next token would be taken as a further step on the same
        // object: the `[` in `$a->[0]` would index `$a`.
        e = PARSE_TRY(parse_object_access(std::move(e), stop));
        if (stop) return e;
        break;
      }
      case TokenKind::DoubleColon: {
        bool stop = false;
        e = PARSE_TRY(parse_static_access(std::move(e), stop));
        if (stop) return e;
        break;
      }
      default: return e;
    }
  }
}

// Expects `->` as the current token. It consumes the member and, if present, its argument list,
// and returns one node for the loop in `postfix_rest` to extend. When no member follows, it sets
// `stop` and gives `object` back unchanged.
VmResult<Expr> Parser::parse_object_access(Expr object, bool& stop) {
  advance();  // `->`
  std::string name;
  TokenKind k = kind();
  if (k == TokenKind::Identifier || k == TokenKind::Variable) {
    name = current().text;
  } else if (auto keyword = keyword_member_name(k)) {
    name = *keyword;
  } else if (k == TokenKind::OpenBrace) {
    advance();
    PARSE_TRY(parse_expression());
    PARSE_CHECK(expect(TokenKind::CloseBrace));
    return Expr(ex::Null{});
  } else {
    stop = true;
    return object;
  }
  advance();
  // The `(` must be looked for here. Left to `postfix_rest`, it would wrap the property access in
  // a `FunctionCall`, and `$o->f(1)` would no longer be a `MethodCall`.
  if (!at(TokenKind::OpenParen)) return Expr(ex::PropertyAccess{std::move(object), std::move(name)});
  advance();
  auto args = PARSE_TRY(parse_call_args());
  PARSE_CHECK(expect(TokenKind::CloseParen));
  return Expr(ex::MethodCall{std::move(object), std::move(name), std::move(args)});
}

// Counterpart of `parse_object_access` for `::`, with the same `stop` protocol. The left side is
// reduced to a class name, because both nodes built here store the class as a string.
VmResult<Expr> Parser::parse_static_access(Expr scope, bool& stop) {
  advance();  // `::`
  // The name is a copy, so `scope` is still whole if it has to be returned on a stop.
  auto class_name = static_scope_name(scope);
  TokenKind k = kind();
  if (!class_name) {
    if (k != TokenKind::Identifier && k != TokenKind::Variable && k != TokenKind::Class) {
      stop = true;
      return scope;
    }
    // The member and its arguments are still parsed, though the result is `Null`, so the token
    // position ends after the whole access and an error in an argument is still reported.
    advance();
    if (eat(TokenKind::OpenParen)) {
      PARSE_TRY(parse_call_args());
      PARSE_CHECK(expect(TokenKind::CloseParen));
    }
    return Expr(ex::Null{});
  }
  std::string member;
  if (k == TokenKind::Class) {
    member = "class";
  } else if (k == TokenKind::Variable) {
    // The `$` keeps a static property apart from a class constant, since both become a
    // `StaticAccess`: `A::$x` gives the member `$x` and `A::x` gives `x`.
    member = "$" + current().text;
  } else if (k == TokenKind::Identifier) {
    member = current().text;
  } else {
    stop = true;
    return scope;
  }
  advance();
  if (!at(TokenKind::OpenParen)) {
    return Expr(ex::StaticAccess{std::move(*class_name), std::move(member)});
  }
  advance();
  auto args = PARSE_TRY(parse_call_args());
  PARSE_CHECK(expect(TokenKind::CloseParen));
  return Expr(ex::StaticMethodCall{std::move(*class_name), std::move(member), std::move(args)});
}

// A narrower chain than `postfix_rest`: it follows only `[...]` and `->name`. A `(`, `{`, `::`,
// `++` or `--` ends it and stays current, so `$a->b(1)` yields the property access with the `(`
// unread.
VmResult<Expr> Parser::apply_postfix_access(Expr base) {
  for (;;) {
    if (at(TokenKind::OpenBracket)) {
      advance();
      Expr index;
      if (!eat(TokenKind::CloseBracket)) {
        index = PARSE_TRY(parse_expression());
        PARSE_CHECK(expect(TokenKind::CloseBracket));
      }
      base = Expr(ex::ArrayAccess{std::move(base), std::move(index)});
    } else if (at(TokenKind::ObjectOp)) {
      advance();
      if (!at(TokenKind::Identifier) && !at(TokenKind::Variable)) return base;
      std::string name = current().text;
      advance();
      base = Expr(ex::PropertyAccess{std::move(base), std::move(name)});
    } else {
      return base;
    }
  }
}

// ---- Primaries ----

VmResult<Expr> Parser::parse_primary() {
  // `t` refers to the current token, so each branch copies the value it needs before it calls
  // `advance()`.
  const Token& t = current();
  switch (t.kind) {
    case TokenKind::IntLiteral: {
      int64_t v = t.int_value;
      advance();
      return Expr(ex::IntLiteral{v});
    }
    case TokenKind::FloatLiteral: {
      double v = t.float_value;
      advance();
      return Expr(ex::FloatLiteral{v});
    }
    case TokenKind::StringLiteral: {
      std::string bytes = t.text;
      advance();
      return Expr(ex::StringLiteral{std::move(bytes)});
    }
    case TokenKind::Identifier: {
      const std::string_view name = t.text;
      // The four words below have four or five letters, so other names skip the comparisons. A
      // special word of another length needs this test widened.
      if (name.size() == 4 || name.size() == 5) {
        if (is_word(name, "true")) {
          advance();
          return Expr(ex::True{});
        }
        if (is_word(name, "false")) {
          advance();
          return Expr(ex::False{});
        }
        if (is_word(name, "null")) {
          advance();
          return Expr(ex::Null{});
        }
        // `array` is taken as a literal without looking ahead, so the word without a `(` after it
        // is a parse error and not a constant.
        if (is_word(name, "array")) return parse_array_literal_keyword();
      }
      return parse_named_call_or_constant();
    }
    case TokenKind::Variable: {
      std::string name = t.text;
      advance();
      // Unlike the words above, variable names are compared exactly, as PHP variables are
      // case-sensitive: `$This` is an ordinary variable.
      if (std::string_view(name) == "this") return Expr(ex::This{});
      if (std::string_view(name) == "GLOBALS") return Expr(ex::Globals{});
      return Expr(ex::Variable{std::move(name)});
    }
    case TokenKind::VariableVariable: return parse_variable_variable();
    case TokenKind::Function:
      // Only an anonymous function is an expression. `function name(...)` in this position drops
      // to the "unexpected token" error at the end.
      if (peek_kind(1) == TokenKind::Amp || peek_kind(1) == TokenKind::OpenParen) {
        // `parse_closure_expr` starts at the `(`, so the keyword and the return-by-reference mark
        // are consumed here. The mark is not kept in the tree.
        advance();
        eat(TokenKind::Amp);
        return parse_closure_expr();
      }
      break;
    case TokenKind::Eval:
    case TokenKind::Assert:
    case TokenKind::CreateFunction: {
      // Only a following `(` makes these words a construct; otherwise the word is read as a
      // constant of that name.
      if (peek_kind(1) == TokenKind::OpenParen) {
        if (t.kind == TokenKind::Eval) return parse_eval();
        if (t.kind == TokenKind::Assert) return parse_assert();
        return parse_create_function_call();
      }
      std::string name = t.kind == TokenKind::Eval     ? "eval"
                         : t.kind == TokenKind::Assert ? "assert"
                                                       : "create_function";
      advance();
      return Expr(ex::ConstantRef{std::move(name)});
    }
    case TokenKind::Define: return parse_define();
    case TokenKind::Isset: return parse_isset();
    case TokenKind::Empty: return parse_empty();
    case TokenKind::Die: return parse_die();
    case TokenKind::List: return parse_list();
    case TokenKind::New: return parse_new();
    case TokenKind::Include:
    case TokenKind::IncludeOnce:
    case TokenKind::Require:
    case TokenKind::RequireOnce:
      advance();
      PARSE_TRY(parse_expression());
      return Expr(ex::Null{});
    case TokenKind::Backslash:
      // The leading backslash is dropped, so `\strlen($x)` gives the same tree as `strlen($x)`.
      advance();
      if (at(TokenKind::Identifier)) return parse_named_call_or_constant();
      return std::unexpected(VmError::parse_error("expected identifier after '\\'"));
    case TokenKind::OpenParen: return parse_paren_expr();
    case TokenKind::OpenBracket: {
      advance();
      // The element parser stops at the closing token without consuming it, so the caller has to
      // expect it.
      auto elements = PARSE_TRY(parse_array_elements(TokenKind::CloseBracket));
      PARSE_CHECK(expect(TokenKind::CloseBracket));
      return Expr(ex::ArrayLiteral{std::move(elements)});
    }
    case TokenKind::Eof: return std::unexpected(VmError::parse_error("unexpected end of input"));
    default: break;
  }
  return std::unexpected(VmError::parse_error("unexpected token: " + t.debug_form()));
}

// The node holds the expression whose value is the variable's name. `$$a` holds the variable `a`,
// while `${'a'}` holds the string itself.
VmResult<Expr> Parser::parse_variable_variable() {
  advance();  // `$$` or `$` before `{`
  if (at(TokenKind::Identifier) || at(TokenKind::Variable)) {
    std::string name = current().text;
    advance();
    return Expr(ex::VariableVariable{Expr(ex::Variable{std::move(name)})});
  }
  if (at(TokenKind::OpenBrace)) {
    advance();
    Expr name = PARSE_TRY(parse_expression());
    PARSE_CHECK(expect(TokenKind::CloseBrace));
    return Expr(ex::VariableVariable{std::move(name)});
  }
  // This is the case of `$$$a`, where the next token starts another variable variable. A primary
  // is read and not a full expression, so later postfix steps apply to the outermost node.
  Expr inner = PARSE_TRY(chain([this] { return parse_primary(); }));
  return Expr(ex::VariableVariable{std::move(inner)});
}

VmResult<Expr> Parser::parse_named_call_or_constant() {
  std::string name = current().text;
  advance();
  if (!at(TokenKind::OpenParen)) return Expr(ex::ConstantRef{std::move(name)});
  advance();
  auto args = PARSE_TRY(parse_call_args());
  PARSE_CHECK(expect(TokenKind::CloseParen));
  // `defined` gets its own node only with exactly one argument; with another count it stays an
  // ordinary call. The name matches in either letter case.
  if (args.size() == 1 && is_word(name, "defined")) {
    return Expr(ex::DefinedCall{std::move(args[0])});
  }
  // The callee is stored as a string literal, so `strlen($x)` and `'strlen'($x)` have the same
  // shape in the tree.
  return Expr(ex::FunctionCall{Expr(ex::StringLiteral{std::move(name)}), std::move(args)});
}

// Returns the inner expression with no node for the parentheses, so `($a)++` is handled just like
// `$a++`.
VmResult<Expr> Parser::parse_paren_expr() {
  advance();  // `(`
  Expr inner = PARSE_TRY(parse_expression());
  PARSE_CHECK(expect(TokenKind::CloseParen));
  return inner;
}

// Called after the `(` has been consumed, and leaves the `)` for the caller. A comma commits it to
// reading another expression.
VmResult<std::vector<Expr>> Parser::parse_call_args() {
  std::vector<Expr> args;
  if (at(TokenKind::CloseParen)) return args;
  args.reserve(kArgsReserve);
  for (;;) {
    eat(TokenKind::Ellipsis);  // the spread marker is ignored
    args.push_back(PARSE_TRY(parse_expression()));
    if (!eat(TokenKind::Comma)) return args;
  }
}

// The closing token is tested again after each comma, so `[1, 2,]` gives two elements. If neither
// a comma nor the closing token follows an element, the loop just ends and the caller's `expect`
// reports the error.
VmResult<std::vector<ast::ArrayElement>> Parser::parse_array_elements(TokenKind closing) {
  std::vector<ast::ArrayElement> elements;
  if (!at(closing)) elements.reserve(kArgsReserve);
  while (!at(closing)) {
    Expr first = PARSE_TRY(parse_expression());
    // Whether the first expression is a key is known only once `=>` is seen. `['k' => 1, 2]` gives
    // one element with the key `k` and one with no key.
    if (eat(TokenKind::Arrow)) {
      Expr value = PARSE_TRY(parse_expression());
      elements.push_back(ast::ArrayElement{std::move(first), std::move(value)});
    } else {
      elements.push_back(ast::ArrayElement{std::nullopt, std::move(first)});
    }
    if (!eat(TokenKind::Comma)) break;
  }
  return elements;
}

VmResult<Expr> Parser::parse_array_literal_keyword() {
  advance();  // `array`
  PARSE_CHECK(expect(TokenKind::OpenParen));
  auto elements = PARSE_TRY(parse_array_elements(TokenKind::CloseParen));
  PARSE_CHECK(expect(TokenKind::CloseParen));
  return Expr(ex::ArrayLiteral{std::move(elements)});
}

// ---- Language constructs ----

VmResult<Expr> Parser::parse_define() {
  advance();
  PARSE_CHECK(expect(TokenKind::OpenParen));
  Expr name = PARSE_TRY(parse_expression());
  PARSE_CHECK(expect(TokenKind::Comma));
  Expr value = PARSE_TRY(parse_expression());
  if (eat(TokenKind::Comma)) {
    // The case-insensitivity flag is dropped, and so is a parse error in it.
    auto flag = parse_expression();
    // A timeout has to be passed on, as it ends the whole parse. After another error, parsing goes
    // on from where the flag stopped, and the `)` check below decides whether the call is
    // accepted.
    if (!flag && flag.error().kind() == VmErrorKind::Timeout) return std::unexpected(flag.error());
  }
  PARSE_CHECK(expect(TokenKind::CloseParen));
  return Expr(ex::DefineCall{std::move(name), std::move(value)});
}

VmResult<Expr> Parser::parse_isset() {
  advance();
  PARSE_CHECK(expect(TokenKind::OpenParen));
  std::vector<Expr> args;
  // The first argument is read outside the loop because `isset` needs at least one.
  args.push_back(PARSE_TRY(parse_expression()));
  while (eat(TokenKind::Comma)) args.push_back(PARSE_TRY(parse_expression()));
  PARSE_CHECK(expect(TokenKind::CloseParen));
  return Expr(ex::Isset{std::move(args)});
}

VmResult<Expr> Parser::parse_empty() {
  advance();
  PARSE_CHECK(expect(TokenKind::OpenParen));
  Expr e = PARSE_TRY(parse_expression());
  PARSE_CHECK(expect(TokenKind::CloseParen));
  return Expr(ex::EmptyCheck{std::move(e)});
}

VmResult<Expr> Parser::parse_die() {
  advance();
  // `die` and `die()` give the same node, one without an argument.
  if (!eat(TokenKind::OpenParen)) return Expr(ex::Die{std::nullopt});
  if (eat(TokenKind::CloseParen)) return Expr(ex::Die{std::nullopt});
  Expr arg = PARSE_TRY(parse_expression());
  PARSE_CHECK(expect(TokenKind::CloseParen));
  return Expr(ex::Die{std::optional<ast::Box<Expr>>(std::move(arg))});
}

// Skipped positions are kept as empty entries, so each target's index is its position in the list.
// `list($a, , $b)` gives three items with the middle one empty. A comma directly before the `)`
// adds nothing, so `list($a, )` gives one.
VmResult<Expr> Parser::parse_list() {
  advance();
  PARSE_CHECK(expect(TokenKind::OpenParen));
  std::vector<std::optional<AssignTarget>> items;
  for (;;) {
    if (at(TokenKind::Comma)) {
      items.emplace_back();
      advance();
      continue;
    }
    if (at(TokenKind::CloseParen)) break;
    items.push_back(PARSE_TRY(parse_list_element()));
    if (!eat(TokenKind::Comma)) break;
  }
  PARSE_CHECK(expect(TokenKind::CloseParen));
  return Expr(ex::ListExpr{std::move(items)});
}

VmResult<Expr> Parser::parse_new() {
  advance();  // `new`
  std::string class_name;
  if (at(TokenKind::Identifier) || at(TokenKind::Backslash)) {
    // A leading backslash stays part of the class name, unlike in function and constant names,
    // where `parse_primary` drops it.
    if (eat(TokenKind::Backslash)) class_name += '\\';
    if (at(TokenKind::Identifier)) {
      class_name += current().text;
      advance();
    }
    // The separator is added only together with the part after it, so `A\B` is stored whole and a
    // trailing backslash adds nothing.
    while (eat(TokenKind::Backslash)) {
      if (at(TokenKind::Identifier)) {
        class_name += '\\';
        class_name += current().text;
        advance();
      }
    }
  } else if (eat(TokenKind::Static)) {
    class_name = "static";
  } else {
    // A computed class (`new $c`, `new (expr)`): read and dropped.
    PARSE_TRY(chain([this] { return parse_primary(); }));
    if (eat(TokenKind::OpenParen)) {
      PARSE_TRY(parse_call_args());
      PARSE_CHECK(expect(TokenKind::CloseParen));
    }
    return Expr(ex::Null{});
  }
  std::vector<Expr> args;
  // The argument list is optional: `new A` and `new A()` both give an empty list.
  if (eat(TokenKind::OpenParen)) {
    args = PARSE_TRY(parse_call_args());
    PARSE_CHECK(expect(TokenKind::CloseParen));
  }
  return Expr(ex::New{std::move(class_name), std::move(args)});
}

VmResult<Expr> Parser::parse_eval() {
  advance();
  PARSE_CHECK(expect(TokenKind::OpenParen));
  Expr code = PARSE_TRY(parse_expression());
  PARSE_CHECK(expect(TokenKind::CloseParen));
  return Expr(ex::Eval{std::move(code)});
}

VmResult<Expr> Parser::parse_assert() {
  advance();
  PARSE_CHECK(expect(TokenKind::OpenParen));
  Expr e = PARSE_TRY(parse_expression());
  PARSE_CHECK(expect(TokenKind::CloseParen));
  return Expr(ex::Assert{std::move(e)});
}

// The name has its own token kind and so never reaches `parse_named_call_or_constant`. This builds
// the same `FunctionCall` shape, with the name as a string callee.
VmResult<Expr> Parser::parse_create_function_call() {
  advance();
  PARSE_CHECK(expect(TokenKind::OpenParen));
  std::vector<Expr> args;
  if (!at(TokenKind::CloseParen)) {
    for (;;) {
      args.push_back(PARSE_TRY(parse_expression()));
      if (!eat(TokenKind::Comma)) break;
      if (at(TokenKind::CloseParen)) break;  // a trailing comma is allowed here
    }
  }
  PARSE_CHECK(expect(TokenKind::CloseParen));
  return Expr(ex::FunctionCall{Expr(ex::StringLiteral{"create_function"}), std::move(args)});
}

// ---- Closures and parameters ----

VmResult<Expr> Parser::parse_closure_expr() {
  // The current token must be the `(`: the caller has already consumed `function` and an optional
  // `&`.
  PARSE_CHECK(expect(TokenKind::OpenParen));
  auto params = PARSE_TRY(parse_func_params());
  PARSE_CHECK(expect(TokenKind::CloseParen));
  std::vector<std::pair<std::string, bool>> uses;
  if (at(TokenKind::Use)) uses = PARSE_TRY(parse_closure_uses());
  // The return type comes after the `use` list in PHP, as in `function () use ($x): int {`, so it
  // can only be skipped at this point.
  skip_return_type_hint();
  auto body = PARSE_TRY(parse_block_inner(false));
  return Expr(ex::Closure{std::move(params), std::move(body), std::move(uses)});
}

// Each pair is the variable's name and whether it is captured by reference: `use ($a, &$b)` gives
// `a` with false and `b` with true. A token that is no variable ends the loop, which lets an empty
// list or a trailing comma through to the `)` check.
VmResult<std::vector<std::pair<std::string, bool>>> Parser::parse_closure_uses() {
  advance();  // `use`
  PARSE_CHECK(expect(TokenKind::OpenParen));
  std::vector<std::pair<std::string, bool>> uses;
  for (;;) {
    bool by_reference = eat(TokenKind::Amp);
    if (!at(TokenKind::Variable)) break;
    uses.emplace_back(current().text, by_reference);
    advance();
    if (!eat(TokenKind::Comma)) break;
  }
  PARSE_CHECK(expect(TokenKind::CloseParen));
  return uses;
}

// Starts after the `(` and leaves the `)` to the caller. Types are read and dropped, so `int $a =
// 1` keeps only the name, the by-reference flag and the default. A comma must be followed by
// another parameter.
VmResult<std::vector<ast::FuncParam>> Parser::parse_func_params() {
  std::vector<ast::FuncParam> params;
  if (at(TokenKind::CloseParen)) return params;
  for (;;) {
    eat(TokenKind::Question);  // a nullable type
    skip_type_name();
    bool by_reference = false;
    if (!timed_out_) {
      while (eat(TokenKind::Pipe)) skip_type_name();  // union types
      eat(TokenKind::Ellipsis);  // a variadic parameter reads as a plain one
      by_reference = eat(TokenKind::Amp);
    }
    if (!at(TokenKind::Variable)) return std::unexpected(VmError::parse_error("expected parameter name"));
    ast::FuncParam param;
    param.name = current().text;
    param.by_reference = by_reference;
    advance();
    if (eat(TokenKind::Assign)) {
      if (timed_out_) return std::unexpected(stop_error());
      param.default_value = PARSE_TRY(parse_expression());
    }
    params.push_back(std::move(param));
    if (!eat(TokenKind::Comma)) return params;
  }
}

}  // namespace tarnwick::php_vm::parser
