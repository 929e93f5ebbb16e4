// Variables, element reads and the assignment targets.
//
// Names resolve in this order: a $GLOBALS alias, the current scope's global
// names, the current scope, then (for superglobals) the global scope.
// Element writes to a plain variable change the stored value in place, so a
// run of appends or byte patches is linear; writes through longer chains
// take the root value out of its variable, place the element and put it
// back.
#include <algorithm>
#include <limits>

#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/php_vm.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

// Approximate bytes one new array entry costs the run's budget.
constexpr size_t kEntryBytes = 64;

// The match is exact and case-sensitive, and both spellings behave alike wherever an element of
// the globals is read or written.
bool is_globals_name(std::string_view n) { return n == "GLOBALS" || n == "_GLOBALS"; }

// The offset a string element index denotes inside a string of `len`
// bytes, or none when it lies outside.
std::optional<size_t> string_offset(const PhpValue& index, size_t len) {
  // Every kind of index is turned into an integer instead of being refused: null is 0, true is 1,
  // an array is 0 when empty and 1 otherwise. The range check below then applies to all of them
  // alike.
  int64_t off = 0;
  switch (index.kind()) {
    case PhpValue::Kind::Null: off = 0; break;
    case PhpValue::Kind::Bool: off = index.bool_value() ? 1 : 0; break;
    case PhpValue::Kind::Int: off = index.int_value(); break;
    case PhpValue::Kind::Float: off = value::float_to_int(index.float_value()); break;
    case PhpValue::Kind::String: off = value::parse_leading_int(index.string_value().view()); break;
    case PhpValue::Kind::Array: off = index.array_value().empty() ? 0 : 1; break;
    default: off = 1; break;
  }
  if (off < 0) {
    // Adding 1 before negating keeps the most negative int64 from overflowing. With len 5, offset
    // -2 has magnitude 1 + 1 = 2, which fits, and becomes 3; offset -6 has magnitude 6 and yields
    // none.
    if (static_cast<uint64_t>(-(off + 1)) + 1 > len) return std::nullopt;
    off += static_cast<int64_t>(len);
  }
  // An empty string has no valid offset, so even index 0 yields none here.
  if (static_cast<uint64_t>(off) >= len) return std::nullopt;
  return static_cast<size_t>(off);
}

// Only the first byte of the value's text counts, so assigning "xyz" to a string element stores
// 'x'. An empty text stores a NUL byte, so the element is still overwritten.
char first_byte_of(const PhpValue& v) {
  const PhpString s = v.to_php_string();
  return s.is_empty() ? '\0' : s.view()[0];
}

// Overwrites one byte of the string `target` (unsharing it first); nothing
// when the offset lies outside.
void patch_string_byte(PhpValue& target, const PhpValue& index, const PhpValue& v) {
  // The target must already be a string; the callers test that first. The length never changes, as
  // an offset past the end writes nothing instead of padding.
  const auto off = string_offset(index, target.string_value().size());
  if (!off) return;
  target.string_mut().as_mut_bytes()[*off] = first_byte_of(v);
}

// The root name of a target chain (the variable an element write stores
// into), with the chain's innermost node.
const AssignTarget* root_of(const AssignTarget* t) {
  // Walks in a loop instead of recursing, so a very deep chain uses no extra stack. The pointer
  // returned points into the caller's tree and is not owned. The loop ends at the first node that
  // is no element, push or object property.
  for (;;) {
    if (const auto* a = t->get_if<ast::target::ArrayAccess>()) {
      t = a->base.get();
    } else if (const auto* p = t->get_if<ast::target::ArrayPush>()) {
      t = p->base.get();
    } else if (const auto* o = t->get_if<ast::target::ObjectProperty>()) {
      t = o->object.get();
    } else if (const auto* d = t->get_if<ast::target::ObjectPropertyDynamic>()) {
      t = d->object.get();
    } else {
      return t;
    }
  }
}

// A static property is stored as an ordinary variable, for example `A::$b` for property b of class
// A. Reads, plain writes and nested element writes all build the key here, so a change of format
// reaches them together.
std::string static_property_name(const ast::target::StaticProperty& s) {
  std::string n = s.class_name;
  n += "::$";
  n += s.property;
  return n;
}

}  // namespace

bool is_superglobal(std::string_view n) {
  static constexpr std::string_view kNames[] = {"_GET",    "_ENV",     "_POST",    "_FILES",
                                                "_COOKIE", "_SERVER",  "GLOBALS",  "_REQUEST",
                                                "_SESSION", "_GLOBALS"};
  // A quick reject for ordinary names. It relies on every entry of the table starting with '_' or
  // 'G'; a new entry with another first letter would never match unless this test is widened too.
  if (n.empty() || (n[0] != '_' && n[0] != 'G')) return false;
  for (std::string_view k : kNames) {
    if (k == n) return true;
  }
  return false;
}

// Names computed at run time and $GLOBALS keys pass through this conversion both when read and
// when written, so the two sides agree on the map key.
std::string php_string_to_string(const PhpString& s) { return utils::utf8_lossy(s.view()); }

std::string value_text(const PhpValue& v) { return php_string_to_string(v.to_php_string()); }

// Scans the whole map, so the cost grows with its size; next_index_for avoids the scan for
// repeated appends. Keys 3, "a" and 7 give 8, while a map that is empty or has only string or
// negative keys gives 0.
int64_t next_index(const value::ArrayMap& map) {
  int64_t largest = -1;
  for (const auto item : map) {
    if (item.key.is_int() && item.key.int_value() > largest) largest = item.key.int_value();
  }
  // The addition is unsigned because signed overflow is undefined; after a largest key of
  // INT64_MAX the result wraps to the most negative integer.
  return static_cast<int64_t>(static_cast<uint64_t>(largest) + 1);
}

// The evaluator keeps a single memo, valid only while both storage id and entry count match.
// Appending to two arrays in turn therefore misses it and falls back to the scan each time.
int64_t Evaluator::next_index_for(const PhpArray& a) {
  if (append_memo_.storage == a.storage_id() && append_memo_.size == a.size()) {
    return append_memo_.next;
  }
  return next_index(a.map());
}

// Call this after the insert, never before: it records the entry count, and a count taken earlier
// would no longer match at the next append. `used` is the key just taken, so key 8 makes the next
// one 9.
void Evaluator::remember_append(const PhpArray& a, int64_t used) {
  append_memo_ = {a.storage_id(), a.size(), static_cast<int64_t>(static_cast<uint64_t>(used) + 1)};
}

// Never fails: an offset outside a string gives an empty string, while a missing key or a
// container that is neither string nor array gives a default value. Chained reads can therefore go
// on through a missing level.
PhpValue array_access(const PhpValue& container, const PhpValue& index) {
  if (container.is_string()) {
    const PhpString& s = container.string_value();
    const auto off = string_offset(index, s.size());
    if (!off) return PhpValue::from_string(PhpString::empty());
    return PhpValue::from_bytes(s.view().substr(*off, 1));
  }
  if (container.is_array()) {
    const PhpValue* v = container.array_value().map().get(php_value_to_array_key(index));
    return v != nullptr ? *v : PhpValue();
  }
  return PhpValue();
}

bool Evaluator::is_global_alias(std::string_view name) const {
  return !globals_aliases.empty() && globals_aliases.find(name) != globals_aliases.end();
}

bool Evaluator::names_global(const Scope& s, std::string_view name) const {
  for (const auto& g : s.global_names) {
    if (g == name) return true;
  }
  return false;
}

// Builds a new array from the global scope at each call, at a cost linear in the number of
// globals. Changing the result does not add or replace a global, which is why single elements are
// handled by read_innermost_element and write_global_element.
PhpValue Evaluator::globals_array() const {
  PhpArray arr;
  auto& map = arr.as_mut_map();
  map.reserve(scopes.front().vars.size());
  for (const auto& [name, v] : scopes.front().vars) map.insert(PhpArrayKey::from_bytes(name), v);
  return PhpValue::from_array(std::move(arr));
}

PhpValue Evaluator::get_var(std::string_view name) {
  if (is_global_alias(name)) return globals_array();
  Scope& cur = scopes.back();
  // A name declared global is looked up in the global scope only; when it is missing there, no
  // local variable of that name is tried.
  if (!cur.global_names.empty() && names_global(cur, name)) {
    const auto it = scopes.front().vars.find(name);
    return it != scopes.front().vars.end() ? it->second : PhpValue();
  }
  if (const auto it = cur.vars.find(name); it != cur.vars.end()) return it->second;
  // The current scope was tried first, so a local entry with a superglobal's name hides the global
  // one.
  if (is_superglobal(name)) {
    const auto it = scopes.front().vars.find(name);
    if (it != scopes.front().vars.end()) return it->second;
  }
  return PhpValue();
}

void Evaluator::set_var(std::string_view name, PhpValue v) {
  Scope& cur = scopes.back();
  VarMap& target =
      (!cur.global_names.empty() && names_global(cur, name)) ? scopes.front().vars : cur.vars;
  // Looking up first means the owned key string is built only for a name the scope does not hold
  // yet.
  if (auto it = target.find(name); it != target.end()) {
    it.value() = std::move(v);
  } else {
    target.emplace(std::string(name), std::move(v));
  }
}

// Returns null for an unknown variable and never creates one. The pointer leads into the scope's
// map, so use it before anything else can add or remove variables, such as evaluating an
// expression.
PhpValue* Evaluator::find_var_for_write(std::string_view name) {
  Scope& cur = scopes.back();
  VarMap& target =
      (!cur.global_names.empty() && names_global(cur, name)) ? scopes.front().vars : cur.vars;
  auto it = target.find(name);
  return it != target.end() ? &it.value() : nullptr;
}

// On failure `out` is left untouched and the error is returned; on success callers use `out` and
// need the result only to see that it worked.
ValueResult Evaluator::eval_name(const Expr& e, std::string& out) {
  auto v = eval_expr(e);
  if (!v) return v;
  out = php_string_to_string(v->to_php_string());
  return v;
}

// The element $base[index] where `base` is no element access itself: a
// $GLOBALS element (or one of a global alias) reads the global variable.
ValueResult Evaluator::read_innermost_element(const ast::target::ArrayAccess& a) {
  bool global = false;
  if (const auto* var = a.base->get_if<ast::target::Variable>()) {
    global = is_globals_name(var->name) || is_global_alias(var->name);
  } else if (const auto* vv = a.base->get_if<ast::target::VariableVariable>()) {
    std::string name;
    if (auto v = eval_name(*vv->name, name); !v) return v;
    global = is_globals_name(name);
  }
  if (global) {
    // Looks up the one variable instead of building the whole array with globals_array. The key is
    // always text here, so index 5 reads the global named "5".
    auto index = eval_expr(a.index);
    if (!index) return index;
    const std::string key = php_string_to_string(index->to_php_string());
    const auto it = scopes.front().vars.find(key);
    return it != scopes.front().vars.end() ? it->second : PhpValue();
  }
  auto base = read_target(*a.base);
  if (!base) return base;
  auto index = eval_expr(a.index);
  if (!index) return index;
  return array_access(*base, *index);
}

ValueResult Evaluator::read_target(const AssignTarget& t) {
  switch (t.kind()) {
    case ast::AssignTargetKind::Variable: return get_var(t.as<ast::target::Variable>().name);
    case ast::AssignTargetKind::VariableVariable: {
      std::string name;
      if (auto v = eval_name(*t.as<ast::target::VariableVariable>().name, name); !v) return v;
      if (is_globals_name(name)) return globals_array();
      return get_var(name);
    }
    case ast::AssignTargetKind::ArrayAccess: {
      // A chain $a[i][j]... is walked without recursion (a hostile text may
      // nest it hundreds of thousands deep): the innermost element is read
      // first, then each outer index, inner indexes evaluated first.
      std::vector<const ast::target::ArrayAccess*> chain;
      // Collects the accesses from the outermost in: $a[1][2][3] gives the nodes for [3], [2],
      // [1], so the back of the vector is the one next to the variable.
      for (const AssignTarget* at = &t; at->kind() == ast::AssignTargetKind::ArrayAccess;) {
        const auto& a = at->as<ast::target::ArrayAccess>();
        chain.push_back(&a);
        at = a.base.get();
      }
      auto value = read_innermost_element(*chain.back());
      if (!value) return value;
      // The innermost element is already read, so the count starts one before the back. For the
      // three nodes above it applies [2], then [3]; for a single access the body does not run.
      for (size_t i = chain.size() - 1; i-- > 0;) {
        auto index = eval_expr(chain[i]->index);
        if (!index) return index;
        value = array_access(*value, *index);
      }
      return value;
    }
    case ast::AssignTargetKind::ArrayPush:
    // Neither `$a[]` nor a list names a stored value, so reading one gives a default value and no
    // error.
    case ast::AssignTargetKind::List: return PhpValue();
    case ast::AssignTargetKind::ObjectProperty:
    case ast::AssignTargetKind::ObjectPropertyDynamic: return read_property_chain(t);
    case ast::AssignTargetKind::StaticProperty:
      return get_var(static_property_name(t.as<ast::target::StaticProperty>()));
  }
  return PhpValue();
}

VmResult<void> Evaluator::write_global_element(const Expr& index, PhpValue v) {
  auto i = eval_expr(index);
  if (!i) return std::unexpected(std::move(i.error()));
  const std::string key = php_string_to_string(i->to_php_string());
  VarMap& g = scopes.front().vars;
  // Unlike set_var, this writes to the global scope whatever the current scope is, creating the
  // variable when it is missing.
  if (auto it = g.find(key); it != g.end()) {
    it.value() = std::move(v);
  } else {
    g.emplace(key, std::move(v));
  }
  return {};
}

// The value is computed by the caller before any name or index expression of the target runs. A
// failure in one of those expressions ends the assignment with nothing stored for that target.
VmResult<void> Evaluator::assign_target(const AssignTarget& t, PhpValue v) {
  switch (t.kind()) {
    case ast::AssignTargetKind::Variable:
      set_var(t.as<ast::target::Variable>().name, std::move(v));
      return {};
    case ast::AssignTargetKind::VariableVariable: {
      std::string name;
      if (auto n = eval_name(*t.as<ast::target::VariableVariable>().name, name); !n) {
        return std::unexpected(std::move(n.error()));
      }
      set_var(name, std::move(v));
      return {};
    }
    case ast::AssignTargetKind::ArrayAccess: {
      const auto& a = t.as<ast::target::ArrayAccess>();
      if (const auto* var = a.base->get_if<ast::target::Variable>()) {
        // This test must come before the general element write, which would otherwise store into
        // an ordinary variable with that name instead of the global one.
        if (is_globals_name(var->name) || is_global_alias(var->name)) {
          return write_global_element(a.index, std::move(v));
        }
      }
      if (const auto* vv = a.base->get_if<ast::target::VariableVariable>()) {
        // A variable-variable base names the variable written: ${'t'}[0]
        // writes $t (its $GLOBALS form a global variable).
        std::string name;
        if (auto n = eval_name(*vv->name, name); !n) return std::unexpected(std::move(n.error()));
        if (is_globals_name(name)) return write_global_element(a.index, std::move(v));
        auto index = eval_expr(a.index);
        if (!index) return std::unexpected(std::move(index.error()));
        return assign_element_named(name, &*index, std::move(v));
      }
      auto index = eval_expr(a.index);
      if (!index) return std::unexpected(std::move(index.error()));
      return assign_array_element(*a.base, &*index, std::move(v));
    }
    case ast::AssignTargetKind::ArrayPush: {
      const auto& base = *t.as<ast::target::ArrayPush>().base;
      if (const auto* vv = base.get_if<ast::target::VariableVariable>()) {
        std::string name;
        if (auto n = eval_name(*vv->name, name); !n) return std::unexpected(std::move(n.error()));
        // A null index stands for the `[]` form throughout the element writers: the key is chosen
        // when the value is placed.
        return assign_element_named(name, nullptr, std::move(v));
      }
      return assign_array_element(base, nullptr, std::move(v));
    }
    case ast::AssignTargetKind::List: {
      // Taking apart a value that is no array assigns nothing, so the targets keep what they held.
      if (!v.is_array()) return {};
      const auto& items = t.as<ast::target::List>().items;
      const PhpArray arr = v.array_value();
      for (size_t i = 0; i < items.size(); ++i) {
        // A skipped slot still uses up its position: in `list(, $b)` the variable $b gets the
        // second element.
        if (!items[i]) continue;
        const auto item = arr.map().at(i);
        // A target beyond the end of the array is still assigned, with a default value, so its old
        // content is lost.
        PhpValue element = item ? item->value : PhpValue();
        // Stops at the first failing target; those before it keep their new values.
        if (auto r = assign_target(*items[i], std::move(element)); !r) return r;
      }
      return {};
    }
    case ast::AssignTargetKind::ObjectProperty: {
      const auto& p = t.as<ast::target::ObjectProperty>();
      return assign_object_property(*p.object, p.property, std::move(v));
    }
    case ast::AssignTargetKind::ObjectPropertyDynamic: {
      const auto& d = t.as<ast::target::ObjectPropertyDynamic>();
      std::string name;
      if (auto n = eval_name(*d.property, name); !n) return std::unexpected(std::move(n.error()));
      return assign_object_property(*d.object, name, std::move(v));
    }
    case ast::AssignTargetKind::StaticProperty:
      set_var(static_property_name(t.as<ast::target::StaticProperty>()), std::move(v));
      return {};
  }
  return {};
}

// Works in place on a string (with an index) or an array; any other value, or a missing variable,
// is replaced by a new one-entry array. The root must be a resolved variable name, not a target
// still to be evaluated.
VmResult<void> Evaluator::assign_element_named(std::string_view root, const PhpValue* index,
                                               PhpValue v) {
  PhpValue* slot = find_var_for_write(root);
  if (slot != nullptr && slot->is_string() && index != nullptr) {
    patch_string_byte(*slot, *index, v);
    return {};
  }
  if (slot != nullptr && slot->is_array()) {
    const size_t n = slot->array_value().size();
    // Checked before anything changes, so a refused write leaves the array as it was. With a limit
    // of 10000, an array of 9999 entries passes and one of 10000 fails.
    if (n + 1 > vm.max_array_size) return std::unexpected(VmError::array_size_limit(n + 1));
    PhpArray& arr = slot->array_mut();
    // Must be worked out before the insert, which changes the entry count and would make a good
    // memo look stale.
    const bool memo_valid =
        append_memo_.storage == arr.storage_id() && append_memo_.size == arr.size();
    if (index == nullptr) {
      const int64_t key = next_index_for(arr);
      arr.as_mut_map().insert(PhpArrayKey(key), std::move(v));
      remember_append(arr, key);
    } else {
      PhpArrayKey key = php_value_to_array_key(*index);
      // What the memo update needs from the key is copied out now, because the insert below moves
      // the key away.
      const bool is_int = key.is_int();
      const int64_t k = is_int ? key.int_value() : 0;
      const int64_t before = memo_valid ? append_memo_.next : 0;
      arr.as_mut_map().insert(std::move(key), std::move(v));
      // Overwriting an existing key leaves the count unchanged, so the memo still matches and
      // needs no update.
      if (memo_valid && arr.size() != n) {
        // A new key: keep the memo when it cannot have moved the next
        // index past what the memo knows.
        const int64_t next = (is_int && k >= before) ? k : before - 1;
        // remember_append adds one, hence the `before - 1`. With a next index of 8, a new key 20
        // makes it 21, while a new key 3 or "x" passes 7 and leaves it at 8, now tied to the new
        // count.
        remember_append(arr, next);
      }
    }
    // Only growth is charged; replacing an element's value adds nothing to the budget.
    if (arr.size() != n) vm.charge(kEntryBytes);
    return {};
  }
  if (vm.max_array_size == 0) return std::unexpected(VmError::array_size_limit(1));
  PhpArray arr;
  // The first `[]` on a variable without an array takes key 0.
  arr.as_mut_map().insert(index == nullptr ? PhpArrayKey(int64_t{0}) : php_value_to_array_key(*index),
                          std::move(v));
  vm.charge(kEntryBytes);
  set_var(root, PhpValue::from_array(std::move(arr)));
  return {};
}

VmResult<void> Evaluator::assign_array_element(const AssignTarget& base, const PhpValue* index,
                                               PhpValue v) {
  if (const auto* var = base.get_if<ast::target::Variable>()) {
    return assign_element_named(var->name, index, std::move(v));
  }
  if (base.is<ast::target::VariableVariable>()) {
    return assign_element_named("__varvar__", index, std::move(v));
  }
  // An element inside an object property: the property is the root value.
  if (const AssignTarget* level = property_level(base)) {
    return assign_element_in_property(base, *level, index, std::move(v));
  }
  // Nested form: find the root variable.
  const AssignTarget* root = root_of(&base);
  std::string root_name;
  if (const auto* var = root->get_if<ast::target::Variable>()) {
    root_name = var->name;
  } else if (const auto* vv = root->get_if<ast::target::VariableVariable>()) {
    if (auto n = eval_name(*vv->name, root_name); !n) return std::unexpected(std::move(n.error()));
  } else if (const auto* sp = root->get_if<ast::target::StaticProperty>()) {
    root_name = static_property_name(*sp);
  } else {
    // Any other kind of root has no variable name of its own, so the write goes to this fixed one.
    root_name = "__list__";
  }
  PhpValue before = get_var(root_name);
  if (before.is_string() && index != nullptr) {
    patch_string_byte(before, *index, v);
    set_var(root_name, std::move(before));
    return {};
  }
  // The keys from the base down to the root, outermost first, then reversed.
  std::vector<std::optional<PhpValue>> keys;
  // For $a[1][2][3] the base is $a[1][2]: the walk gathers 2, then 1, and the final 3 is already
  // evaluated in `index`. An error in a key returns before the variable has been touched.
  for (const AssignTarget* level = &base;;) {
    if (const auto* a = level->get_if<ast::target::ArrayAccess>()) {
      auto k = eval_expr(a->index);
      if (!k) return std::unexpected(std::move(k.error()));
      keys.emplace_back(std::move(*k));
      level = a->base.get();
    } else if (const auto* p = level->get_if<ast::target::ArrayPush>()) {
      // An empty entry marks a `[]` level; set_nested_array turns it into the next free index of
      // the array it meets there.
      keys.emplace_back(std::nullopt);
      level = p->base.get();
    } else {
      break;
    }
  }
  std::reverse(keys.begin(), keys.end());
  // The write starts from the value read before the keys were evaluated.
  // When the variable still holds that same array, it is taken out of the
  // variable instead, so the change happens in place rather than on a copy.
  PhpValue* slot = find_var_for_write(root_name);
  PhpValue root_value;
  // A key expression may itself assign the variable. The storage comparison detects that, and the
  // write then continues from the value read earlier.
  if (slot != nullptr && before.is_array() && slot->is_array() &&
      slot->array_value().same_storage(before.array_value())) {
    // Dropping this second handle first leaves the array unshared; with it still alive, the first
    // change would have to copy the storage.
    before = PhpValue();
    // From here until the value is put back the variable is moved from, so nothing in between may
    // evaluate PHP code or return early.
    root_value = std::move(*slot);
  } else {
    root_value = std::move(before);
    // A null slot sends the result through set_var below, which looks the variable up again or
    // creates it.
    slot = nullptr;
  }
  if (!root_value.is_array()) root_value = PhpValue::from_array(PhpArray());
  std::optional<PhpValue> last;
  if (index != nullptr) last = *index;
  // Charges one entry for each level plus the final element, whether or not they already exist:
  // $a[1][2][3] has two keys, so 3 * 64 = 192 bytes.
  vm.charge(kEntryBytes * (keys.size() + 1));
  (void)set_nested_array(root_value, keys, last, std::move(v));
  if (slot != nullptr) {
    *slot = std::move(root_value);
  } else {
    set_var(root_name, std::move(root_value));
  }
  return {};
}

// `keys` runs from the root inwards and `last` is the final index, empty for an append. No path
// returns an error, and the container is changed in place, so the caller must own it.
VmResult<void> set_nested_array(PhpValue& container, std::span<const std::optional<PhpValue>> keys,
                                const std::optional<PhpValue>& last, PhpValue v) {
  PhpValue* c = &container;
  for (const auto& key : keys) {
    // A value in the way that is no array is replaced by an empty one, so the levels below it can
    // be created.
    if (!c->is_array()) *c = PhpValue::from_array(PhpArray());
    value::ArrayMap& map = c->array_mut().as_mut_map();
    PhpArrayKey k = key ? php_value_to_array_key(*key) : PhpArrayKey(next_index(map));
    // An existing entry is kept and descended into; only a missing one becomes an empty array. The
    // pointer leads into the map just changed and stays usable because the walk only goes deeper.
    c = &map.insert_if_absent(std::move(k), PhpValue::from_array(PhpArray())).first;
  }
  // A string at the innermost level has one byte patched and ignores an append; a value that is
  // neither string nor array stays unchanged.
  if (c->is_string()) {
    if (last) patch_string_byte(*c, *last, v);
  } else if (c->is_array()) {
    value::ArrayMap& map = c->array_mut().as_mut_map();
    PhpArrayKey k = last ? php_value_to_array_key(*last) : PhpArrayKey(next_index(map));
    map.insert(std::move(k), std::move(v));
  }
  return {};
}

// Gives the name of the variable to change, not its value. With $n holding "x", `$n` gives "n" and
// `$$n` gives "x".
VmResult<std::string> Evaluator::resolve_inc_dec_target(const Expr& e) {
  if (const auto* var = e.get_if<ast::expr::Variable>()) return var->name;
  // For a variable-variable only the inner name expression is evaluated; evaluating the whole
  // would give the content of the variable it names. Any other expression is evaluated and its
  // text taken as the name.
  const Expr& named =
      e.is<ast::expr::VariableVariable>() ? *e.as<ast::expr::VariableVariable>().name : e;
  auto v = eval_expr(named);
  if (!v) return std::unexpected(std::move(v.error()));
  return php_string_to_string(v->to_php_string());
}

}  // namespace tarnwick::php_vm::evaluator
