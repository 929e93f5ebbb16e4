// Calls whose function is computed at run time: by name with evaluated
// arguments (callbacks, handlers, shutdown functions), call_user_func and
// call_user_func_array with their callable forms, and (target, method)
// pairs.
//
// A call by name has no argument expressions, so nothing here passes a
// variable by reference; its order differs from the direct call road in
// that the user functions come before array, compact and extract. A name
// that nothing resolves yields NULL without a trace line.
#include <algorithm>

#include "deobfuscator/helpers/decompress.hpp"
#include "deobfuscator/helpers/safe_exec.hpp"
#include "php_vm/builtins/state.hpp"
#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/evaluator/method_frame.hpp"
#include "php_vm/php_vm.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

namespace safe_exec = deobfuscator::helpers::safe_exec;

using utils::ascii_lower;

// Of the errors a handler can end with, only the two budget errors stop the handlers after it. A
// handler that fails for another reason leaves the rest to run.
bool ends_shutdown(const VmError& e) {
  return e.kind() == VmErrorKind::InstructionLimit || e.kind() == VmErrorKind::Timeout;
}

}  // namespace

// Asks the registry first. If it gives no answer, the arguments are turned into strings and the
// name goes to its safe wrapper when convert_to_safe_func knows it, or else to execute_via_vm. An
// empty optional means that no road gave a usable result, and call_function_by_name turns that
// into NULL.
std::optional<PhpValue> Evaluator::call_library_by_name(std::string_view lname,
                                                        std::span<const PhpValue> args) {
  // Declared before the first call so that one cap holds for the builtin and for both text roads,
  // until this method returns.
  const safe_exec::ScopedMaxDecompressSize output_cap(library_output_cap());
  if (auto answer = call_builtin_charged(lname, args)) return answer;
  std::vector<std::string> texts;
  texts.reserve(args.size());
  for (const auto& a : args) texts.push_back(value_text(a));
  std::optional<std::string> text;
  if (const auto safe = safe_exec::convert_to_safe_func(lname)) {
    text = safe_exec::execute_wrapper_core(*safe, texts);
  } else {
    text = builtins::execute_via_vm(lname, texts);
  }
  return library_text_value(std::move(text));
}

// The argument counts are part of each test: a call with too few arguments is not refused but
// falls on to the later steps. preg_replace with two arguments, for example, goes on to the
// function table and then to the library.
ValueResult Evaluator::call_function_by_name(std::string_view name, std::span<const PhpValue> args) {
  const std::string lname = ascii_lower(name);
  const size_t n = args.size();

  if (n >= 1 && lname == "eval") return eval_code_value(args[0], /*trace=*/false);
  if (n >= 1 && lname == "assert") {
    // A string assertion is run as code. A value of another kind answers true without being looked
    // at.
    if (args[0].is_string()) return eval_code_value(args[0], /*trace=*/false);
    return PhpValue::from_bool(true);
  }
  if (n >= 3 && lname == "preg_replace") return eval_preg_replace(args);
  if (n >= 2 && lname == "create_function") return eval_create_function(args[0], args[1]);

  auto fn = functions.find(lname);
  if (fn == functions.end()) fn = functions.find(name);
  if (fn != functions.end()) {
    // Holding the shared pointer keeps the parameters and the body alive during the call, even if
    // the body changes the function table.
    const std::shared_ptr<const UserFunction> f = fn->second;
    return call_user_function(f->params, f->body, args);
  }

  if (lname == "array") return list_of_values(args);
  if (n >= 1 && lname == "register_shutdown_function") {
    // Nothing runs yet. The name is stored as text with copies of the other arguments, so ("f", 1,
    // 2) queues "f" with the list 1, 2 for run_shutdown_functions.
    shutdown_functions.emplace_back(value_text(args[0]),
                                    std::vector<PhpValue>(args.begin() + 1, args.end()));
    return PhpValue();
  }
  if (n >= 1 && lname == "compact") return eval_compact(args);
  if (n >= 1 && lname == "extract") return eval_extract(args);

  if (auto answer = call_library_by_name(lname, args)) return std::move(*answer);
  return PhpValue();
}

// A string target is taken as a class name and an object gives its class. With a target of another
// kind, the target is ignored and the method is called as a plain function.
ValueResult Evaluator::call_array_callback(const PhpValue& target, std::string_view method,
                                           std::span<const PhpValue> args) {
  if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
  if (target.is_string()) {
    const std::string class_name = value_text(target);
    if (const ClassRef cls = find_class(class_name)) {
      if (const auto found = find_method_in_chain(cls, method)) {
        // The frame must be a named local, since it has to last until the call returns. It is told
        // not to take depth because call_body counts this call.
        MethodFrame frame(*this, cls->name, /*takes_depth=*/false);
        return call_user_function(found->method->params, found->method->body, args);
      }
    }
    // Reached when the class or the method is not found. "Foo" and "bar" become the single name
    // "foo::bar", which is then looked up like any function name.
    std::string joined = ascii_lower(class_name);
    joined += "::";
    joined += method;
    return call_function_by_name(joined, args);
  }
  if (target.is_object()) {
    const ClassRef cls = find_class(target.object_value().class_name);
    // An object whose class or method is not found yields NULL; no joined name is tried, unlike
    // for a class given as a string.
    if (!cls) return PhpValue();
    const auto found = find_method_in_chain(cls, method);
    if (!found) return PhpValue();
    PhpValue receiver = target;
    MethodFrame frame(*this, cls->name, std::move(receiver), /*takes_depth=*/false);
    return call_user_function(found->method->params, found->method->body, args);
  }
  return call_function_by_name(ascii_lower(method), args);
}

// Reads args[0] unchecked, so the caller must pass at least the callable. With spread set, a
// missing or non-array args[1] leaves the argument list empty.
ValueResult Evaluator::eval_call_user_func(std::span<const PhpValue> args, bool spread) {
  const PhpValue& callable = args[0];
  std::vector<PhpValue> list;
  if (!spread) {
    list.assign(args.begin() + 1, args.end());
  } else if (args.size() >= 2 && args[1].is_array()) {
    list.reserve(args[1].array_value().size());
    // Keys are dropped and map order decides the position: ["a" => 1, 5 => 2] passes 1 first and 2
    // second.
    for (const auto item : args[1].array_value().map()) list.push_back(item.value);
  }
  if (callable.is_closure()) {
    const value::PhpClosure& c = callable.closure_value();
    return call_closure(c.params.items(), c.body.items(), c.captured, list);
  }
  if (callable.is_array()) {
    const value::ArrayMap& map = callable.array_value().map();
    const PhpValue* target = map.get(PhpArrayKey(int64_t{0}));
    const PhpValue* method = map.get(PhpArrayKey(int64_t{1}));
    // An array without both keys 0 and 1 is not a pair. It falls through and its text form is used
    // as a function name.
    if (target != nullptr && method != nullptr) {
      // Copies: the call may change whatever holds the callable.
      const PhpValue target_copy = *target;
      const std::string method_name = value_text(*method);
      return call_array_callback(target_copy, method_name, list);
    }
  }
  return call_function_by_name(ascii_lower(value_text(callable)), list);
}

void Evaluator::run_shutdown_functions() {
  std::vector<std::pair<std::string, std::vector<PhpValue>>> pending;
  // The queue is emptied before the first handler runs. A handler that registers another one then
  // appends to the new list, not to the one being looped over, and that addition is not run by
  // this pass.
  pending.swap(shutdown_functions);
  for (const auto& [name, args] : pending) {
    auto r = call_function_by_name(ascii_lower(name), args);
    if (!r && ends_shutdown(r.error())) break;
  }
}

}  // namespace tarnwick::php_vm::evaluator
