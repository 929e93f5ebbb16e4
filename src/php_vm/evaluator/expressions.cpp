// The expression entry (tick, nesting, stack) and the dispatch on kinds.
#include <cstdlib>
#include <cstdio>

#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/parser/parser.hpp"
#include "php_vm/php_vm.hpp"
#include "utils/debug_form.hpp"
#include "utils/stack_guard.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using namespace ast::expr;  // NOLINT: the arms name every kind

// Approximate bytes of one array entry for the run's budget.
constexpr size_t kEntryBytes = 64;
// Longest string a global-read trace line shows in full.
constexpr size_t kTraceTextMax = 40;

// One error serves both refusals, too many nested expressions and no room for a fresh stack
// segment, so a caller cannot tell the two apart.
VmError depth_error() { return VmError::parse_error("expression evaluation depth exceeded"); }

// Matches by exact bytes. The callers test this before any variable look-up, so both spellings
// denote the table of globals and not a stored variable.
bool is_globals_name(std::string_view n) { return n == "GLOBALS" || n == "_GLOBALS"; }

// Errors the @ operator drops (the others are limits and pass through).
bool suppressible(const VmError& e) {
  // An error kind that is not listed passes through @, so a kind added to VmErrorKind stays
  // unsuppressed until it gets a case here.
  switch (e.kind()) {
    case VmErrorKind::StringSizeLimit:
    case VmErrorKind::ParseError:
    case VmErrorKind::RuntimeError:
    case VmErrorKind::TypeError:
    case VmErrorKind::DivisionByZero: return true;
    default: return false;
  }
}

// The limit applies to the converted text, not to the value's own bytes: 40 bytes are still quoted
// in full, 41 become "str(41b)".
std::string trace_description(const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::String: {
      const std::string text = utils::utf8_lossy(v.string_value().view());
      if (text.size() <= kTraceTextMax) return utils::debug_quote(text);
      return "str(" + std::to_string(text.size()) + "b)";
    }
    case PhpValue::Kind::Null: return "Null";
    case PhpValue::Kind::Bool: return v.bool_value() ? "Bool(true)" : "Bool(false)";
    case PhpValue::Kind::Int: return "Int(" + std::to_string(v.int_value()) + ")";
    case PhpValue::Kind::Float: return "Float(" + value::float_to_text(v.float_value()) + ")";
    default: return value::debug_form(v);
  }
}

// Builds the whole line first and writes it with its explicit length, so a zero byte in the key
// does not cut it short. It goes to stderr, apart from what the script prints through
// vm.write_output.
void trace_global_read(std::string_view base, std::string_view key, const PhpValue& v) {
  const std::string line =
      "TRACE: $" + std::string(base) + "['" + std::string(key) + "'] => " + trace_description(v) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

// Operands come back through here, so each nested expression pays its own tick and depth step. The
// counter must fall again on the way out, also when the evaluation fails: a missed decrement would
// shrink the allowance for the rest of the run. Depth 4096 is accepted, 4097 refused.
ValueResult Evaluator::eval_expr(const Expr& e) {
  if (auto t = vm.tick(); !t) [[unlikely]] return std::unexpected(std::move(t.error()));
  if (++expr_depth > kMaxExprDepth) [[unlikely]] {
    --expr_depth;
    return std::unexpected(depth_error());
  }
  // The depth count alone does not protect the native stack, since frames differ in size and user
  // calls add their own; the remaining room is therefore tested at each entry.
  ValueResult r = utils::has_stack_headroom() ? eval_expr_inner(e) : eval_expr_guarded(e);
  --expr_depth;
  return r;
}

// Two layers of failure meet here: an empty outer result means that no stack room could be had,
// while an error of the expression itself sits inside `*r` and is passed on unchanged.
ValueResult Evaluator::eval_expr_guarded(const Expr& e) {
  auto r = utils::with_stack_room([&] { return eval_expr_inner(e); });
  if (!r) return std::unexpected(depth_error());
  return std::move(*r);
}

// Dispatches on the kind without counting anything itself. Call eval_expr for operands, not this
// method, or they escape the tick, the depth limit and the stack check.
ValueResult Evaluator::eval_expr_inner(const Expr& e) {
  switch (e.kind()) {
    case ast::ExprKind::IntLiteral: return PhpValue::from_int(e.as<IntLiteral>().value);
    case ast::ExprKind::FloatLiteral: return PhpValue::from_float(e.as<FloatLiteral>().value);
    case ast::ExprKind::StringLiteral: return PhpValue::from_bytes(e.as<StringLiteral>().bytes);
    case ast::ExprKind::Null: return PhpValue();
    case ast::ExprKind::True: return PhpValue::from_bool(true);
    case ast::ExprKind::False: return PhpValue::from_bool(false);
    case ast::ExprKind::Variable: {
      const std::string& name = e.as<Variable>().name;
      if (is_globals_name(name)) return globals_array();
      return get_var(name);
    }
    case ast::ExprKind::VariableVariable: {
      std::string name;
      // eval_name puts the text into `name`; its own result matters only when it carries an error.
      // A computed name gets the same globals test as a written one.
      if (auto v = eval_name(*e.as<VariableVariable>().name, name); !v) return v;
      if (is_globals_name(name)) return globals_array();
      return get_var(name);
    }
    case ast::ExprKind::Globals: return globals_array();
    case ast::ExprKind::ArrayAccess: return eval_array_access(e.as<ArrayAccess>());
    case ast::ExprKind::FunctionCall: {
      const auto& c = e.as<FunctionCall>();
      return eval_function_call(*c.name, c.args);
    }
    case ast::ExprKind::Eval: return eval_eval(*e.as<Eval>().code);
    // Takes the same path as eval, with the assert argument as the code.
    case ast::ExprKind::Assert: return eval_eval(*e.as<Assert>().expr);
    case ast::ExprKind::DefineCall: return eval_define(e.as<DefineCall>());
    case ast::ExprKind::DefinedCall: {
      std::string name;
      if (auto v = eval_name(*e.as<DefinedCall>().name, name); !v) return v;
      // Looks only in `constants`, with the name compared byte by byte, so letter case counts.
      return PhpValue::from_bool(constants.find(name) != constants.end());
    }
    case ast::ExprKind::Isset: return eval_isset(e.as<Isset>());
    case ast::ExprKind::EmptyCheck: return eval_empty(e.as<EmptyCheck>());
    case ast::ExprKind::Die: return eval_die(e.as<Die>());
    case ast::ExprKind::BinaryOp: return eval_binary(e.as<BinaryOp>());
    case ast::ExprKind::UnaryOp: return eval_unary(e.as<UnaryOp>());
    case ast::ExprKind::PreIncDec: {
      const auto& p = e.as<PreIncDec>();
      return eval_inc_dec(p.var, p.is_increment, true);
    }
    case ast::ExprKind::PostIncDec: {
      const auto& p = e.as<PostIncDec>();
      return eval_inc_dec(p.var, p.is_increment, false);
    }
    case ast::ExprKind::PreIncDecExpr:
    case ast::ExprKind::PostIncDecExpr: {
      const bool prefix = e.kind() == ast::ExprKind::PreIncDecExpr;
      const Expr& target = prefix ? *e.as<PreIncDecExpr>().expr : *e.as<PostIncDecExpr>().expr;
      const bool inc = prefix ? e.as<PreIncDecExpr>().is_increment : e.as<PostIncDecExpr>().is_increment;
      // Reads the old value, computes the new one and writes it back through one assignment
      // target. With `$a['n']` at 4, the prefix form stores 5 and yields 5, the postfix form
      // stores 5 and yields 4.
      if (target.is<ArrayAccess>() || target.is<PropertyAccess>()) {
        // An element or property changes in place, like a variable.
        auto place = parser::Parser::expr_to_assign_target(target);
        if (!place) return std::unexpected(std::move(place.error()));
        auto old = read_target(*place);
        if (!old) return old;
        const PhpValue one = PhpValue::from_int(1);
        PhpValue updated = inc ? PhpValue::add(*old, one) : PhpValue::sub(*old, one);
        if (auto w = assign_target(*place, updated); !w) return std::unexpected(std::move(w.error()));
        return prefix ? updated : std::move(*old);
      }
      // Other targets are reduced to a variable name, then share the path of a plain `$i++`.
      auto name = resolve_inc_dec_target(target);
      if (!name) return std::unexpected(std::move(name.error()));
      return eval_inc_dec(*name, inc, prefix);
    }
    case ast::ExprKind::Ternary: {
      const auto& t = e.as<Ternary>();
      auto cond = eval_expr(*t.condition);
      if (!cond) return cond;
      // In the short form `a ?: b` there is no then_expr, and the condition's value is handed on
      // instead of being evaluated a second time: `5 ?: 9` yields 5.
      if (cond->to_bool()) return t.then_expr ? eval_expr(**t.then_expr) : std::move(cond);
      return eval_expr(*t.else_expr);
    }
    case ast::ExprKind::NullCoalesce: {
      const auto& n = e.as<NullCoalesce>();
      auto left = eval_expr(*n.left);
      if (!left || !left->is_null()) return left;
      return eval_expr(*n.right);
    }
    case ast::ExprKind::ArrayLiteral: return eval_array_literal(e.as<ArrayLiteral>());
    case ast::ExprKind::Cast: return eval_cast(e.as<Cast>());
    case ast::ExprKind::ErrorSuppress: return eval_suppress(e.as<ErrorSuppress>());
    case ast::ExprKind::Assign: return eval_assign(e.as<Assign>());
    case ast::ExprKind::CompoundAssign: return eval_compound_assign(e.as<CompoundAssign>());
    case ast::ExprKind::ListExpr: return PhpValue();
    case ast::ExprKind::Print: {
      auto v = eval_expr(*e.as<Print>().expr);
      if (!v) return v;
      vm.write_output(v->to_php_string().view());
      return PhpValue::from_int(1);
    }
    case ast::ExprKind::ConstantRef: {
      const std::string& name = e.as<ConstantRef>().name;
      if (auto it = constants.find(name); it != constants.end()) return it->second;
      // An undefined constant reads as its own name, as bare words did in PHP before version 8:
      // `FOO . 'x'` gives "FOOx".
      return PhpValue::from_bytes(name);
    }
    case ast::ExprKind::Closure: return eval_closure(e.as<Closure>());
    case ast::ExprKind::New: return eval_new(e.as<New>());
    case ast::ExprKind::MethodCall: return eval_method_call(e.as<MethodCall>());
    case ast::ExprKind::PropertyAccess: return eval_property_access(e.as<PropertyAccess>());
    case ast::ExprKind::StaticMethodCall: return eval_static_method_call(e.as<StaticMethodCall>());
    case ast::ExprKind::StaticAccess: return eval_static_access(e.as<StaticAccess>());
    // The innermost receiver, or NULL when no method is running.
    case ast::ExprKind::This: return this_stack.empty() ? PhpValue() : this_stack.back();
    case ast::ExprKind::Instanceof: return eval_instanceof(e.as<Instanceof>());
  }
  return PhpValue();
}

ValueResult Evaluator::eval_array_access(const ArrayAccess& a) {
  // $GLOBALS (which the parser reads as its own kind), $_GLOBALS and the
  // aliases of $GLOBALS reach the global variable itself.
  std::string_view global_base;
  if (a.array->is<Globals>()) {
    // The base name is a view of this literal or of the name in the syntax tree; both outlive the
    // evaluation of the index.
    global_base = "GLOBALS";
  } else if (const auto* var = a.array->get_if<Variable>()) {
    if (is_globals_name(var->name) || is_global_alias(var->name)) global_base = var->name;
  }
  if (!global_base.empty()) {
    // The index runs before the look-up because it may itself assign globals, and an insertion
    // could invalidate an iterator into the map. Only one variable is read, so the whole table
    // need not be built.
    auto index = eval_expr(*a.index);
    if (!index) return index;
    const std::string key = php_string_to_string(index->to_php_string());
    // Searches the global scope even from inside a function; a missing name yields NULL and is
    // still traced.
    const auto it = scopes.front().vars.find(key);
    PhpValue v = it != scopes.front().vars.end() ? it->second : PhpValue();
    if (vm.trace_global_reads) trace_global_read(global_base, key, v);
    return v;
  }
  auto base = eval_expr(*a.array);
  if (!base) return base;
  auto index = eval_expr(*a.index);
  if (!index) return index;
  return array_access(*base, *index);
}

ValueResult Evaluator::eval_define(const DefineCall& d) {
  std::string name;
  if (auto n = eval_name(*d.name, name); !n) return n;
  auto v = eval_expr(*d.value);
  if (!v) return v;
  // Defining a name again replaces its value and also yields true.
  constants.insert_or_assign(std::move(name), std::move(*v));
  return PhpValue::from_bool(true);
}

// Plain variables are looked up directly, without copying the value or taking a tick. Other
// arguments are evaluated and count as set when the result is not NULL.
ValueResult Evaluator::eval_isset(const Isset& i) {
  for (const Expr& arg : i.args) {
    bool set = false;
    if (const auto* var = arg.get_if<Variable>()) {
      const Scope& cur = scopes.back();
      if (const auto it = cur.vars.find(var->name); it != cur.vars.end() && !it->second.is_null()) {
        // A local entry holding NULL does not settle the question: a name bound to the global
        // scope, or a superglobal, is then tried there.
        set = true;
      } else if (names_global(cur, var->name) || is_superglobal(var->name)) {
        const auto g = scopes.front().vars.find(var->name);
        set = g != scopes.front().vars.end() && !g->second.is_null();
      }
    } else if (!arg.is<Globals>()) {
      // $GLOBALS itself is no variable, so it is never set.
      auto v = eval_expr(arg);
      if (!v) return v;
      set = !v->is_null();
    }
    // The first unset argument ends the test, so the side effects of later arguments do not
    // happen.
    if (!set) return PhpValue::from_bool(false);
  }
  return PhpValue::from_bool(true);
}

ValueResult Evaluator::eval_empty(const EmptyCheck& e) {
  if (const auto* var = e.expr->get_if<Variable>()) {
    // Reads the variable without a nested eval_expr, so it costs no extra tick or depth step.
    return PhpValue::from_bool(!get_var(var->name).to_bool());
  }
  auto v = eval_expr(*e.expr);
  if (!v) return v;
  return PhpValue::from_bool(!v->to_bool());
}

ValueResult Evaluator::eval_die(const Die& d) {
  if (d.arg) {
    auto v = eval_expr(**d.arg);
    if (!v) return v;
    vm.write_output(v->to_php_string().view());
  }
  // The halt flag is raised only once the run has recorded an eval result or a create_function
  // body. Otherwise die writes its message and yields NULL, and nothing here stops the statements
  // after it.
  if (!vm.eval_results.empty() || !vm.create_function_bodies.empty()) halted = true;
  return PhpValue();
}

ValueResult Evaluator::eval_inc_dec(std::string_view name, bool increment, bool prefix) {
  // An integer counter changes in place: the variable is read and written
  // where both look-ups find it.
  if (!is_global_alias(name)) {
    // The slot is used only while it holds an integer; any other content, or an alias of the
    // globals table, takes the general path below.
    if (PhpValue* slot = find_var_for_write(name); slot != nullptr && slot->is_int()) {
      const int64_t old = slot->int_value();
      // Minus one is written as 2^64 - 1, so a single unsigned addition serves both directions: 5
      // + (2^64 - 1) wraps to 4. Unsigned arithmetic also keeps the step defined at the ends of
      // the range, where signed overflow would not be.
      const uint64_t step = increment ? 1 : static_cast<uint64_t>(-1);
      *slot = PhpValue::from_int(static_cast<int64_t>(static_cast<uint64_t>(old) + step));
      return prefix ? *slot : PhpValue::from_int(old);
    }
  }
  PhpValue old = get_var(name);
  const PhpValue one = PhpValue::from_int(1);
  PhpValue updated = increment ? PhpValue::add(old, one) : PhpValue::sub(old, one);
  // The prefix form needs the new value twice, to store and to return, hence the copy; the postfix
  // form can move it and return the old one.
  if (prefix) {
    set_var(name, updated);
    return updated;
  }
  set_var(name, std::move(updated));
  return old;
}

// Evaluates the elements in source order, each key before its value, while `next` tracks the key
// for the next element without one. An error leaves at once and the partly built array is dropped.
ValueResult Evaluator::eval_array_literal(const ArrayLiteral& a) {
  PhpArray arr;
  value::ArrayMap& map = arr.as_mut_map();
  int64_t next = 0;
  for (const auto& el : a.elements) {
    PhpArrayKey key;
    if (el.key) {
      auto k = eval_expr(*el.key);
      if (!k) return k;
      key = php_value_to_array_key(*k);
      // Only a key at or above `next` moves it. `[5 => 'a', 'b']` puts 'b' at 6, whereas `[-3 =>
      // 'a', 'b']` puts it at 0.
      if (key.is_int() && key.int_value() >= next) {
        next = static_cast<int64_t>(static_cast<uint64_t>(key.int_value()) + 1);
      }
    } else {
      key = PhpArrayKey(next);
      next = static_cast<int64_t>(static_cast<uint64_t>(next) + 1);
    }
    auto v = eval_expr(el.value);
    if (!v) return v;
    // Checked before the insertion, so the map never passes the limit. The test does not look
    // whether the key is already there: in a full map even a repeated key is refused.
    if (map.size() + 1 > vm.max_array_size) {
      return std::unexpected(VmError::array_size_limit(map.size() + 1));
    }
    map.insert(std::move(key), std::move(*v));
  }
  // Charged once, for the entries that remain after repeated keys have merged: ten entries cost
  // 640 bytes.
  vm.charge(kEntryBytes * map.size());
  return PhpValue::from_array(std::move(arr));
}

// Turns a suppressible error into NULL. Whatever the expression did before it failed, such as
// output or assignments, stays done.
ValueResult Evaluator::eval_suppress(const ErrorSuppress& s) {
  auto v = eval_expr(*s.expr);
  if (!v && suppressible(v.error())) return PhpValue();
  return v;
}

ValueResult Evaluator::eval_assign(const Assign& a) {
  auto v = eval_expr(*a.value);
  if (!v) return v;
  // The target gets `*v` while `v` stays as the expression's own result, which is what lets `$a =
  // $b = 3` hand 3 on to `$a`. The value is evaluated before the target is touched.
  if (auto r = assign_target(*a.target, *v); !r) return std::unexpected(std::move(r.error()));
  return v;
}

ValueResult Evaluator::eval_compound_assign(const CompoundAssign& a) {
  return compound_assign(*a.target, a.op, *a.value);
}

ValueResult Evaluator::eval_closure(const Closure& c) {
  value::PhpClosure closure;
  closure.params = value::SharedList<FuncParam>(c.params);
  closure.body = value::SharedList<Stmt>(c.body);
  for (const auto& [name, by_ref] : c.use_vars) {
    // Variables of the use list are read now, in the scope that creates the closure, and travel
    // with it to the later call.
    closure.captured.insert_or_assign(name, get_var(name));
  }
  return PhpValue::from_closure(std::move(closure));
}

}  // namespace tarnwick::php_vm::evaluator
