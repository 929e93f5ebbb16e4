// The call road's own rows for functions whose answers live in the
// evaluator or the instance: existence tests, scope and call introspection,
// constants, output buffers, error and shutdown handlers, and eval and
// assert reached by a computed name. Rows that need the argument
// expressions (sorts on a variable, array_walk, the existence tests) come
// before the arguments are evaluated; the rest take the values.
#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/php_vm.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

// The path the emulated request runs as; handlers receive it as the file.
constexpr std::string_view kScriptPath = "/tmp/file.php";
// Level trigger_error reports without one (E_USER_ERROR).
constexpr int64_t kDefaultErrorLevel = 256;

using utils::ascii_lower;

PhpValue string_value(std::string bytes) { return PhpValue::from_string(PhpString(std::move(bytes))); }

}  // namespace

// An empty optional means no row took the call, which includes a known name given too few
// arguments. A failed evaluation is different: it comes back as a filled optional holding the
// error. Names are compared exactly, so `lname` must already be lower case.
std::optional<ValueResult> Evaluator::call_expr_intrinsic(std::string_view lname,
                                                          const std::vector<Expr>& args) {
  const size_t n = args.size();
  if (n >= 1 && (lname == "sort" || lname == "rsort" || lname == "shuffle")) {
    return eval_sort_byref(lname, args);
  }
  if (n >= 1 && (lname == "asort" || lname == "arsort" || lname == "ksort" || lname == "krsort")) {
    return eval_assoc_sort_byref(lname, args);
  }
  if (n >= 2 && lname == "array_walk") return eval_array_walk_byref(args);

  if (n >= 1 && lname == "class_exists") {
    auto v = eval_expr(args[0]);
    if (!v) return v;
    // The name is lowercased before the lookup, so "Foo" and "FOO" both look for the key "foo".
    return PhpValue::from_bool(classes.contains(ascii_lower(value_text(*v))));
  }
  if (n >= 2 && lname == "method_exists") {
    auto target = eval_expr(args[0]);
    if (!target) return target;
    auto method = eval_expr(args[1]);
    if (!method) return method;
    // An object answers for its own class; any other value is read as a class name. Both arguments
    // have been evaluated by now, so their side effects happen even when the class is unknown.
    const std::string class_name = target->is_object() ? target->object_value().class_name : value_text(*target);
    const ClassRef cls = find_class(class_name);
    return PhpValue::from_bool(cls && find_method_in_chain(cls, value_text(*method)).has_value());
  }
  if (n >= 2 && lname == "property_exists") {
    auto target = eval_expr(args[0]);
    if (!target) return target;
    auto property = eval_expr(args[1]);
    if (!property) return property;
    const std::string name = value_text(*property);
    // For an object the instance's own property map decides, not the class declaration. For a
    // class name, only the list declared on that class is searched below, without walking to a
    // parent.
    if (target->is_object()) return PhpValue::from_bool(target->object_value().properties.contains(name));
    const ClassRef cls = find_class(value_text(*target));
    if (!cls) return PhpValue::from_bool(false);
    for (const auto& p : cls->properties) {
      if (p.name == name) return PhpValue::from_bool(true);
    }
    return PhpValue::from_bool(false);
  }

  if (lname == "get_defined_vars") {
    PhpArray vars;
    value::ArrayMap& map = vars.as_mut_map();
    for (const auto& [name, v] : scopes.back().vars) map.insert(PhpArrayKey(PhpString(name)), v);
    return PhpValue::from_array(std::move(vars));
  }
  if (lname == "func_get_args") {
    // The last entry of `call_args` belongs to the innermost running call. An empty stack means
    // there is no such call, and the answer is an empty array.
    if (call_args.empty()) return PhpValue::from_array(PhpArray());
    return list_of_values(call_args.back());
  }
  if (lname == "func_num_args") {
    return PhpValue::from_int(call_args.empty() ? 0 : static_cast<int64_t>(call_args.back().size()));
  }
  if (lname == "func_get_arg") {
    int64_t index = 0;
    if (n >= 1) {
      auto v = eval_expr(args[0]);
      if (!v) return v;
      index = v->to_int();
    }
    // With two arguments passed, indexes 0 and 1 are valid and 2 answers false. When no index is
    // written it stays 0, which picks the first argument.
    if (call_args.empty() || index < 0 || static_cast<uint64_t>(index) >= call_args.back().size()) {
      return PhpValue::from_bool(false);
    }
    return call_args.back()[static_cast<size_t>(index)];
  }
  return std::nullopt;
}

std::optional<ValueResult> Evaluator::call_value_intrinsic(std::string_view lname,
                                                           std::span<const PhpValue> args) {
  const size_t n = args.size();
  if (n >= 2 && (lname == "usort" || lname == "uasort" || lname == "uksort")) return eval_usort(args);
  if (n >= 2 && lname == "array_map") return eval_array_map(args);
  if (lname == "array_filter") return eval_array_filter(args);
  if (n >= 3 && lname == "preg_replace") return eval_preg_replace(args);
  if (n >= 3 && lname == "preg_replace_callback") return eval_preg_replace_callback(args);

  if (n >= 2 && lname == "define") {
    // A repeated define replaces the earlier value and still answers true. Static member access
    // falls back to this same map under "Class::NAME", so a constant defined with such a name can
    // be found there too.
    constants.insert_or_assign(value_text(args[0]), args[1]);
    return PhpValue::from_bool(true);
  }
  if (n >= 1 && lname == "defined") return PhpValue::from_bool(constants.contains(value_text(args[0])));
  if (n >= 1 && lname == "compact") return eval_compact(args);
  if (n >= 1 && lname == "assert") {
    // Only a string is run as code, and the answer is then the result of that code.
    if (!args[0].is_string()) return PhpValue::from_bool(true);
    return eval_code_value(args[0], /*trace=*/false);
  }

  if (lname == "ob_start") {
    vm.output_buffers.emplace_back();
    return PhpValue::from_bool(true);
  }
  if (lname == "ob_get_contents") {
    if (vm.output_buffers.empty()) return PhpValue::from_string(PhpString());
    // This copies the top buffer, which stays open and keeps its contents.
    return string_value(vm.output_buffers.back());
  }
  if (lname == "ob_get_clean" || lname == "ob_end_clean" || lname == "ob_end_flush") {
    std::string top;
    // With no buffer open, `top` stays empty, so ob_get_clean answers an empty string.
    if (!vm.output_buffers.empty()) {
      top = std::move(vm.output_buffers.back());
      vm.output_buffers.pop_back();
    }
    if (lname == "ob_get_clean") return string_value(std::move(top));
    // The buffer was popped first, so write_output finds the enclosing level on top and not the
    // one being ended.
    if (lname == "ob_end_flush") vm.write_output(top);
    return PhpValue::from_bool(true);
  }

  if (n >= 1 && lname == "set_error_handler") {
    error_handler = value_text(args[0]);
    return PhpValue();
  }
  if (n >= 1 && (lname == "trigger_error" || lname == "user_error")) {
    if (!error_handler) return PhpValue::from_bool(true);
    // The handler receives level, message, file and line: trigger_error("x") passes 256, "x", the
    // script path and 0. What the handler returns becomes the answer.
    const PhpValue handler_args[4] = {n >= 2 ? args[1] : PhpValue::from_int(kDefaultErrorLevel), args[0],
                                      PhpValue::from_bytes(kScriptPath), PhpValue::from_int(0)};
    return call_function_by_name(ascii_lower(*error_handler), handler_args);
  }
  if (n >= 1 && lname == "register_shutdown_function") {
    // The row requires one argument, so `begin() + 1` stays in range. The values are copied
    // because the span is only borrowed for this call: ("f", 1, 2) stores "f" with 1 and 2.
    shutdown_functions.emplace_back(value_text(args[0]), std::vector<PhpValue>(args.begin() + 1, args.end()));
    return PhpValue();
  }
  return std::nullopt;
}

PhpValue Evaluator::eval_compact(std::span<const PhpValue> args) {
  PhpArray out;
  value::ArrayMap& map = out.as_mut_map();
  auto take = [&](const std::string& name) {
    PhpValue v = get_var(name);
    // An unset variable and one holding null are both left out: with $a = 1 and $b null,
    // compact("a", "b") yields only "a" => 1.
    if (!v.is_null()) map.insert(PhpArrayKey(PhpString(name)), std::move(v));
  };
  for (const PhpValue& a : args) {
    if (a.is_string()) {
      take(value_text(a));
    } else if (a.is_array()) {
      // Arrays are opened one level deep; each item is read as a variable name through its text
      // form.
      for (const auto item : a.array_value().map()) take(value_text(item.value));
    }
  }
  return PhpValue::from_array(std::move(out));
}

}  // namespace tarnwick::php_vm::evaluator
