// User classes: registration, instance properties, method look-up along
// parent chains, constructors and instance methods, property writes and the
// destructor phase at the end of a run.
//
// The object model is small on purpose. An object is a plain value (class
// name and property map) copied like an array, so a method works on a copy
// of its receiver and only a constructor hands its $this back. Classes are
// found by name at every use; a parent need not exist when its child is
// declared. Parent chains come from the text and may loop (a class naming
// itself, or two classes naming each other): every walk up a chain stops at
// the first class it has already visited.
#include <algorithm>
#include <unordered_set>

#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/evaluator/method_frame.hpp"
#include "php_vm/php_vm.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

// Approximate bytes one property costs the run's budget.
constexpr size_t kPropertyBytes = 64;

using utils::ascii_lower;

const ast::ClassMethod* own_method(const StoredClass& cls, std::string_view name) {
  for (const auto& m : cls.methods) {
    if (utils::ascii_iequals(m.name, name)) return &m;
  }
  return nullptr;
}

// The classes a walk up a parent chain has visited. Chains are short in
// practice and tested against a list; a long one moves to a hash set, so a
// text that declares a chain of many thousand classes costs linear time per
// walk.
class VisitedClasses {
 public:
  explicit VisitedClasses(const StoredClass* first) { list_.push_back(first); }
  // False when `c` was visited before; otherwise notes it.
  bool first_visit(const StoredClass* c) {
    if (set_.empty()) {
      if (std::find(list_.begin(), list_.end(), c) != list_.end()) return false;
      list_.push_back(c);
      if (list_.size() > kListMax) set_.insert(list_.begin(), list_.end());
      return true;
    }
    return set_.insert(c).second;
  }

 private:
  static constexpr size_t kListMax = 16;
  std::vector<const StoredClass*> list_;
  std::unordered_set<const StoredClass*> set_;
};

}  // namespace

StmtResult Evaluator::exec_class_def(const ast::stmt::ClassDef& c) {
  classes.insert_or_assign(
      ascii_lower(c.name),
      std::make_shared<const StoredClass>(StoredClass{c.name, c.parent, c.properties, c.methods, c.constants}));
  return StmtOutcome{PhpValue(), ControlFlow::normal()};
}

ClassRef Evaluator::find_class(std::string_view name) const {
  const auto it = classes.find(ascii_lower(name));
  return it != classes.end() ? it->second : nullptr;
}

VmResult<void> Evaluator::init_class_properties(const ClassRef& cls, value::PropertyMap& props) {
  // The chain from the class up, each class once; the handles keep every
  // class alive while defaults run code.
  std::vector<ClassRef> chain{cls};
  VisitedClasses visited(cls.get());
  for (ClassRef at = cls; at->parent;) {
    ClassRef parent = find_class(*at->parent);
    if (!parent || !visited.first_visit(parent.get())) break;
    chain.push_back(parent);
    at = std::move(parent);
  }
  for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
    for (const auto& p : (*c)->properties) {
      if (p.is_static) continue;
      PhpValue v;
      if (p.default_value) {
        auto d = eval_expr(*p.default_value);
        if (!d) return std::unexpected(std::move(d.error()));
        v = std::move(*d);
      }
      props.insert_or_assign(p.name, std::move(v));
    }
  }
  vm.charge(kPropertyBytes * props.size());
  return {};
}

std::optional<FoundMethod> Evaluator::find_method_in_chain(const ClassRef& cls,
                                                           std::string_view name) const {
  if (const ast::ClassMethod* m = own_method(*cls, name)) return FoundMethod{cls, m};
  VisitedClasses visited(cls.get());
  for (ClassRef at = cls; at->parent;) {
    ClassRef parent = find_class(*at->parent);
    if (!parent || !visited.first_visit(parent.get())) break;
    if (const ast::ClassMethod* m = own_method(*parent, name)) return FoundMethod{parent, m};
    at = std::move(parent);
  }
  return std::nullopt;
}

ValueResult Evaluator::run_method_body(const std::vector<FuncParam>& params,
                                       const std::vector<Stmt>& body,
                                       std::span<const PhpValue> args, bool* body_failed) {
  Scope scope;
  if (auto bound = bind_params(scope, params, args); !bound) {
    return std::unexpected(std::move(bound.error()));
  }
  scopes.push_back(std::move(scope));
  StmtResult r = exec_stmts(body);
  scopes.pop_back();
  if (!r) {
    if (body_failed != nullptr) *body_failed = true;
    return std::unexpected(std::move(r.error()));
  }
  if (r->flow.kind == ControlFlow::Kind::Return) return std::move(r->flow.value);
  return std::move(r->value);
}

ValueResult Evaluator::call_method_on_object(PhpValue receiver, const ClassRef& cls,
                                             const ast::ClassMethod& method,
                                             std::span<const PhpValue> args) {
  MethodFrame frame(*this, cls->name, std::move(receiver));
  if (!frame.entered()) return std::unexpected(MethodFrame::depth_error());
  return run_method_body(method.params, method.body, args);
}

ValueResult Evaluator::call_constructor(PhpValue object, const ClassRef& cls,
                                        std::span<const PhpValue> args) {
  const std::optional<FoundMethod> ctor = find_method_in_chain(cls, "__construct");
  if (!ctor) return object;
  MethodFrame frame(*this, cls->name, std::move(object));
  // Past the depth limit the constructor is skipped, not failed: the object
  // comes back untouched.
  if (!frame.entered()) return frame.take_this();
  bool body_failed = false;
  ValueResult r = run_method_body(ctor->method->params, ctor->method->body, args, &body_failed);
  PhpValue built = frame.take_this();
  if (!r) {
    const VmErrorKind kind = r.error().kind();
    if (!body_failed || kind == VmErrorKind::InstructionLimit || kind == VmErrorKind::Timeout) {
      return std::unexpected(std::move(r.error()));
    }
  }
  return built;
}

VmResult<void> Evaluator::assign_object_property(const AssignTarget& object, std::string_view name,
                                                 PhpValue v) {
  // The property names between the root and the object written, innermost
  // first: $a->b->c->n = v walks a, then b, then c, and stores n there.
  std::vector<std::string_view> path;
  const AssignTarget* root = &object;
  while (const auto* p = root->get_if<ast::target::ObjectProperty>()) {
    path.push_back(p->property);
    root = p->object.get();
  }
  std::reverse(path.begin(), path.end());

  // Stores v at the end of the path inside `holder`; false when a level on
  // the way (or the holder itself) is no object.
  const auto place = [&](PhpValue& holder) {
    PhpValue* at = &holder;
    for (std::string_view step : path) {
      if (!at->is_object()) return false;
      auto& props = at->object_mut().properties;
      auto it = props.find(std::string(step));
      if (it == props.end()) return false;
      at = &it.value();
    }
    if (!at->is_object()) return false;
    if (at->object_mut().properties.insert_or_assign(std::string(name), std::move(v)).second) {
      vm.charge(kPropertyBytes);
    }
    return true;
  };

  const auto* var = root->get_if<ast::target::Variable>();
  if (var == nullptr) {
    // Nothing is written through other places, but a chained write still
    // reads its base, as a read of the chain would.
    if (!path.empty()) {
      if (auto r = read_target(*root); !r) return std::unexpected(std::move(r.error()));
    }
    return {};
  }
  if (var->name == "this") {
    if (!this_stack.empty()) place(this_stack.back());
    return {};
  }
  if (!is_global_alias(var->name)) {
    if (PhpValue* slot = find_var_for_write(var->name); slot != nullptr) {
      place(*slot);
      return {};
    }
  }
  PhpValue current = get_var(var->name);
  if (place(current)) set_var(var->name, std::move(current));
  return {};
}

ValueResult Evaluator::read_property_chain(const AssignTarget& t) {
  // The property levels from the outermost down to the base they start at.
  std::vector<const AssignTarget*> levels;
  const AssignTarget* base = &t;
  for (;;) {
    if (const auto* p = base->get_if<ast::target::ObjectProperty>()) {
      levels.push_back(base);
      base = p->object.get();
    } else if (const auto* d = base->get_if<ast::target::ObjectPropertyDynamic>()) {
      levels.push_back(base);
      base = d->object.get();
    } else {
      break;
    }
  }
  PhpValue at;
  const auto* var = base->get_if<ast::target::Variable>();
  if (var != nullptr && var->name == "this") {
    if (!this_stack.empty()) at = this_stack.back();
  } else {
    auto r = read_target(*base);
    if (!r) return r;
    at = std::move(*r);
  }
  // Up from the innermost level: a dynamic name is evaluated even where the
  // value is no object any more, as a read of each level would.
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    std::string name;
    if (const auto* p = (*level)->get_if<ast::target::ObjectProperty>()) {
      name = p->property;
    } else if (auto n = eval_name(*(*level)->as<ast::target::ObjectPropertyDynamic>().property, name); !n) {
      return n;
    }
    if (!at.is_object()) continue;
    auto& props = at.object_mut().properties;
    auto it = props.find(name);
    PhpValue next = it != props.end() ? std::move(it.value()) : PhpValue();
    at = std::move(next);
  }
  return at;
}

const AssignTarget* Evaluator::property_level(const AssignTarget& base) {
  const AssignTarget* level = &base;
  for (;;) {
    if (const auto* a = level->get_if<ast::target::ArrayAccess>()) {
      level = a->base.get();
    } else if (const auto* p = level->get_if<ast::target::ArrayPush>()) {
      level = p->base.get();
    } else {
      break;
    }
  }
  if (level->is<ast::target::ObjectProperty>() || level->is<ast::target::ObjectPropertyDynamic>()) {
    return level;
  }
  return nullptr;
}

VmResult<void> Evaluator::assign_element_in_property(const AssignTarget& base,
                                                     const AssignTarget& level,
                                                     const PhpValue* index, PhpValue v) {
  // The property: its object target and name.
  const AssignTarget* object = nullptr;
  std::string name;
  if (const auto* p = level.get_if<ast::target::ObjectProperty>()) {
    object = p->object.get();
    name = p->property;
  } else {
    const auto& d = level.as<ast::target::ObjectPropertyDynamic>();
    object = d.object.get();
    if (auto n = eval_name(*d.property, name); !n) return std::unexpected(std::move(n.error()));
  }
  // Read the object, take the property out of it.
  PhpValue holder;
  const auto* var = object->get_if<ast::target::Variable>();
  if (var != nullptr && var->name == "this") {
    if (!this_stack.empty()) holder = this_stack.back();
  } else {
    auto o = read_target(*object);
    if (!o) return std::unexpected(std::move(o.error()));
    holder = std::move(*o);
  }
  if (!holder.is_object()) return {};
  PhpValue prop;
  {
    auto& props = holder.object_mut().properties;
    if (auto it = props.find(name); it != props.end()) prop = std::move(it.value());
  }
  holder = PhpValue();
  // The element goes in as a nested element write places it in a root
  // value: a byte of a string at the outermost index, else into an array
  // (a new one when the property holds none).
  if (prop.is_string() && index != nullptr) {
    std::vector<std::optional<PhpValue>> none;
    (void)set_nested_array(prop, none, *index, std::move(v));
    return assign_object_property(*object, name, std::move(prop));
  }
  std::vector<std::optional<PhpValue>> keys;
  for (const AssignTarget* at = &base; at != &level;) {
    if (const auto* a = at->get_if<ast::target::ArrayAccess>()) {
      auto k = eval_expr(a->index);
      if (!k) return std::unexpected(std::move(k.error()));
      keys.emplace_back(std::move(*k));
      at = a->base.get();
    } else {
      keys.emplace_back(std::nullopt);
      at = at->as<ast::target::ArrayPush>().base.get();
    }
  }
  std::reverse(keys.begin(), keys.end());
  if (!prop.is_array()) prop = PhpValue::from_array(PhpArray());
  std::optional<PhpValue> last;
  if (index != nullptr) last = *index;
  vm.charge(kPropertyBytes * (keys.size() + 1));
  (void)set_nested_array(prop, keys, last, std::move(v));
  return assign_object_property(*object, name, std::move(prop));
}

void Evaluator::run_destructors() {
  // Without a class that declares a destructor no look-up can find one, and
  // the phase (which copies every object held in a variable) is skipped.
  const bool any = std::any_of(classes.begin(), classes.end(),
                               [](const auto& entry) { return own_method(*entry.second, "__destruct"); });
  if (!any) return;
  std::vector<PhpValue> objects;
  for (const Scope& s : scopes) {
    for (const auto& [name, v] : s.vars) {
      if (v.is_object()) objects.push_back(v);
    }
  }
  for (PhpValue& object : objects) {
    const ClassRef cls = find_class(object.object_value().class_name);
    if (!cls) continue;
    const std::optional<FoundMethod> dtor = find_method_in_chain(cls, "__destruct");
    if (!dtor) continue;
    MethodFrame frame(*this, cls->name, std::move(object));
    if (!frame.entered()) continue;
    scopes.emplace_back();
    (void)exec_stmts(dtor->method->body);
    scopes.pop_back();
  }
}

}  // namespace tarnwick::php_vm::evaluator
