// Call forms that PHP passes a variable to by reference, answered here so
// the result reaches the caller's variable: array_push, array_unshift,
// array_pop, array_shift and array_splice on a plain variable, and the
// matches of preg_match and preg_match_all.
//
// Each form reads its target variable, computes the new value and stores it
// back. When the variable's own slot still holds the array that was read,
// the change is made there: a payload nobody else shares is then edited
// without a copy, so a loop of pushes stays linear; a shared payload is
// copied first by the array's copy-on-write, so other holders keep theirs.
// Pushes use the evaluator's append memo (the next integer key of the last
// array appended to), so they need no scan of the keys either. Growing
// forms honour the instance's array size limit as element writes do, and
// charge their entries to the run's byte budget.
#include <algorithm>
#include <cstring>
#include <limits>

#include "php_vm/builtins/regex/delimiters.hpp"
#include "php_vm/builtins/regex/engine.hpp"
#include "php_vm/builtins/state.hpp"
#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/php_vm.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

// Approximate bytes one new array entry costs the run's budget.
constexpr uint64_t kEntryBytes = 64;
// Most matches preg_match_all collects.
constexpr size_t kMaxMatchesCollected = 100'000;
// preg_match_all counts a tick before every this many matches.
constexpr size_t kMatchesPerTick = 1024;

const std::string* plain_variable(const Expr& e) {
  const auto* var = e.get_if<ast::expr::Variable>();
  return var != nullptr ? &var->name : nullptr;
}

// The values of `a` in order, keys dropped.
std::vector<PhpValue> values_of(const PhpArray& a) {
  std::vector<PhpValue> out;
  out.reserve(a.size());
  for (const auto item : a.map()) out.push_back(item.value);
  return out;
}

PhpArray list_of(std::vector<PhpValue>::iterator first, std::vector<PhpValue>::iterator last) {
  PhpArray out;
  value::ArrayMap& map = out.as_mut_map();
  map.reserve(static_cast<size_t>(last - first));
  int64_t key = 0;
  for (auto it = first; it != last; ++it) map.insert(PhpArrayKey(key++), std::move(*it));
  return out;
}

}  // namespace

VmResult<void> Evaluator::make_room(uint64_t pending) {
  const builtins::BuiltinThreadState& st = builtins::thread_state();
  if (st.run_bytes_charged <= st.run_memory_limit &&
      pending <= st.run_memory_limit - st.run_bytes_charged) {
    return {};
  }
  if (auto r = vm.check_memory(); !r) return r;
  if (pending > vm.memory_limit || vm.last_live_bytes > vm.memory_limit - pending) {
    return std::unexpected(VmError::memory_limit(vm.memory_limit));
  }
  return {};
}

template <class Change>
void Evaluator::update_array_var(std::string_view name, PhpValue& before, Change&& change) {
  PhpValue* slot = is_global_alias(name) ? nullptr : find_var_for_write(name);
  if (slot != nullptr && slot->is_array() && slot->array_value().same_storage(before.array_value())) {
    // Drop the reference taken by the read, so an array held by this
    // variable alone is changed without a copy.
    before = PhpValue();
    change(slot->array_mut());
    return;
  }
  change(before.array_mut());
  set_var(name, std::move(before));
}

std::optional<ValueResult> Evaluator::eval_byref_call(std::string_view lname,
                                                       const std::vector<Expr>& args) {
  const size_t n = args.size();
  switch (lname.size()) {
    case 9:
      if (lname == "parse_str") {
        if (n >= 2) return eval_parse_str_byref(args);
        if (n == 1) return eval_parse_str_into_scope(args[0]);
        return std::nullopt;
      }
      if (lname == "array_pop" && n >= 1) return eval_array_pop_byref(args, /*from_front=*/false);
      return std::nullopt;
    case 10:
      if (lname == "preg_match" && n >= 3) return eval_preg_match_byref(args, /*all=*/false);
      if (lname == "array_push" && n >= 2) return eval_array_push_byref(args, /*at_front=*/false);
      return std::nullopt;
    case 11:
      if (lname == "array_shift" && n >= 1) return eval_array_pop_byref(args, /*from_front=*/true);
      return std::nullopt;
    case 12:
      if (lname == "array_splice" && n >= 2) return eval_array_splice_byref(args);
      return std::nullopt;
    case 13:
      if (lname == "array_unshift" && n >= 2) return eval_array_push_byref(args, /*at_front=*/true);
      return std::nullopt;
    case 14:
      if (lname == "preg_match_all" && n >= 3) return eval_preg_match_byref(args, /*all=*/true);
      return std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<ValueResult> Evaluator::eval_array_push_byref(const std::vector<Expr>& args,
                                                             bool at_front) {
  const std::string* name = plain_variable(args[0]);
  if (name == nullptr) return std::nullopt;
  PhpValue target = get_var(*name);
  if (!target.is_array()) return std::nullopt;

  // One value (the common call) needs no list of its own.
  PhpValue single;
  std::vector<PhpValue> several;
  if (args.size() > 2) several.reserve(args.size() - 1);
  for (size_t i = 1; i < args.size(); ++i) {
    auto v = eval_expr(args[i]);
    if (!v) return ValueResult(std::unexpected(std::move(v.error())));
    if (args.size() == 2) {
      single = std::move(*v);
    } else {
      several.push_back(std::move(*v));
    }
  }
  const std::span<PhpValue> added = args.size() == 2 ? std::span<PhpValue>(&single, 1)
                                                     : std::span<PhpValue>(several);
  const size_t count = target.array_value().size() + added.size();
  if (count > vm.max_array_size) {
    return ValueResult(std::unexpected(VmError::array_size_limit(count)));
  }
  vm.charge(kEntryBytes * added.size());

  if (at_front) {
    // The new values under 0..k-1, then the old entries: string keys kept,
    // integer keys renumbered from k.
    PhpArray rebuilt;
    value::ArrayMap& map = rebuilt.as_mut_map();
    map.reserve(count);
    int64_t next = 0;
    for (auto& v : added) map.insert(PhpArrayKey(next++), std::move(v));
    for (const auto item : target.array_value().map()) {
      map.insert(item.key.is_int() ? PhpArrayKey(next++) : item.key, item.value);
    }
    vm.charge(kEntryBytes * target.array_value().size());
    append_memo_ = {};
    target = PhpValue();
    set_var(*name, PhpValue::from_array(std::move(rebuilt)));
    return ValueResult(PhpValue::from_int(static_cast<int64_t>(count)));
  }

  update_array_var(*name, target, [&](PhpArray& arr) {
    for (auto& v : added) {
      const int64_t key = next_index_for(arr);
      arr.as_mut_map().insert(PhpArrayKey(key), std::move(v));
      remember_append(arr, key);
    }
  });
  return ValueResult(PhpValue::from_int(static_cast<int64_t>(count)));
}

std::optional<ValueResult> Evaluator::eval_array_pop_byref(const std::vector<Expr>& args,
                                                            bool from_front) {
  const std::string* name = plain_variable(args[0]);
  if (name == nullptr) return std::nullopt;
  PhpValue target = get_var(*name);
  if (!target.is_array()) return std::nullopt;
  if (target.array_value().empty()) {
    // array_pop writes the empty array back; array_shift writes nothing.
    if (!from_front) set_var(*name, std::move(target));
    return ValueResult(PhpValue());
  }

  PhpValue removed;
  if (from_front) {
    // The other entries in order: string keys kept, integer keys
    // renumbered from 0.
    const value::ArrayMap& old = target.array_value().map();
    PhpArray rebuilt;
    value::ArrayMap& map = rebuilt.as_mut_map();
    map.reserve(old.size() - 1);
    int64_t next = 0;
    bool first = true;
    for (const auto item : old) {
      if (first) {
        removed = item.value;
        first = false;
        continue;
      }
      map.insert(item.key.is_int() ? PhpArrayKey(next++) : item.key, item.value);
    }
    target = PhpValue();
    set_var(*name, PhpValue::from_array(std::move(rebuilt)));
  } else {
    update_array_var(*name, target, [&](PhpArray& arr) {
      value::ArrayMap& map = arr.as_mut_map();
      const PhpArrayKey key = map.at(map.size() - 1)->key;
      removed = std::move(*map.remove(key));
    });
  }
  append_memo_ = {};
  return ValueResult(std::move(removed));
}

ValueResult Evaluator::eval_array_splice_byref(const std::vector<Expr>& args) {
  const std::string* name = plain_variable(args[0]);
  if (name == nullptr) {
    std::vector<PhpValue> values;
    values.reserve(args.size());
    for (const Expr& a : args) {
      auto v = eval_expr(a);
      if (!v) return v;
      values.push_back(std::move(*v));
    }
    if (auto answer = builtins.call("array_splice", values)) return std::move(*answer);
    return PhpValue();
  }

  auto offset_v = eval_expr(args[1]);
  if (!offset_v) return offset_v;
  const int64_t offset = offset_v->to_int();
  std::optional<int64_t> length;
  if (args.size() >= 3) {
    auto v = eval_expr(args[2]);
    if (!v) return v;
    length = v->to_int();
  }
  std::vector<PhpValue> replacement;
  if (args.size() >= 4) {
    auto v = eval_expr(args[3]);
    if (!v) return v;
    if (v->is_array()) {
      replacement = values_of(v->array_value());
    } else {
      replacement.push_back(std::move(*v));
    }
  }

  PhpValue target = get_var(*name);
  if (!target.is_array()) return PhpValue::from_array(PhpArray());
  std::vector<PhpValue> vals = values_of(target.array_value());
  const int64_t size = static_cast<int64_t>(vals.size());
  const int64_t start = offset < 0 ? std::max<int64_t>(size + offset, 0) : std::min(offset, size);
  int64_t end = size;
  if (length) {
    end = *length >= 0 ? start + std::min(*length, size - start) : std::max(size + *length, start);
  }
  const size_t kept = vals.size() - static_cast<size_t>(end - start);
  const size_t count = kept + replacement.size();
  if (count > vm.max_array_size) return std::unexpected(VmError::array_size_limit(count));
  vm.charge(kEntryBytes * count);

  const auto first = vals.begin() + start;
  const auto last = vals.begin() + end;
  PhpArray removed = list_of(first, last);
  std::vector<PhpValue> rest;
  rest.reserve(count);
  std::move(vals.begin(), first, std::back_inserter(rest));
  std::move(replacement.begin(), replacement.end(), std::back_inserter(rest));
  std::move(last, vals.end(), std::back_inserter(rest));
  target = PhpValue();
  append_memo_ = {};
  set_var(*name, PhpValue::from_array(list_of(rest.begin(), rest.end())));
  return PhpValue::from_array(std::move(removed));
}

ValueResult Evaluator::eval_preg_match_byref(const std::vector<Expr>& args, bool all) {
  auto pattern_v = eval_expr(args[0]);
  if (!pattern_v) return pattern_v;
  auto subject_v = eval_expr(args[1]);
  if (!subject_v) return subject_v;
  const PhpString pattern = pattern_v->to_php_string();
  const PhpString subject_bytes = subject_v->to_php_string();
  const std::string_view subject = subject_bytes.view();
  const std::string* target = plain_variable(args[2]);

  const auto re = builtins::PhpPattern::compile(builtins::strip_php_regex_delimiters(pattern.view()));
  if (!re) {
    if (target != nullptr) set_var(*target, PhpValue::from_array(PhpArray()));
    return PhpValue::from_int(0);
  }
  if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));

  const size_t groups = re->groups();
  const auto& names = re->names();
  builtins::GroupSpans found;
  const auto group_text = [&](size_t g) {
    return found[g] ? PhpValue::from_bytes(subject.substr(found[g]->start, found[g]->end - found[g]->start))
                    : PhpValue::from_string(PhpString::empty());
  };
  // The keys of one group list: a named group's name before its number.
  const auto keys_of = [&](size_t g, auto&& put) {
    for (const auto& [name, number] : names) {
      if (number == g) put(PhpArrayKey::from_bytes(name));
    }
    put(PhpArrayKey(static_cast<int64_t>(g)));
  };

  if (!all) {
    PhpArray out;
    const auto matched = re->search(subject, 0, found);
    if (matched && *matched) {
      if (auto r = make_room(kEntryBytes * (groups + names.size()) + (found[0]->end - found[0]->start) * 2); !r) {
        return std::unexpected(std::move(r.error()));
      }
      value::ArrayMap& map = out.as_mut_map();
      map.reserve(groups + names.size());
      uint64_t bytes = 0;
      for (size_t g = 0; g < groups; ++g) {
        const PhpValue text = group_text(g);
        bytes += text.string_value().size();
        keys_of(g, [&](PhpArrayKey k) { map.insert(std::move(k), text); });
      }
      vm.charge(kEntryBytes * (groups + names.size()) + bytes);
    }
    if (target != nullptr) set_var(*target, PhpValue::from_array(std::move(out)));
    return PhpValue::from_int(matched && *matched ? 1 : 0);
  }

  std::vector<PhpArray> lists(groups);
  size_t matches = 0;
  size_t pos = 0;
  uint64_t pending = 0;
  while (matches < kMaxMatchesCollected && pos <= subject.size()) {
    const auto hit = re->search(subject, pos, found);
    if (!hit || !*hit) break;
    if (matches % kMatchesPerTick == 0) {
      if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
    }
    // What this match adds: one entry per group and the groups' bytes.
    uint64_t adds = kEntryBytes * groups;
    for (const auto& g : found) adds += g ? g->end - g->start : 0;
    pending += adds;
    if (auto r = make_room(pending); !r) return std::unexpected(std::move(r.error()));
    const auto key = PhpArrayKey(static_cast<int64_t>(matches));
    for (size_t g = 0; g < groups; ++g) lists[g].as_mut_map().insert(key, group_text(g));
    ++matches;
    const size_t match_end = found[0]->end;
    if (found[0]->start == match_end) {
      // An empty match: the next search starts one character further on.
      if (match_end >= subject.size()) break;
      pos = re->step_after_empty(subject, match_end);
    } else {
      pos = match_end;
    }
  }
  vm.charge(pending);
  if (target != nullptr) {
    PhpArray out;
    value::ArrayMap& map = out.as_mut_map();
    map.reserve(groups + names.size());
    for (size_t g = 0; g < groups; ++g) {
      keys_of(g, [&](PhpArrayKey k) { map.insert(std::move(k), PhpValue::from_array(lists[g])); });
    }
    set_var(*target, PhpValue::from_array(std::move(out)));
  }
  return PhpValue::from_int(static_cast<int64_t>(matches));
}

}  // namespace tarnwick::php_vm::evaluator
