// The dispatcher's array group: key tests and picks, counting, intersection
// by key, filling, product, the value side of array_push/array_unshift,
// array_map without a callback, and PHP's internal array pointer, computed
// here; the array, digest, URL, path and type functions of the library are
// bound to their names.
//
// The internal pointer lives outside the arrays, in the thread's pointer
// table keyed by the array's storage id: copies not yet written to share
// one storage and so one pointer; a copy that gets storage of its own starts
// again at position 0. A position counts entries in insertion order and may
// lie past the last one.
#include <cmath>
#include <string>

#include "php_vm/builtins/arrays/counting.hpp"
#include "php_vm/builtins/dispatch.hpp"
#include "php_vm/builtins/state.hpp"
#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/library_support.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

const PhpArray* array_arg(BuiltinArgs args, size_t i) {
  return i < args.size() && args[i].is_array() ? &args[i].array_value() : nullptr;
}

// --- keys, counting, filling ----------------------------------------------

// The key array_key_exists looks for; none for arrays, objects, closures.
std::optional<PhpArrayKey> lookup_key(const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::Null: return PhpArrayKey(PhpString::empty());
    case PhpValue::Kind::Bool: return PhpArrayKey(int64_t{v.bool_value() ? 1 : 0});
    case PhpValue::Kind::Int: return PhpArrayKey(v.int_value());
    case PhpValue::Kind::Float: return PhpArrayKey(value::float_to_int(v.float_value()));
    case PhpValue::Kind::String: return PhpArrayKey(v.string_value());
    default: return std::nullopt;
  }
}

BuiltinAnswer array_key_exists(std::string_view, BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const PhpArray* a = array_arg(args, 1);
  if (a == nullptr) return PhpValue::from_bool(false);
  const auto key = lookup_key(args[0]);
  return PhpValue::from_bool(key && a->map().contains(*key));
}

BuiltinAnswer array_count_values(std::string_view, BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return std::nullopt;
  ArrayMap counts;
  for (const auto item : a->map()) {
    // Only strings and integers are counted, by the key PHP makes of them.
    if (!item.value.is_string() && !item.value.is_int()) continue;
    PhpArrayKey key = value_as_key(item.value);
    PhpValue& count = counts.insert_if_absent(std::move(key), PhpValue::from_int(0)).first;
    count = PhpValue::from_int(count.int_value() + 1);
  }
  return PhpValue::from_array(PhpArray::from(std::move(counts)));
}

BuiltinAnswer array_intersect_key(std::string_view, BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  const PhpArray* b = array_arg(args, 1);
  if (a == nullptr || b == nullptr) return std::nullopt;
  ArrayMap out;
  for (const auto item : a->map()) {
    if (b->map().contains(item.key)) out.insert(item.key, item.value);
  }
  return PhpValue::from_array(PhpArray::from(std::move(out)));
}

// array_key_first and array_rand (which so always picks the first key).
BuiltinAnswer array_key_first(std::string_view, BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr || a->empty()) return PhpValue();
  return value::key_to_value(a->map().at(0)->key);
}

BuiltinAnswer array_key_last(std::string_view, BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr || a->empty()) return PhpValue();
  return value::key_to_value(a->map().at(a->size() - 1)->key);
}

BuiltinAnswer array_fill_keys(std::string_view, BuiltinArgs args) {
  const PhpArray* keys = array_arg(args, 0);
  ArrayMap out;
  if (keys != nullptr) {
    const PhpValue fill = args.size() >= 2 ? args[1] : PhpValue();
    for (const auto item : keys->map()) out.insert(value_as_key(item.value), fill);
  }
  return PhpValue::from_array(PhpArray::from(std::move(out)));
}

BuiltinAnswer array_product(std::string_view, BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return PhpValue::from_int(0);
  double product = 1.0;
  for (const auto item : a->map()) product *= item.value.to_float();
  // Whole and within [-2^63, 2^63): the integer; anything else the float.
  constexpr double kTwo63 = 9223372036854775808.0;
  if (std::isfinite(product) && std::trunc(product) == product && product >= -kTwo63 &&
      product < kTwo63) {
    return PhpValue::from_int(static_cast<int64_t>(product));
  }
  return PhpValue::from_float(product);
}

// array_push and array_unshift called by name: the count PHP would answer
// after adding the further arguments; nothing is added.
BuiltinAnswer array_push(std::string_view, BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return PhpValue();
  return PhpValue::from_int(static_cast<int64_t>(a->size() + (args.size() - 1)));
}

// Only the identity form: a NULL callback gives the array back.
BuiltinAnswer array_map(std::string_view, BuiltinArgs args) {
  if (args.size() < 2 || !args[0].is_null()) return std::nullopt;
  return args[1];
}

// --- the internal pointer ---------------------------------------------------

// The value at `pos`, or false past the end.
PhpValue value_at(const PhpArray& a, uint64_t pos) {
  const auto item = a.map().at(pos);
  return item ? item->value : PhpValue::from_bool(false);
}

// current and pos.
BuiltinAnswer current(std::string_view, BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return PhpValue::from_bool(false);
  return value_at(*a, array_cursor_get(a->storage_id()));
}

BuiltinAnswer key(std::string_view, BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return PhpValue();
  const auto item = a->map().at(array_cursor_get(a->storage_id()));
  return item ? value::key_to_value(item->key) : PhpValue();
}

BuiltinAnswer next(std::string_view, BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return PhpValue::from_bool(false);
  const uint64_t id = a->storage_id();
  array_cursor_step_forward(id);
  return value_at(*a, array_cursor_get(id));
}

BuiltinAnswer prev(std::string_view, BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return PhpValue::from_bool(false);
  const uint64_t id = a->storage_id();
  array_cursor_step_back(id);
  return value_at(*a, array_cursor_get(id));
}

BuiltinAnswer reset(std::string_view, BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return PhpValue::from_bool(false);
  array_cursor_forget(a->storage_id());
  return value_at(*a, 0);
}

BuiltinAnswer end(std::string_view, BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return PhpValue::from_bool(false);
  const uint64_t last = a->empty() ? 0 : a->size() - 1;
  array_cursor_set(a->storage_id(), last);
  return value_at(*a, last);
}

// The entry at the pointer as [1 => value, "value" => value, 0 => key,
// "key" => key], then one step forward; false at or past the end.
BuiltinAnswer each(std::string_view, BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return PhpValue::from_bool(false);
  const uint64_t id = a->storage_id();
  const auto item = a->map().at(array_cursor_get(id));
  if (!item) return PhpValue::from_bool(false);
  ArrayMap out;
  out.reserve(4);
  out.insert(PhpArrayKey(int64_t{1}), item->value);
  out.insert(PhpArrayKey(value_str()), item->value);
  out.insert(PhpArrayKey(int64_t{0}), value::key_to_value(item->key));
  out.insert(PhpArrayKey(key_str()), value::key_to_value(item->key));
  array_cursor_step_forward(id);
  return PhpValue::from_array(PhpArray::from(std::move(out)));
}

// --- functions bound by name ----------------------------------------

template <BuiltinAnswer (*F)(BuiltinArgs)>
constexpr Handling forward = forwarded<F>;

constexpr DispatchEntry kEntries[] = {
    {"array_count_values", array_count_values},
    {"array_fill_keys", array_fill_keys},
    {"array_intersect_key", array_intersect_key},
    {"array_key_exists", array_key_exists},
    {"array_key_first", array_key_first},
    {"array_key_last", array_key_last},
    {"array_map", array_map},
    {"array_product", array_product},
    {"array_push", array_push},
    {"array_rand", array_key_first},
    {"array_unshift", array_push},
    {"current", current},
    {"each", each},
    {"end", end},
    {"key", key},
    {"next", next},
    {"pos", current},
    {"prev", prev},
    {"reset", reset},
    {"array_pad", forward<builtin_array_pad>},
    {"array_pop", forward<builtin_array_pop>},
    {"array_sum", forward<builtin_array_sum>},
    {"count", forward<builtin_count>},
    {"in_array", forward<builtin_in_array>},
    {"range", forward<builtin_range>},
    {"sizeof", forward<builtin_count>},
    {"array_chunk", forward<builtin_array_chunk>},
    {"array_column", forward<builtin_array_column>},
    {"array_combine", forward<builtin_array_combine>},
    {"array_diff", forward<builtin_array_diff>},
    {"array_diff_key", forward<builtin_array_diff_key>},
    {"array_fill", forward<builtin_array_fill>},
    {"array_flip", forward<builtin_array_flip>},
    {"array_intersect", forward<builtin_array_intersect>},
    {"array_keys", forward<builtin_array_keys>},
    {"array_merge", forward<builtin_array_merge>},
    {"array_merge_recursive", forward<builtin_array_merge_recursive>},
    {"array_replace", forward<builtin_array_replace>},
    {"array_reverse", forward<builtin_array_reverse>},
    {"array_search", forward<builtin_array_search>},
    {"array_shift", forward<builtin_array_shift>},
    {"array_slice", forward<builtin_array_slice>},
    {"array_splice", forward<builtin_array_splice>},
    {"array_unique", forward<builtin_array_unique>},
    {"array_values", forward<builtin_array_values>},
};

}  // namespace

std::span<const DispatchEntry> array_entries() { return kEntries; }

}  // namespace tarnwick::php_vm::builtins
