// Blocks (hoisting, labels, goto) and the statements that hold no blocks.
#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/php_vm.hpp"
#include "utils/stack_guard.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using namespace ast::stmt;  // NOLINT: the arms name every kind

using utils::ascii_lower;

StmtOutcome normal(PhpValue v = PhpValue()) { return {std::move(v), ControlFlow::normal()}; }

StmtOutcome with_flow(ControlFlow::Kind kind, int64_t level) {
  StmtOutcome o;
  o.flow.kind = kind;
  o.flow.level = level;
  return o;
}

// Matches both the parser's own node and a variable of either name, compared with case.
// exec_assign uses it to spot an assignment that makes a variable an alias of the globals.
bool is_globals_value(const ast::Expr& e) {
  if (e.is<ast::expr::Globals>()) return true;
  const auto* var = e.get_if<ast::expr::Variable>();
  return var != nullptr && (var->name == "GLOBALS" || var->name == "_GLOBALS");
}

// The statement must be a Label; exec_stmts calls this only after checking the kind.
std::string_view label_of(const Stmt& s) {
  return s.as<Label>().name;
}

}  // namespace

// Runs a block in two passes: the first registers declarations and label positions, the second
// executes. The outcome carries the value of the last statement run. A break, continue, return or
// unresolved goto ends the block and is handed to the caller, which decides what it applies to.
StmtResult Evaluator::exec_stmts(const std::vector<Stmt>& block) {
  if (block.empty()) return normal();
  // Hoisting: functions, labels and classes of this block itself.
  std::vector<std::pair<std::string, size_t>> labels;
  for (size_t i = 0; i < block.size(); ++i) {
    const Stmt& s = block[i];
    switch (s.kind()) {
      case ast::StmtKind::FunctionDecl: {
        const auto& f = s.as<FunctionDecl>();
        std::string name = ascii_lower(f.name);
        // Hoisting never replaces a function that already exists, while executing the declaration
        // does. With two declarations of f in one block and none before it, a call above both runs
        // the first body, and a call below both runs the second.
        if (functions.find(name) == functions.end()) {
          functions.emplace(std::move(name),
                            std::make_shared<const UserFunction>(UserFunction{f.params, f.body}));
        }
        break;
      }
      case ast::StmtKind::Label: {
        std::string name = ascii_lower(label_of(s));
        bool replaced = false;
        // A repeated label keeps one entry, and the later position wins. Names are lowercased here
        // and at the jump, so the match ignores ASCII case.
        for (auto& [n, at] : labels) {
          if (n == name) {
            at = i;
            replaced = true;
          }
        }
        if (!replaced) labels.emplace_back(std::move(name), i);
        break;
      }
      case ast::StmtKind::ClassDef: {
        const auto& c = s.as<ClassDef>();
        // The outcome is ignored in this pass; the second pass brings the same statement to
        // exec_class_def again, and that result is the one returned.
        if (classes.find(ascii_lower(c.name)) == classes.end()) (void)exec_class_def(c);
        break;
      }
      default: break;
    }
  }
  if (halted) return normal();

  PhpValue block_value;
  size_t i = 0;
  while (i < block.size()) {
    // Checked before each statement, so a halt raised inside one stops the block there and keeps
    // the value reached so far.
    if (halted) return normal(std::move(block_value));
    if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
    // The previous value goes first, so a statement that changes a string
    // or array in place finds it unshared.
    block_value = PhpValue();
    StmtResult r = exec_stmt(block[i]);
    if (!r) return r;
    block_value = std::move(r->value);
    switch (r->flow.kind) {
      case ControlFlow::Kind::Normal: ++i; break;
      // The jump is resolved against this block's own labels first. If the label is not here, the
      // flow goes out unchanged, so an enclosing block can look it up among its labels. With label
      // a at index 0 and the goto at index 3, `i` becomes 0 and statements 0 to 3 run again.
      case ControlFlow::Kind::Goto: {
        const std::string wanted = ascii_lower(r->flow.label);
        const std::pair<std::string, size_t>* hit = nullptr;
        for (const auto& l : labels) {
          if (l.first == wanted) hit = &l;
        }
        if (hit == nullptr) return StmtOutcome{std::move(block_value), std::move(r->flow)};
        // Only jumps that found their label are counted. The counter belongs to the evaluator and
        // is not reset here, so all blocks draw on the same allowance; the jump after
        // kMaxGotoJumps is the one that fails.
        if (++goto_jumps > kMaxGotoJumps) {
          return std::unexpected(VmError::instruction_limit(kMaxGotoJumps));
        }
        i = hit->second;
        break;
      }
      default: return StmtOutcome{std::move(block_value), std::move(r->flow)};
    }
  }
  return normal(std::move(block_value));
}

// Nested blocks recurse through here, so the native stack is checked before each statement. The
// guarded path is taken only when headroom is short.
StmtResult Evaluator::exec_stmt(const Stmt& s) {
  if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
  if (utils::has_stack_headroom()) return exec_stmt_inner(s);
  return exec_stmt_guarded(s);
}

StmtResult Evaluator::exec_stmt_guarded(const Stmt& s) {
  // There are two layers of result: the outer one tells whether the statement could be run at all,
  // and the inner one is the statement's own outcome. Only an outer failure becomes the depth
  // error.
  auto r = utils::with_stack_room([&] { return exec_stmt_inner(s); });
  if (!r) return std::unexpected(VmError::parse_error("expression evaluation depth exceeded"));
  return std::move(*r);
}

StmtResult Evaluator::exec_stmt_inner(const Stmt& s) {
  switch (s.kind()) {
    case ast::StmtKind::Expression: {
      auto v = eval_expr(s.as<Expression>().expr);
      if (!v) return std::unexpected(std::move(v.error()));
      return normal(std::move(*v));
    }
    case ast::StmtKind::Echo: return exec_echo(s.as<Echo>());
    case ast::StmtKind::Assign: return exec_assign(s.as<Assign>());
    case ast::StmtKind::CompoundAssign: {
      const auto& c = s.as<CompoundAssign>();
      auto v = compound_assign(c.target, c.op, c.value);
      if (!v) return std::unexpected(std::move(v.error()));
      return normal(std::move(*v));
    }
    case ast::StmtKind::If: return exec_if(s.as<If>());
    case ast::StmtKind::While: return exec_while(s.as<While>());
    case ast::StmtKind::DoWhile: return exec_do_while(s.as<DoWhile>());
    case ast::StmtKind::For: return exec_for(s.as<For>());
    case ast::StmtKind::ForEach: return exec_foreach(s.as<ForEach>());
    case ast::StmtKind::Switch: return exec_switch(s.as<Switch>());
    case ast::StmtKind::Return: {
      const auto& r = s.as<Return>();
      PhpValue v;
      if (r.value) {
        auto e = eval_expr(*r.value);
        if (!e) return std::unexpected(std::move(e.error()));
        v = std::move(*e);
      }
      StmtOutcome o = with_flow(ControlFlow::Kind::Return, 0);
      // The value goes out twice, as the statement's value and inside the flow, where
      // run_replacement_code reads it. The copy has to come before the move, or the first of them
      // would receive a moved-from value. A bare return leaves both NULL.
      o.value = v;
      o.flow.value = std::move(v);
      return o;
    }
    case ast::StmtKind::Break:
    case ast::StmtKind::Continue: {
      const bool is_break = s.kind() == ast::StmtKind::Break;
      const auto& level_expr = is_break ? s.as<Break>().level : s.as<Continue>().level;
      int64_t level = 1;
      if (level_expr) {
        auto e = eval_expr(*level_expr);
        if (!e) return std::unexpected(std::move(e.error()));
        // Levels below 1 count as 1, so `break 0` acts like `break`, while `break 2` keeps its 2.
        level = std::max<int64_t>(e->to_int(), 1);
      }
      return with_flow(is_break ? ControlFlow::Kind::Break : ControlFlow::Kind::Continue, level);
    }
    case ast::StmtKind::FunctionDecl: {
      const auto& f = s.as<FunctionDecl>();
      functions.insert_or_assign(ascii_lower(f.name),
                                 std::make_shared<const UserFunction>(UserFunction{f.params, f.body}));
      return normal();
    }
    case ast::StmtKind::Global: {
      // Only the names are recorded, on the innermost scope; no value is looked up or copied at
      // this point.
      auto& names = scopes.back().global_names;
      for (const auto& n : s.as<Global>().names) names.push_back(n);
      return normal();
    }
    case ast::StmtKind::StaticVar: return exec_static_var(s.as<StaticVar>());
    case ast::StmtKind::Unset: {
      // Arguments are removed from left to right, and an error in one ends the statement with the
      // earlier ones already gone.
      for (const auto& e : s.as<Unset>().args) {
        if (auto r = unset_one(e); !r) return std::unexpected(std::move(r.error()));
      }
      return normal();
    }
    case ast::StmtKind::Goto: {
      StmtOutcome o;
      o.flow.kind = ControlFlow::Kind::Goto;
      // Only records the label as written; the search and the jump happen in exec_stmts.
      o.flow.label = s.as<Goto>().label;
      return o;
    }
    case ast::StmtKind::Label:
    case ast::StmtKind::Noop: return normal();
    case ast::StmtKind::ClassDef: return exec_class_def(s.as<ClassDef>());
    case ast::StmtKind::TryCatch: return exec_try_catch(s.as<TryCatch>());
    case ast::StmtKind::Throw: return exec_throw(s.as<Throw>());
    case ast::StmtKind::Include: {
      // The expression is evaluated for its effects and errors; its value is discarded and the
      // statement yields NULL.
      auto v = eval_expr(s.as<Include>().path);
      if (!v) return std::unexpected(std::move(v.error()));
      return normal();
    }
    case ast::StmtKind::InlineHtml: {
      if (vm.output_buffers.empty()) return normal();
      std::string& buf = vm.output_buffers.back();
      const std::string& bytes = s.as<InlineHtml>().bytes;
      // Appends at most what the innermost buffer still has room for and charges just that amount.
      // With a cap of 10 and 7 bytes held, a 5-byte piece adds 3 bytes. With no buffer open,
      // nothing is stored.
      if (buf.size() < vm.max_string_size) {
        const size_t take = std::min<uint64_t>(bytes.size(), vm.max_string_size - buf.size());
        buf.append(bytes.data(), take);
        vm.charge(take);
      }
      return normal();
    }
  }
  return normal();
}

// Each argument is written as soon as it is evaluated, so output from earlier arguments remains
// when a later one fails.
StmtResult Evaluator::exec_echo(const Echo& s) {
  for (const auto& e : s.args) {
    auto v = eval_expr(e);
    if (!v) return std::unexpected(std::move(v.error()));
    if (v->is_string()) {
      vm.write_output(v->string_value().view());
    } else {
      vm.write_output(v->to_php_string().view());
    }
  }
  return normal();
}

StmtResult Evaluator::exec_assign(const Assign& s) {
  if (const auto* var = s.target.get_if<ast::target::Variable>()) {
    // The right side is not evaluated here: the name is recorded as an alias, and the statement's
    // value is an empty array. unset_one later asks is_global_alias before it touches an element.
    if (is_globals_value(s.value)) {
      globals_aliases.insert(var->name);
      return normal(PhpValue::from_array(PhpArray()));
    }
    if (!globals_aliases.empty()) {
      if (auto it = globals_aliases.find(var->name); it != globals_aliases.end()) {
        globals_aliases.erase(it);
      }
    }
  }
  auto v = eval_expr(s.value);
  if (!v) return std::unexpected(std::move(v.error()));
  // The value is passed without being moved, because it is also the value of the assignment
  // statement.
  if (auto r = assign_target(s.target, *v); !r) return std::unexpected(std::move(r.error()));
  return normal(std::move(*v));
}

StmtResult Evaluator::exec_static_var(const StaticVar& s) {
  Scope& scope = scopes.back();
  // Once the name has a stored static, the variable is set from it and the initializer is not
  // evaluated again.
  if (auto it = scope.statics.find(s.name); it != scope.statics.end()) {
    PhpValue v = it->second;
    scope.vars.insert_or_assign(s.name, std::move(v));
    return normal();
  }
  PhpValue v;
  if (s.init) {
    auto e = eval_expr(*s.init);
    if (!e) return std::unexpected(std::move(e.error()));
    v = std::move(*e);
  }
  // The scope is fetched afresh because evaluating the initializer can run other code that changes
  // `scopes`, and the reference taken above might no longer hold.
  Scope& current = scopes.back();
  current.statics.insert_or_assign(s.name, v);
  current.vars.insert_or_assign(s.name, std::move(v));
  return normal();
}

// A throw travels as a runtime error through the failure side of the results, so only a message
// survives, not the thrown value. An object gives its `message` property, or its class name when
// it has none; anything else gives its string form.
StmtResult Evaluator::exec_throw(const Throw& s) {
  auto v = eval_expr(s.expr);
  if (!v) return std::unexpected(std::move(v.error()));
  std::string message;
  if (v->is_object()) {
    const auto& obj = v->object_value();
    const auto it = obj.properties.find("message");
    message = it != obj.properties.end() ? php_string_to_string(it->second.to_php_string())
                                         : obj.class_name;
  } else {
    message = php_string_to_string(v->to_php_string());
  }
  return std::unexpected(VmError::runtime_error(std::move(message)));
}

VmResult<void> Evaluator::unset_one(const Expr& e) {
  if (const auto* var = e.get_if<ast::expr::Variable>()) {
    scopes.back().vars.erase(var->name);
    return {};
  }
  // An element: the keys from the variable inward, then the element is
  // removed from the innermost array when every step exists.
  std::vector<const Expr*> indexes;
  // Walks from the last index back to the variable, so the indexes are gathered in reverse. For
  // $a['x']['y'] the list is y, x with root a, and the reversed loop below evaluates x before y.
  const Expr* at = &e;
  while (const auto* a = at->get_if<ast::expr::ArrayAccess>()) {
    indexes.push_back(a->index.get());
    at = a->array.get();
  }
  const auto* root = at->get_if<ast::expr::Variable>();
  // When the base is not a variable, or is an alias of the globals, the unset does nothing and the
  // index expressions are not evaluated.
  if (root == nullptr || indexes.empty() || is_global_alias(root->name)) return {};
  std::vector<PhpArrayKey> keys;
  for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
    auto k = eval_expr(**it);
    if (!k) return std::unexpected(std::move(k.error()));
    keys.push_back(php_value_to_array_key(*k));
  }
  // Looked up only after all keys are evaluated, because an index expression can run code that
  // changes variables and could leave an earlier pointer stale.
  PhpValue* c = find_var_for_write(root->name);
  // Stops one key short, so `c` ends on the array that holds the element. With keys x and y it
  // steps once, to $a['x'], and y is the key removed. Each step is checked by reading before write
  // access is asked for, so a missing path ends the unset without creating anything.
  for (size_t i = 0; c != nullptr && i + 1 < keys.size(); ++i) {
    if (!c->is_array() || !c->array_value().map().find(keys[i])) return {};
    c = c->array_mut().as_mut_map().get_mut(keys[i]);
  }
  if (c == nullptr || !c->is_array() || !c->array_value().map().find(keys.back())) return {};
  (void)c->array_mut().as_mut_map().remove(keys.back());
  return {};
}

}  // namespace tarnwick::php_vm::evaluator
