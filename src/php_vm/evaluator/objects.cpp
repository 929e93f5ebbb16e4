// The expressions on objects and classes: new, method calls (with the
// exception accessors, dynamic method names and __call), property reads,
// static method calls, static members, $this and instanceof.
//
// Nothing here fails for a class, method or property that does not exist:
// such an expression yields NULL once its arguments have been evaluated.
// New, method calls and static calls count one tick of their own besides
// the tick of the node itself.
#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/evaluator/method_frame.hpp"
#include "php_vm/php_vm.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

// The answers of the exception accessors, read from the receiver's
// properties whatever its class; none for any other method name.
std::optional<PhpValue> exception_accessor(const value::PhpObject& o, std::string_view method) {
  const auto message = [&]() -> const PhpValue* {
    const auto it = o.properties.find("message");
    return it != o.properties.end() ? &it->second : nullptr;
  };
  if (utils::ascii_iequals(method, "getcode")) {
    const auto it = o.properties.find("code");
    return it != o.properties.end() ? it->second : PhpValue::from_int(0);
  }
  if (utils::ascii_iequals(method, "getmessage")) {
    const PhpValue* m = message();
    return m != nullptr ? *m : PhpValue::from_string(PhpString::empty());
  }
  if (utils::ascii_iequals(method, "__tostring") ||
      utils::ascii_iequals(method, "gettraceasstring") ||
      utils::ascii_iequals(method, "gettracestring")) {
    const PhpValue* m = message();
    return PhpValue::from_string(m != nullptr ? m->to_php_string() : PhpString::empty());
  }
  return std::nullopt;
}

PhpValue property_of(const PhpValue& object, std::string_view name) {
  if (!object.is_object()) return PhpValue();
  const auto& props = object.object_value().properties;
  const auto it = props.find(std::string(name));
  return it != props.end() ? it->second : PhpValue();
}

}  // namespace

std::string Evaluator::resolve_class_name(std::string_view written, bool with_parent) const {
  if (utils::ascii_iequals(written, "self") || utils::ascii_iequals(written, "static")) {
    return current_class ? *current_class : std::string(written);
  }
  if (with_parent && utils::ascii_iequals(written, "parent")) {
    const ClassRef cls = find_class(current_class ? std::string_view(*current_class) : std::string_view());
    if (cls && cls->parent) return *cls->parent;
  }
  return std::string(written);
}

ValueResult Evaluator::eval_new(const ast::expr::New& n) {
  if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
  const ClassRef cls = find_class(resolve_class_name(n.class_name, false));
  std::vector<PhpValue> args;
  args.reserve(n.args.size());
  for (const Expr& a : n.args) {
    auto v = eval_expr(a);
    if (!v) return v;
    args.push_back(std::move(*v));
  }
  if (!cls) return PhpValue();
  value::PhpObject object;
  object.class_name = cls->name;
  if (auto r = init_class_properties(cls, object.properties); !r) {
    return std::unexpected(std::move(r.error()));
  }
  return call_constructor(PhpValue::from_object(std::move(object)), cls, args);
}

ValueResult Evaluator::eval_method_call(const ast::expr::MethodCall& m) {
  if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
  PhpValue receiver;
  if (m.object->is<ast::expr::This>()) {
    if (!this_stack.empty()) receiver = this_stack.back();
  } else {
    auto r = eval_expr(*m.object);
    if (!r) return r;
    receiver = std::move(*r);
  }
  std::vector<PhpValue> args;
  args.reserve(m.args.size());
  for (const Expr& a : m.args) {
    auto v = eval_expr(a);
    if (!v) return v;
    args.push_back(std::move(*v));
  }
  if (!receiver.is_object()) return PhpValue();
  if (auto answer = exception_accessor(receiver.object_value(), m.method)) return std::move(*answer);

  const ClassRef cls = find_class(receiver.object_value().class_name);
  if (!cls) return PhpValue();
  if (auto found = find_method_in_chain(cls, m.method)) {
    return call_method_on_object(std::move(receiver), cls, *found->method, args);
  }
  // A method name that is also a variable's name: the variable's value
  // names the method.
  const std::string dynamic = php_string_to_string(get_var(m.method).to_php_string());
  if (!dynamic.empty()) {
    if (auto found = find_method_in_chain(cls, dynamic)) {
      return call_method_on_object(std::move(receiver), cls, *found->method, args);
    }
  }
  if (auto found = find_method_in_chain(cls, "__call")) {
    PhpArray list;
    for (size_t i = 0; i < args.size(); ++i) {
      list.as_mut_map().insert(PhpArrayKey(static_cast<int64_t>(i)), std::move(args[i]));
    }
    const PhpValue call_args[] = {
        PhpValue::from_bytes(dynamic.empty() ? std::string_view(m.method) : std::string_view(dynamic)),
        PhpValue::from_array(std::move(list))};
    return call_method_on_object(std::move(receiver), cls, *found->method, call_args);
  }
  return PhpValue();
}

ValueResult Evaluator::eval_property_access(const ast::expr::PropertyAccess& p) {
  if (p.object->is<ast::expr::This>()) {
    return this_stack.empty() ? PhpValue() : property_of(this_stack.back(), p.property);
  }
  auto object = eval_expr(*p.object);
  if (!object) return object;
  if (!object->is_object()) return PhpValue();
  const auto& props = object->object_value().properties;
  if (const auto it = props.find(p.property); it != props.end()) return it->second;
  // A property name that is also a variable's name: the variable's value
  // names the property.
  const std::string dynamic = php_string_to_string(get_var(p.property).to_php_string());
  if (dynamic.empty()) return PhpValue();
  return property_of(*object, dynamic);
}

ValueResult Evaluator::eval_static_method_call(const ast::expr::StaticMethodCall& c) {
  if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
  const ClassRef cls = find_class(resolve_class_name(c.class_name, true));
  std::vector<PhpValue> args;
  args.reserve(c.args.size());
  for (const Expr& a : c.args) {
    auto v = eval_expr(a);
    if (!v) return v;
    args.push_back(std::move(*v));
  }
  if (!cls) return PhpValue();
  const std::optional<FoundMethod> found = find_method_in_chain(cls, c.method);
  if (!found) return PhpValue();
  // No receiver: a static call keeps the caller's $this and argument frame.
  MethodFrame frame(*this, cls->name);
  if (!frame.entered()) return std::unexpected(MethodFrame::depth_error());
  return run_method_body(found->method->params, found->method->body, args);
}

ValueResult Evaluator::eval_static_access(const ast::expr::StaticAccess& a) {
  const std::string resolved = resolve_class_name(a.class_name, false);
  const bool is_property = !a.member.empty() && a.member[0] == '$';
  if (is_property) {
    // A static property written in this scope (under the class name as
    // written) reads back as stored.
    std::string stored = a.class_name;
    stored += "::";
    stored += a.member;
    const Scope& cur = scopes.back();
    if (const auto it = cur.vars.find(stored); it != cur.vars.end()) return it->second;
  }
  if (const ClassRef cls = find_class(resolved)) {
    if (is_property) {
      const std::string_view name = std::string_view(a.member).substr(1);
      for (const auto& p : cls->properties) {
        if (!p.is_static || p.name != name) continue;
        if (!p.default_value) return PhpValue();
        return eval_expr(*p.default_value);
      }
    }
    for (const auto& k : cls->constants) {
      if (k.name == a.member) return eval_expr(k.value);
    }
  }
  std::string global = resolved;
  global += "::";
  global += a.member;
  if (const auto it = constants.find(global); it != constants.end()) return it->second;
  return PhpValue();
}

ValueResult Evaluator::eval_instanceof(const ast::expr::Instanceof& i) {
  auto v = eval_expr(*i.expr);
  if (!v) return v;
  return PhpValue::from_bool(v->is_object() &&
                             utils::ascii_iequals(v->object_value().class_name, i.class_name));
}

}  // namespace tarnwick::php_vm::evaluator
