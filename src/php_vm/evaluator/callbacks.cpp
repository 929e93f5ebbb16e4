// array_map, array_filter and array_walk with their callbacks. Obfuscators
// hide their decoding step behind these, and array_walk decodes an array in
// place: a declared function or closure run by it writes its first
// parameter's final value back into the element, whether or not the
// parameter is declared by reference, and the walked array is stored back
// into the variable the first argument names.
#include <algorithm>

#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/php_vm.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using utils::ascii_lower;

// Callbacks given by name are lowered before the loops start, because the function table is
// searched with lowercase names.
std::string lower_text_of(const PhpValue& v) { return ascii_lower(value_text(v)); }

// Elements 0 and 1 of a (target, method) callable, or null.
std::optional<std::pair<PhpValue, std::string>> array_callable(const PhpValue& cb) {
  if (!cb.is_array()) return std::nullopt;
  const value::ArrayMap& map = cb.array_value().map();
  const PhpValue* target = map.get(PhpArrayKey(int64_t{0}));
  const PhpValue* method = map.get(PhpArrayKey(int64_t{1}));
  if (target == nullptr || method == nullptr) return std::nullopt;
  // Both parts are copied out, so the pair stays valid even if the callback changes the array that
  // held it.
  return std::pair{*target, value_text(*method)};
}

// PHP truthiness as array_filter keeps elements.
bool kept(const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::Null: return false;
    case PhpValue::Kind::Bool: return v.bool_value();
    case PhpValue::Kind::Int: return v.int_value() != 0;
    case PhpValue::Kind::Float: return v.float_value() < 0 || v.float_value() > 0;
    case PhpValue::Kind::String: {
      const std::string_view s = v.string_value().view();
      // Only the empty string and the exact text "0" are dropped. "0.0", "00" and a single space
      // are kept.
      return !(s.empty() || s == "0");
    }
    case PhpValue::Kind::Array: return !v.array_value().empty();
    // Kinds not listed above count as true.
    default: return true;
  }
}

// The error itself knows whether it ends the run. run_walk_body asks this to decide between
// passing an error on and dropping it.
bool ends_walk(const VmError& e) { return e.ends_run(); }

// Lets a plain variable, or the text of a variable variable, with either spelling be treated like
// the dedicated Globals node.
bool names_globals(std::string_view n) { return n == "GLOBALS" || n == "_GLOBALS"; }

// Stores the walked array where the walk's first argument points: a
// variable, a variable variable, an element of a variable's array, or a
// global named through $GLOBALS. Other forms store nothing.
VmResult<void> store_walked(Evaluator& ev, const Expr& target, PhpValue walked) {
  namespace ex = ast::expr;
  if (const auto* v = std::get_if<ex::Variable>(&target.node)) {
    ev.set_var(v->name, std::move(walked));
    return {};
  }
  if (const auto* vv = std::get_if<ex::VariableVariable>(&target.node)) {
    // If the name cannot be evaluated, only the store is lost and the walk still succeeds.
    auto name = ev.eval_expr(*vv->name);
    if (name) ev.set_var(value_text(*name), std::move(walked));
    return {};
  }
  const auto* access = std::get_if<ex::ArrayAccess>(&target.node);
  if (access == nullptr) return {};
  const Expr& base = *access->array;
  // Three forms lead to the global scope: the Globals node, a variable with one of the two names,
  // and a variable variable whose text is one of them, as in ${"GLOBALS"}["x"].
  bool via_globals = std::holds_alternative<ex::Globals>(base.node);
  const auto* base_var = std::get_if<ex::Variable>(&base.node);
  if (base_var != nullptr && names_globals(base_var->name)) via_globals = true;
  if (const auto* base_vv = std::get_if<ex::VariableVariable>(&base.node)) {
    auto name = ev.eval_expr(*base_vv->name);
    if (!name) return std::unexpected(std::move(name.error()));
    // A variable variable that names an ordinary variable is one of the forms that store nothing.
    if (!names_globals(value_text(*name))) return {};
    via_globals = true;
  }
  // A nested base such as $a["x"]["y"] ends here, because its base is itself an array access. The
  // index is not evaluated in that case.
  if (!via_globals && base_var == nullptr) return {};
  auto index = ev.eval_expr(*access->index);
  if (!index) return std::unexpected(std::move(index.error()));
  if (via_globals) {
    // The first scope is the global one, so the store lands there however many function scopes lie
    // on top.
    ev.scopes.front().vars.insert_or_assign(value_text(*index), std::move(walked));
    return {};
  }
  // The holder is a local copy: it takes the new element and is then set back under the same name.
  // Without that last step the change would be lost. A variable that holds no array is left as it
  // is.
  PhpValue holder = ev.get_var(base_var->name);
  if (!holder.is_array()) return {};
  // An integer index stays an integer key, so $a[2] is stored under 2. Other kinds go through
  // their PHP string form first.
  const PhpArrayKey key = index->is_int() ? PhpArrayKey(index->int_value()) : PhpArrayKey(index->to_php_string());
  holder.array_mut().as_mut_map().insert(key, std::move(walked));
  ev.set_var(base_var->name, std::move(holder));
  return {};
}

}  // namespace

// With one array, the result keeps that array's keys. Otherwise the arrays are read by position
// and the results are numbered from 0; with the callback alone, this gives an empty array. An
// error from a callback ends the map and no partial result is returned. args[0] is read unchecked,
// so the caller must pass at least the callback.
ValueResult Evaluator::eval_array_map(std::span<const PhpValue> args) {
  const PhpValue& callback = args[0];
  if (args.size() == 2) {
    if (callback.is_null()) return args[1];
    if (!args[1].is_array()) return PhpValue();
    const auto pair = array_callable(callback);
    // The name stays empty for a closure or a pair, since the choice in the loop tests those two
    // first and never reaches the name.
    const std::string name = callback.is_closure() || pair ? std::string() : lower_text_of(callback);
    PhpArray out;
    value::ArrayMap& map = out.as_mut_map();
    map.reserve(args[1].array_value().size());
    for (const auto item : args[1].array_value().map()) {
      // A tick for each element lets the run's limits stop a long map even when the callback is a
      // builtin that takes no tick of its own.
      if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
      const std::span<const PhpValue> one(&item.value, 1);
      ValueResult r = callback.is_closure()
                          ? call_closure(callback.closure_value().params.items(),
                                         callback.closure_value().body.items(),
                                         callback.closure_value().captured, one)
                      : pair ? call_array_callback(pair->first, pair->second, one)
                             : call_function_by_name(name, one);
      if (!r) return r;
      // The source key is used again, so ["a" => 1] becomes ["a" => f(1)].
      map.insert(item.key, std::move(*r));
    }
    return PhpValue::from_array(std::move(out));
  }

  std::vector<std::vector<PhpValue>> lists;
  lists.reserve(args.size() - 1);
  size_t longest = 0;
  for (const PhpValue& a : args.subspan(1)) {
    std::vector<PhpValue>& list = lists.emplace_back();
    // An argument that is not an array still takes its slot, as an empty list, so the callback's
    // other arguments keep their positions.
    if (a.is_array()) {
      for (const auto item : a.array_value().map()) list.push_back(item.value);
    }
    longest = std::max(longest, list.size());
  }
  const std::string name = callback.is_null() ? std::string() : lower_text_of(callback);
  PhpArray out;
  value::ArrayMap& map = out.as_mut_map();
  // One buffer serves all rows. Each slot is overwritten before use, so nothing is carried over
  // from the row before.
  std::vector<PhpValue> gathered(lists.size());
  for (size_t i = 0; i < longest; ++i) {
    if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
    // Shorter lists are filled up with NULL. For [1, 2, 3] and ["a"] there are three rows: 1 and
    // "a", 2 and NULL, 3 and NULL.
    for (size_t l = 0; l < lists.size(); ++l) gathered[l] = i < lists[l].size() ? lists[l][i] : PhpValue();
    PhpValue v;
    // Without a callback the rows themselves are the result: [1, 2] and [3, 4] give [[1, 3], [2,
    // 4]].
    if (callback.is_null()) {
      PhpArray zipped;
      for (size_t l = 0; l < gathered.size(); ++l) {
        zipped.as_mut_map().insert(PhpArrayKey(static_cast<int64_t>(l)), gathered[l]);
      }
      v = PhpValue::from_array(std::move(zipped));
    } else {
      auto r = call_function_by_name(name, gathered);
      if (!r) return r;
      v = std::move(*r);
    }
    map.insert(PhpArrayKey(static_cast<int64_t>(i)), std::move(v));
  }
  return PhpValue::from_array(std::move(out));
}

// The test is the element's own truthiness, or that of the callback's result if there is a
// callback. A kept element has its old key and value, so [0, 5, 0, 7] without a callback gives [1
// => 5, 3 => 7]. NULL is returned when the first argument is missing or not an array.
ValueResult Evaluator::eval_array_filter(std::span<const PhpValue> args) {
  if (args.empty() || !args[0].is_array()) return PhpValue();
  const PhpArray& in = args[0].array_value();
  PhpArray out;
  value::ArrayMap& map = out.as_mut_map();
  if (args.size() == 1) {
    for (const auto item : in.map()) {
      if (kept(item.value)) map.insert(item.key, item.value);
    }
    return PhpValue::from_array(std::move(out));
  }
  const PhpValue& callback = args[1];
  const std::string name = callback.is_closure() ? std::string() : lower_text_of(callback);
  for (const auto item : in.map()) {
    if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
    const std::span<const PhpValue> one(&item.value, 1);
    ValueResult r = callback.is_closure()
                        ? call_closure(callback.closure_value().params.items(),
                                       callback.closure_value().body.items(),
                                       callback.closure_value().captured, one)
                        : call_function_by_name(name, one);
    if (!r) return r;
    if (kept(*r)) map.insert(item.key, item.value);
  }
  return PhpValue::from_array(std::move(out));
}

// Runs a declared function's or a closure's body for one element of a walk
// and gives the first parameter's value afterwards (the element's new
// value; `value` itself when there are no parameters). Only the limit
// errors end the walk; other failures of the body are dropped.
static VmResult<PhpValue> run_walk_body(Evaluator& ev, const std::vector<FuncParam>& params,
                                        const std::vector<Stmt>& body, const value::PropertyMap* captured,
                                        std::span<const PhpValue> args) {
  // The counter is taken back when the call is refused, so it stays balanced. This error is
  // returned directly and therefore ends the walk.
  if (++ev.call_depth > Evaluator::kMaxCallDepth) {
    --ev.call_depth;
    return std::unexpected(VmError::runtime_error("maximum call depth exceeded"));
  }
  ev.call_args.emplace_back(args.begin(), args.end());
  Scope scope;
  if (captured != nullptr) {
    // Captured values go in before the parameters, so a parameter of the same name replaces them.
    for (const auto& [name, v] : *captured) scope.vars.insert_or_assign(name, v);
  }
  for (size_t i = 0; i < params.size(); ++i) {
    PhpValue v;
    if (i < args.size()) {
      v = args[i];
    } else if (captured == nullptr && params[i].default_value) {
      // The new scope is not pushed yet, so the default is evaluated in the caller's scope. If it
      // fails, the parameter stays NULL and the walk goes on.
      if (auto d = ev.eval_expr(*params[i].default_value)) v = std::move(*d);
    }
    scope.vars.insert_or_assign(params[i].name, std::move(v));
  }
  ev.scopes.push_back(std::move(scope));
  StmtResult r = ev.exec_stmts(body);
  // Must be read before the scope is popped, while the name still means the body's own variable.
  // This is why the body is not run through call_body, which gives back only the call's result. A
  // body of $v = strrev($v) turns "ab" into "ba" without any return.
  PhpValue result = params.empty() ? args[0] : ev.get_var(params[0].name);
  // These three steps undo the setup before the outcome is looked at, so scopes, arguments and
  // depth stay in step after a failed body too.
  ev.scopes.pop_back();
  ev.call_args.pop_back();
  --ev.call_depth;
  if (!r && ends_walk(r.error())) return std::unexpected(std::move(r.error()));
  return result;
}

// Takes expressions, not values, because store_walked must see where the array came from. At least
// two are required, as args[1] is read unchecked. A subject that is not an array answers true
// before the callback is even evaluated.
ValueResult Evaluator::eval_array_walk_byref(const std::vector<Expr>& args) {
  auto subject = eval_expr(args[0]);
  if (!subject) return subject;
  if (!subject->is_array()) return PhpValue::from_bool(true);
  auto callback_result = eval_expr(args[1]);
  if (!callback_result) return callback_result;
  const PhpValue callback = std::move(*callback_result);
  std::optional<PhpValue> extra;
  if (args.size() >= 3) {
    auto e = eval_expr(args[2]);
    if (!e) return e;
    extra = std::move(*e);
  }

  // The walk runs over its own copy, so a callback that changes the variable cannot disturb the
  // loop. Storing the copy at the end replaces such a change.
  std::vector<std::pair<PhpArrayKey, PhpValue>> entries;
  entries.reserve(subject->array_value().size());
  for (const auto item : subject->array_value().map()) entries.emplace_back(item.key, item.value);

  std::shared_ptr<const UserFunction> declared;
  std::string name;
  if (callback.is_null() || callback.is_string()) {
    name = lower_text_of(callback);
    // Found once, before the loop. The shared pointer keeps the body alive for the whole walk even
    // if the callback changes the function table.
    if (auto fn = functions.find(name); fn != functions.end()) declared = fn->second;
  }
  const auto pair = array_callable(callback);
  // A callback of another kind leaves the array untouched and answers true.
  if (!callback.is_null() && !callback.is_string() && !callback.is_closure() && !pair) {
    return PhpValue::from_bool(true);
  }

  for (auto& [key, value] : entries) {
    if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
    // The third slot is filled either way, but the span below covers it only when an extra
    // argument was given. The callback thus gets value and key, or value, key and extra.
    PhpValue call[3] = {value, value::key_to_value(key), extra ? *extra : PhpValue()};
    const std::span<const PhpValue> call_span(call, extra ? 3 : 2);
    if (callback.is_closure() || declared) {
      const value::PhpClosure* closure = callback.is_closure() ? &callback.closure_value() : nullptr;
      auto r = closure ? run_walk_body(*this, closure->params.items(), closure->body.items(),
                                       &closure->captured, call_span)
                       : run_walk_body(*this, declared->params, declared->body, nullptr, call_span);
      if (!r) return std::unexpected(std::move(r.error()));
      // Only this branch changes the element. In the two branches below, the result of the call is
      // dropped and the old value stays.
      value = std::move(*r);
    } else if (pair) {
      auto r = call_array_callback(pair->first, pair->second, call_span.first(2));
      if (!r) return r;
    } else {
      auto r = call_function_by_name(name, call_span);
      if (!r) return r;
    }
  }

  // The entries still have their keys and order, so only values can differ from the subject. An
  // error in the loop returns before this point, and then nothing is stored.
  PhpValue walked = PhpValue::from_array(PhpArray::from_pairs(std::move(entries)));
  if (auto stored = store_walked(*this, args[0], std::move(walked)); !stored) {
    return std::unexpected(std::move(stored.error()));
  }
  return PhpValue::from_bool(true);
}

}  // namespace tarnwick::php_vm::evaluator
