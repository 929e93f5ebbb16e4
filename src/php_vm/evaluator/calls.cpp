// The call road: closures, the evaluator's own call forms, the write
// capture, user functions, the builtin library and the safe functions, in
// that order. A call nothing takes yields NULL.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "deobfuscator/helpers/decompress.hpp"
#include "deobfuscator/helpers/safe_exec.hpp"
#include "php_vm/debug_writer.hpp"
#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/php_vm.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

namespace safe_exec = deobfuscator::helpers::safe_exec;

// Shortest data of a file write that is kept as a capture.
constexpr size_t kMinWriteCapture = 20;
// Work noted per array entry a builtin reads or makes (about one slot).
constexpr uint64_t kWorkPerArrayEntry = 32;
// Longest argument text the unresolved-call trace shows whole.
constexpr size_t kTraceArgMax = 60;
// Arguments the unresolved-call trace shows.
constexpr size_t kTraceArgs = 2;

using utils::ascii_lower;

// The names the evaluator answers itself, which the existence tests
// report as functions.
bool is_own_function_name(std::string_view n) {
  // The comparison is exact and the names are lowercase, so callers must lower theirs first. A
  // form newly added to the evaluator must be listed here too, unless the registry has it, or
  // function_exists will deny it.
  static constexpr std::string_view kNames[] = {
      "eval", "sort", "usort", "rsort", "asort", "ksort", "assert", "define", "uasort",
      "uksort", "arsort", "krsort", "defined", "extract", "shuffle", "ob_start", "parse_str",
      "array_map", "array_pop", "array_walk", "user_error", "array_push", "is_callable",
      "array_shift", "array_filter", "array_splice", "preg_replace", "ob_get_clean",
      "ob_end_clean", "ob_end_flush", "class_exists", "func_get_arg", "trigger_error",
      "method_exists", "array_unshift", "func_get_args", "func_num_args", "call_user_func",
      "create_function", "function_exists", "ob_get_contents", "property_exists",
      "get_defined_vars", "set_error_handler", "call_user_func_array", "preg_replace_callback",
      "register_shutdown_function"};
  for (std::string_view k : kNames) {
    if (k == n) return true;
  }
  return false;
}

}  // namespace

// Tests the debug switch before any text is built, so an ordinary run pays nothing for this. The
// line gives the full argument count even though only the first arguments are shown.
void Evaluator::trace_unresolved(std::string_view name, std::span<const PhpValue> args) const {
  if (!vm_debug_enabled()) return;
  std::string items;
  for (size_t i = 0; i < args.size() && i < kTraceArgs; ++i) {
    if (i > 0) items += ", ";
    const std::string text = php_string_to_string(args[i].to_php_string());
    // A 200-byte argument shows its opening part and then "...(200b)", where the number is the
    // size of the whole text.
    if (text.size() > kTraceArgMax) {
      items += utils::debug_quote(std::string(utils::utf8_prefix(text, kTraceArgMax)) + "...(" +
                                  std::to_string(text.size()) + "b)");
    } else {
      items += utils::debug_quote(text);
    }
  }
  const std::string line = "DBG unresolved_fn: " + utils::debug_quote(name) +
                           " args=" + std::to_string(args.size()) + " [" + items + "]\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// Evaluates the callee first, then offers the call to one road after another. Roads that need the
// argument expressions come before eval_args and roads that need values come after it, so moving a
// step across that point changes what it can see.
ValueResult Evaluator::eval_function_call(const Expr& callee_expr, const std::vector<Expr>& arg_exprs) {
  if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
  auto callee = eval_expr(callee_expr);
  if (!callee) return callee;

  std::vector<PhpValue> args;
  args.reserve(arg_exprs.size());
  // Appends to args in source order and stops at the first error. It must run at most once for a
  // call: a second run would double the list and repeat the side effects of the arguments.
  auto eval_args = [&]() -> VmResult<void> {
    for (const Expr& a : arg_exprs) {
      auto v = eval_expr(a);
      if (!v) return std::unexpected(std::move(v.error()));
      args.push_back(std::move(*v));
    }
    return {};
  };

  if (callee->is_closure()) {
    if (auto r = eval_args(); !r) return std::unexpected(std::move(r.error()));
    const value::PhpClosure closure = callee->closure_value();
    return call_closure(closure.params.items(), closure.body.items(), closure.captured, args);
  }

  // The spelling as written is kept for the second table lookup, the safe wrapper and the trace.
  // The other steps go by the lowercase form.
  const std::string name = php_string_to_string(callee->to_php_string());
  const std::string lname = ascii_lower(name);

  // An empty optional means that the call was not taken and the search goes on. A call that was
  // taken but failed is also returned here, with its error inside.
  if (auto r = call_expr_intrinsic(lname, arg_exprs)) return std::move(*r);
  if ((lname == "function_exists" || lname == "is_callable") && arg_exprs.size() == 1) {
    auto v = eval_expr(arg_exprs[0]);
    if (!v) return v;
    const std::string wanted = ascii_lower(php_string_to_string(v->to_php_string()));
    // Declared functions, the registry and the evaluator's own names all count, so "usort" is
    // reported as existing even if the registry lacks it.
    return PhpValue::from_bool(functions.find(wanted) != functions.end() || builtins.has(wanted) ||
                               is_own_function_name(wanted));
  }

  // Has to come before eval_args, since an evaluated argument no longer tells which variable it
  // came from.
  if (auto taken = eval_byref_call(lname, arg_exprs)) return std::move(*taken);

  if (auto r = eval_args(); !r) return std::unexpected(std::move(r.error()));

  if (auto taken = eval_byref_value_call(lname, args)) return std::move(*taken);
  if (auto r = call_value_intrinsic(lname, args)) return std::move(*r);
  if (lname == "create_function" && args.size() >= 2) return eval_create_function(args[0], args[1]);
  // eval_call_user_func reads the callable without checking that it is there, so the test for an
  // empty list is needed.
  if (lname == "call_user_func" && !args.empty()) return eval_call_user_func(args, /*spread=*/false);
  if (lname == "call_user_func_array" && args.size() >= 2) {
    return eval_call_user_func(args, /*spread=*/true);
  }

  // Data is the second argument of all three functions. It is only recorded here, and the call
  // then goes on down the road. Data of 20 bytes is kept, data of 19 bytes is not.
  if ((lname == "fwrite" || lname == "fputs" || lname == "file_put_contents") && args.size() >= 2) {
    const PhpString data = args[1].to_php_string();
    if (data.size() >= kMinWriteCapture) vm.push_eval_result(std::string(data.view()));
  }
  // Comes before the function table, so a declared function called eval would not be reached
  // through this road.
  if (lname == "eval" && !args.empty()) return eval_code_value(args[0], /*trace=*/false);
  if (lname == "array") return list_of_values(args);

  auto fn = functions.find(lname);
  if (fn == functions.end()) fn = functions.find(name);
  if (fn != functions.end()) {
    // A copy of the shared pointer, so that the function outlives its own call whatever happens to
    // the table entry meanwhile.
    const std::shared_ptr<const UserFunction> f = fn->second;
    return call_user_function(f->params, f->body, args);
  }

  // Worked out after the arguments were evaluated, so memory they used is already counted. It
  // stays in force for the builtin and for the safe function.
  const safe_exec::ScopedMaxDecompressSize output_cap(library_output_cap());
  if (auto answer = call_builtin_charged(lname, args)) return std::move(*answer);

  // The safe functions on lossy text arguments. Like the registry's own
  // delegation, nothing runs once the deadline has passed, and a result
  // longer than the run's string cap is not taken.
  if (!builtins::deadline_passed() && safe_exec::convert_to_safe_func(lname)) {
    std::vector<std::string> texts;
    texts.reserve(args.size());
    for (const auto& a : args) texts.push_back(php_string_to_string(a.to_php_string()));
    if (auto v = library_text_value(safe_exec::execute_wrapper(name, texts))) return std::move(*v);
  }

  trace_unresolved(name, args);
  return PhpValue();
}

// Passes no captured map, so the new scope starts with the parameters alone.
ValueResult Evaluator::call_user_function(const std::vector<FuncParam>& params,
                                          const std::vector<Stmt>& body,
                                          std::span<const PhpValue> args) {
  return call_body(params, body, nullptr, args);
}

// The captured values are copied into the new scope, so what the body assigns to them does not
// change the closure's own map.
ValueResult Evaluator::call_closure(const std::vector<FuncParam>& params,
                                    const std::vector<Stmt>& body,
                                    const value::PropertyMap& captured,
                                    std::span<const PhpValue> args) {
  return call_body(params, body, &captured, args);
}

// Runs a body in a scope of its own. Depth, call_args and scopes are shared state of the
// evaluator, and each way out has to undo exactly what was pushed by then, or later calls would
// read the wrong frame.
ValueResult Evaluator::call_body(const std::vector<FuncParam>& params,
                                 const std::vector<Stmt>& body,
                                 const value::PropertyMap* captured,
                                 std::span<const PhpValue> args) {
  if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
  // Raised before the test, so a depth of exactly kMaxCallDepth is still allowed and the next call
  // is refused.
  if (++call_depth > kMaxCallDepth) {
    --call_depth;
    return std::unexpected(VmError::runtime_error("maximum call depth exceeded"));
  }
  // Holds all arguments, also those beyond the declared parameters: a call with 1, 2, 3 to a
  // function with one parameter records all three.
  call_args.emplace_back(args.begin(), args.end());
  Scope scope;
  if (captured != nullptr) {
    for (const auto& [name, v] : *captured) scope.vars.insert_or_assign(name, v);
  }
  // Done before the scope is pushed, so default expressions are evaluated in the caller's scope.
  // On failure there is no scope to pop, only the arguments and the depth.
  if (auto bound = bind_params(scope, params, args); !bound) {
    call_args.pop_back();
    --call_depth;
    return std::unexpected(std::move(bound.error()));
  }
  scopes.push_back(std::move(scope));
  StmtResult r = exec_stmts(body);
  scopes.pop_back();
  call_args.pop_back();
  --call_depth;
  if (!r) return std::unexpected(std::move(r.error()));
  // A return statement decides the result. A body that runs to its end gives the value that
  // exec_stmts produced.
  if (r->flow.kind == ControlFlow::Kind::Return) return std::move(r->flow.value);
  return std::move(r->value);
}

// A parameter without an argument gets its default, or NULL if it has none, and surplus arguments
// are not bound. For ($a, $b = 5) called with 1, the scope holds 1 and 5.
VmResult<void> Evaluator::bind_params(Scope& scope, const std::vector<FuncParam>& params,
                                      std::span<const PhpValue> args) {
  for (size_t i = 0; i < params.size(); ++i) {
    const FuncParam& p = params[i];
    PhpValue v;
    if (i < args.size()) {
      v = args[i];
    } else if (p.default_value) {
      auto d = eval_expr(*p.default_value);
      if (!d) return std::unexpected(std::move(d.error()));
      v = std::move(*d);
    }
    scope.vars.insert_or_assign(p.name, std::move(v));
  }
  return {};
}

// The smaller of the fixed output cap and the memory left. With a limit of 100, 70 charged and a
// cap of 50, the result is 30.
uint64_t Evaluator::library_output_cap() {
  vm.refresh_budget();
  const uint64_t charged = builtins::thread_state().run_bytes_charged;
  // Compared before subtracting because the numbers are unsigned: with more charged than the
  // limit, the difference would wrap round to a huge value instead of 0.
  const uint64_t left = vm.memory_limit > charged ? vm.memory_limit - charged : 0;
  return std::min(vm.library_output_cap, left);
}

// Passes the registry's answer through unchanged and books its cost. An empty answer means the
// registry gave no result, yet the arguments are still noted as work.
std::optional<PhpValue> Evaluator::call_builtin_charged(std::string_view lname,
                                                        std::span<const PhpValue> args) {
  auto answer = builtins.call(lname, args);
  // The work a builtin did is about what it read and what it made: noted so
  // that a run of heavy calls reads the clock by work done, not only every
  // so many ticks (the next tick ends the run once the deadline was seen).
  uint64_t work = 0;
  // Strings count by byte and arrays by their top-level entries. A 1000-byte string argument and
  // an answer of 10 entries make 1000 + 320 = 1320.
  for (const PhpValue& a : args) {
    if (a.is_string()) work += a.string_value().size();
    else if (a.is_array()) work += a.array_value().size() * kWorkPerArrayEntry;
  }
  if (answer && answer->is_string()) {
    vm.charge(answer->string_value().size());
    work += answer->string_value().size();
  } else if (answer && answer->is_array()) {
    work += answer->array_value().size() * kWorkPerArrayEntry;
  }
  (void)builtins::note_work(work);
  return answer;
}

// A text longer than max_string_size is treated as no answer and is not charged; one of exactly
// that size is taken.
std::optional<PhpValue> Evaluator::library_text_value(std::optional<std::string> text) {
  if (!text || text->size() > vm.max_string_size) return std::nullopt;
  vm.charge(text->size());
  return PhpValue::from_string(PhpString(std::move(*text)));
}

// Keys are the positions from 0 on, and no arguments give an empty array.
PhpValue Evaluator::list_of_values(std::span<const PhpValue> args) {
  PhpArray list;
  value::ArrayMap& map = list.as_mut_map();
  map.reserve(args.size());
  for (size_t i = 0; i < args.size(); ++i) map.insert(PhpArrayKey(static_cast<int64_t>(i)), args[i]);
  return PhpValue::from_array(std::move(list));
}

}  // namespace tarnwick::php_vm::evaluator
