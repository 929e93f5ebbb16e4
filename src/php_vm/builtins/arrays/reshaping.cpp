// Array builtins: the nineteen functions droppers use to reshuffle their
// lookup tables. Every result is a new array (or shares an argument's
// storage copy-on-write); no argument is changed.
//
// Key rules: "renumbered" results are lists 0, 1, 2, ...; "merged" results
// insert string keys and append integer-keyed values under a counter that
// starts at 0 for the call; "preserved" results keep each entry's own key.
// Keys are never normalised: the string "5" and the integer 5 differ.
//
// Caps: array_fill refuses counts above `max_array_len`; array_merge,
// array_replace and array_merge_recursive, whose results can outgrow any
// one argument, answer not handled once a result would pass it.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/library_support.hpp"
#include "utils/debug_form.hpp"
#include "utils/stack_guard.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

PhpValue array_value(ArrayMap map) { return PhpValue::from_array(PhpArray::from(std::move(map))); }

const PhpArray* array_arg(BuiltinArgs args, size_t i) {
  if (i >= args.size() || !args[i].is_array()) return nullptr;
  return &args[i].array_value();
}

// A list builder: values appended under 0, 1, 2, ...
class ListBuilder {
 public:
  void push(PhpValue v) { map_.push_next(std::move(v)); }
  [[nodiscard]] size_t size() const { return map_.size(); }
  ArrayMap take() && { return std::move(map_); }

 private:
  ArrayMap map_;
};

// start + k for positions that fit 64 bits, saturating at the bounds.
int64_t saturating_add(int64_t a, uint64_t k) {
  const __int128 sum = static_cast<__int128>(a) + static_cast<__int128>(k);
  if (sum > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(sum);
}

// The values at positions [begin, end) as a list.
PhpValue slice_values(const ArrayMap& map, size_t begin, size_t end) {
  ListBuilder out;
  size_t pos = 0;
  for (const auto item : map) {
    if (pos >= end) break;
    if (pos >= begin) out.push(item.value);
    ++pos;
  }
  return array_value(std::move(out).take());
}

// Entries of a kept or dropped by whether their value's string form is
// among b's values' string forms.
//
// A hash set gives the same answers as a linear search of b's string forms
// without the quadratic cost on large tables. Strings that share one
// storage are hashed once: a table of 100,000 copies of one 10 MB string
// would otherwise be a terabyte of hashing.
BuiltinAnswer filter_by_values(BuiltinArgs args, bool keep_when_found) {
  const PhpArray* a = array_arg(args, 0);
  const PhpArray* b = array_arg(args, 1);
  if (args.size() < 2 || a == nullptr || b == nullptr) return std::nullopt;
  std::vector<PhpString> held;
  std::unordered_set<uint64_t> held_ids;
  std::unordered_set<std::string_view> texts;
  for (const auto item : b->map()) {
    PhpString text = item.value.to_php_string();
    if (item.value.is_string() && !held_ids.insert(text.storage_id()).second) continue;
    held.push_back(std::move(text));
  }
  texts.reserve(held.size());
  for (const auto& text : held) texts.insert(text.view());
  std::unordered_map<uint64_t, bool> found_by_id;
  ArrayMap out;
  for (const auto item : a->map()) {
    bool found = false;
    if (item.value.is_string()) {
      const PhpString& text = item.value.string_value();
      const auto [at, fresh] = found_by_id.try_emplace(text.storage_id(), false);
      if (fresh) at->second = texts.contains(text.view());
      found = at->second;
    } else {
      found = texts.contains(item.value.to_php_string().view());
    }
    if (found == keep_when_found) out.insert(item.key, item.value);
  }
  return array_value(std::move(out));
}

// The merge of array_merge_recursive; none past the cap or out of stack.
std::optional<PhpArray> merge_recursive(BuiltinArgs args);

std::optional<PhpArray> merge_recursive_guarded(BuiltinArgs args) {
  auto merged = utils::with_stack_room([&] { return merge_recursive(args); });
  if (!merged) return std::nullopt;
  return std::move(*merged);
}

// E is an array, V is not: V appended to a copy of E under the key equal
// to E's number of entries.
PhpArray append_to_copy(const PhpArray& e, const PhpValue& v) {
  PhpArray copy = e;
  copy.as_mut_map().insert(PhpArrayKey(static_cast<int64_t>(e.size())), v);
  return copy;
}

// E is not an array: a list of E followed by V, or by V's values.
PhpArray list_of(const PhpValue& e, const PhpValue& v) {
  ListBuilder out;
  out.push(e);
  if (v.is_array()) {
    for (const auto item : v.array_value().map()) out.push(item.value);
  } else {
    out.push(v);
  }
  return PhpArray::from(std::move(out).take());
}

std::optional<PhpArray> merge_recursive(BuiltinArgs args) {
  const uint64_t cap = entries_within_budget();
  ArrayMap result;
  int64_t next = 0;
  const auto append = [&](const PhpValue& v) {
    result.insert(PhpArrayKey(next++), v);
    return result.size() <= cap;
  };
  for (const auto& arg : args) {
    if (!arg.is_array()) {
      if (!append(arg)) return std::nullopt;
      continue;
    }
    for (const auto item : arg.array_value().map()) {
      if (item.key.is_int()) {
        if (!append(item.value)) return std::nullopt;
        continue;
      }
      PhpValue* current = result.get_mut(item.key);
      if (current == nullptr) {
        result.insert(item.key, item.value);
        if (result.size() > cap) return std::nullopt;
        continue;
      }
      PhpArray merged;
      if (current->is_array() && item.value.is_array()) {
        const PhpValue pair[] = {*current, item.value};
        auto inner = merge_recursive_guarded(pair);
        if (!inner) return std::nullopt;
        merged = std::move(*inner);
      } else if (current->is_array()) {
        merged = append_to_copy(current->array_value(), item.value);
      } else {
        merged = list_of(*current, item.value);
      }
      if (merged.size() > cap) return std::nullopt;
      *current = PhpValue::from_array(std::move(merged));
    }
  }
  return PhpArray::from(std::move(result));
}

}  // namespace

BuiltinAnswer builtin_array_keys(BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return std::nullopt;
  ListBuilder out;
  for (const auto item : a->map()) out.push(value::key_to_value(item.key));
  return array_value(std::move(out).take());
}

BuiltinAnswer builtin_array_values(BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return std::nullopt;
  ListBuilder out;
  for (const auto item : a->map()) out.push(item.value);
  return array_value(std::move(out).take());
}

BuiltinAnswer builtin_array_flip(BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return std::nullopt;
  ArrayMap out;
  for (const auto item : a->map()) {
    if (item.value.is_int()) {
      out.insert(PhpArrayKey(item.value.int_value()), value::key_to_value(item.key));
    } else if (item.value.is_string()) {
      out.insert(key_from_string(item.value.string_value()), value::key_to_value(item.key));
    }
  }
  return array_value(std::move(out));
}

BuiltinAnswer builtin_array_reverse(BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return std::nullopt;
  std::vector<const PhpValue*> values;
  values.reserve(a->size());
  for (const auto item : a->map()) values.push_back(&item.value);
  ListBuilder out;
  for (auto it = values.rbegin(); it != values.rend(); ++it) out.push(**it);
  return array_value(std::move(out).take());
}

BuiltinAnswer builtin_array_fill(BuiltinArgs args) {
  if (args.size() < 3) return std::nullopt;
  const int64_t start = args[0].to_int();
  const int64_t count = args[1].to_int();
  if (count < 0 || !within_array_cap(static_cast<uint64_t>(count))) return std::nullopt;
  ArrayMap out;
  out.reserve(static_cast<size_t>(count));
  for (uint64_t k = 0; k < static_cast<uint64_t>(count); ++k) {
    out.insert(PhpArrayKey(saturating_add(start, k)), args[2]);
  }
  return array_value(std::move(out));
}

BuiltinAnswer builtin_array_chunk(BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (args.size() < 2 || a == nullptr) return std::nullopt;
  const int64_t asked = args[1].to_int();
  const size_t size = asked < 2 ? 1 : static_cast<size_t>(asked);
  ListBuilder outer;
  ListBuilder chunk;
  for (const auto item : a->map()) {
    chunk.push(item.value);
    if (chunk.size() == size) {
      outer.push(array_value(std::move(chunk).take()));
      chunk = ListBuilder();
    }
  }
  if (chunk.size() > 0) outer.push(array_value(std::move(chunk).take()));
  return array_value(std::move(outer).take());
}

BuiltinAnswer builtin_array_slice(BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (args.size() < 2 || a == nullptr) return std::nullopt;
  const __int128 n = static_cast<__int128>(a->size());
  const __int128 offset = args[1].to_int();
  const __int128 start = offset < 0 ? std::max<__int128>(offset + n, 0) : std::min(offset, n);
  __int128 end = n;
  if (args.size() >= 3) {
    const __int128 length = args[2].to_int();
    end = length < 0 ? std::max<__int128>(length + n, 0) : std::min(n, start + length);
  }
  if (start >= end) return array_value(ArrayMap());
  return slice_values(a->map(), static_cast<size_t>(start), static_cast<size_t>(end));
}

BuiltinAnswer builtin_array_splice(BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (args.size() < 3 || a == nullptr) return std::nullopt;
  const int64_t offset = args[1].to_int();
  const int64_t length = args[2].to_int();
  const auto n = static_cast<int64_t>(a->size());
  if (length == 0 || offset < 0 || offset >= n) return array_value(ArrayMap());
  // A negative length never equals the count taken, so the run goes to the
  // end.
  const int64_t end = length < 0 || length > n - offset ? n : offset + length;
  return slice_values(a->map(), static_cast<size_t>(offset), static_cast<size_t>(end));
}

BuiltinAnswer builtin_array_shift(BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr || a->empty()) return PhpValue();
  return (*a->map().begin()).value;
}

BuiltinAnswer builtin_array_search(BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const PhpArray* haystack = array_arg(args, 1);
  if (haystack == nullptr) return PhpValue::from_bool(false);
  for (const auto item : haystack->map()) {
    if (PhpValue::eq_loose(item.value, args[0])) return value::key_to_value(item.key);
  }
  return PhpValue::from_bool(false);
}

BuiltinAnswer builtin_array_column(BuiltinArgs args) {
  const PhpArray* rows = array_arg(args, 0);
  if (args.size() == 1 && rows != nullptr) return std::nullopt;
  ListBuilder out;
  if (rows == nullptr) return array_value(std::move(out).take());
  std::optional<PhpArrayKey> column;
  if (args[1].is_int()) column.emplace(args[1].int_value());
  if (args[1].is_string()) column.emplace(args[1].string_value());
  if (!column) return array_value(std::move(out).take());
  for (const auto row : rows->map()) {
    if (!row.value.is_array()) continue;
    if (const PhpValue* v = row.value.array_value().map().get(*column)) out.push(*v);
  }
  return array_value(std::move(out).take());
}

BuiltinAnswer builtin_array_combine(BuiltinArgs args) {
  const PhpArray* keys = array_arg(args, 0);
  const PhpArray* values = array_arg(args, 1);
  if (keys == nullptr || values == nullptr) return std::nullopt;
  ArrayMap out;
  auto v = values->map().begin();
  for (const auto k : keys->map()) {
    if (v == values->map().end()) break;
    out.insert(value_as_key(k.value), (*v).value);
    ++v;
  }
  return array_value(std::move(out));
}

BuiltinAnswer builtin_array_merge(BuiltinArgs args) {
  const uint64_t cap = entries_within_budget();
  ArrayMap out;
  int64_t next = 0;
  for (const auto& arg : args) {
    if (!arg.is_array()) continue;
    for (const auto item : arg.array_value().map()) {
      if (item.key.is_int()) {
        out.insert(PhpArrayKey(next++), item.value);
      } else {
        out.insert(item.key, item.value);
      }
      if (out.size() > cap) return std::nullopt;
    }
  }
  charge_entries(out.size());
  return array_value(std::move(out));
}

BuiltinAnswer builtin_array_replace(BuiltinArgs args) {
  const PhpArray* base = array_arg(args, 0);
  if (base == nullptr) return array_value(ArrayMap());
  const uint64_t cap = entries_within_budget();
  PhpArray out = *base;  // shared until the first insertion
  for (size_t i = 1; i < args.size(); ++i) {
    if (!args[i].is_array()) continue;
    for (const auto item : args[i].array_value().map()) {
      ArrayMap& map = out.as_mut_map();
      const size_t before = map.size();
      map.insert(item.key, item.value);
      if (map.size() > before && map.size() > cap) return std::nullopt;
    }
  }
  charge_entries(out.map().size());
  return PhpValue::from_array(std::move(out));
}

BuiltinAnswer builtin_array_merge_recursive(BuiltinArgs args) {
  return builtin_array_merge_recursive_inner(args);
}

BuiltinAnswer builtin_array_merge_recursive_inner(BuiltinArgs args) {
  auto merged = merge_recursive_guarded(args);
  if (!merged) return std::nullopt;
  return PhpValue::from_array(std::move(*merged));
}

BuiltinAnswer builtin_array_diff(BuiltinArgs args) { return filter_by_values(args, false); }

BuiltinAnswer builtin_array_intersect(BuiltinArgs args) { return filter_by_values(args, true); }

BuiltinAnswer builtin_array_diff_key(BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  const PhpArray* b = array_arg(args, 1);
  if (a == nullptr || b == nullptr) return std::nullopt;
  ArrayMap out;
  for (const auto item : a->map()) {
    if (!b->map().contains(item.key)) out.insert(item.key, item.value);
  }
  return array_value(std::move(out));
}

BuiltinAnswer builtin_array_unique(BuiltinArgs args) {
  const PhpArray* a = array_arg(args, 0);
  if (a == nullptr) return std::nullopt;
  // A string sharing the storage of an earlier one has the earlier one's
  // text, which is in the set already: it is a duplicate, unread.
  std::unordered_set<uint64_t> seen_ids;
  std::unordered_set<std::string> seen;
  ArrayMap out;
  for (const auto item : a->map()) {
    if (item.value.is_string() && !seen_ids.insert(item.value.string_value().storage_id()).second) {
      continue;
    }
    if (seen.insert(lossy_text(item.value)).second) out.insert(item.key, item.value);
  }
  return array_value(std::move(out));
}

}  // namespace tarnwick::php_vm::builtins
