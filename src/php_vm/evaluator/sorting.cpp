// The sort functions. Those that take their array by reference reorder the
// array of a plain variable and store it back; the user-comparison sorts run
// their callback over a private copy in a fixed bubble order (so droppers
// that hide code in a comparison function run it as often as expected) and
// leave the caller's array as it was.
#include <algorithm>

#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/php_vm.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using utils::ascii_lower;

// Byte order of PHP string forms, a proper prefix first.
bool string_less(const PhpValue& a, const PhpValue& b) {
  // Both string forms are held in locals because the views compared below point into them. The
  // comparison is textual even for numbers, so 10 sorts before 9 because '1' is less than '9'.
  const PhpString sa = a.to_php_string();
  const PhpString sb = b.to_php_string();
  return sa.view() < sb.view();  // string_view compares as unsigned bytes
}

// An integer key is written out in decimal, which gives key_less a common form when only one of
// its two keys is an integer.
std::string key_text(const PhpArrayKey& k) {
  return k.is_int() ? std::to_string(k.int_value()) : std::string(k.string_value().view());
}

bool key_less(const PhpArrayKey& a, const PhpArrayKey& b) {
  // Two integer keys compare by value, so 9 comes before 10; as text they would come out the other
  // way round.
  if (a.is_int() && b.is_int()) return a.int_value() < b.int_value();
  if (!a.is_int() && !b.is_int()) return a.string_value().view() < b.string_value().view();
  return key_text(a) < key_text(b);
}

// The name of the plain variable the first argument is, or null.
const std::string* plain_variable(const std::vector<Expr>& args) {
  if (args.empty()) return nullptr;
  const auto* v = std::get_if<ast::expr::Variable>(&args[0].node);
  // The pointer refers to the name stored inside `args`, so it is good only as long as that vector
  // lives.
  return v != nullptr ? &v->name : nullptr;
}

}  // namespace

// Takes the argument expressions rather than their values, because the result has to be stored
// back under the variable's name. The old keys are dropped: ['x' => 'b', 'y' => 'a'] becomes [0 =>
// 'a', 1 => 'b'] under sort. A name other than sort or rsort leaves the order as it is but still
// renumbers the keys.
ValueResult Evaluator::eval_sort_byref(std::string_view lname, const std::vector<Expr>& args) {
  const std::string* name = plain_variable(args);
  if (name == nullptr) return PhpValue::from_bool(true);
  const PhpValue current = get_var(*name);
  if (!current.is_array()) return PhpValue::from_bool(true);
  std::vector<PhpValue> items;
  items.reserve(current.array_value().size());
  for (const auto item : current.array_value().map()) items.push_back(item.value);
  if (lname == "sort") {
    std::stable_sort(items.begin(), items.end(), string_less);
  } else if (lname == "rsort") {
    // Descending order comes from swapping the operands, not from reversing an ascending result,
    // so elements with equal string forms keep their original order here too.
    std::stable_sort(items.begin(), items.end(),
                     [](const PhpValue& a, const PhpValue& b) { return string_less(b, a); });
  }
  PhpArray sorted;
  value::ArrayMap& map = sorted.as_mut_map();
  map.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    map.insert(PhpArrayKey(static_cast<int64_t>(i)), std::move(items[i]));
  }
  set_var(*name, PhpValue::from_array(std::move(sorted)));
  return PhpValue::from_bool(true);
}

// Sorts whole key and value pairs, so each value keeps its key and only the iteration order
// changes. As in eval_sort_byref, an argument that is not a plain variable holding an array
// changes nothing and still yields true.
ValueResult Evaluator::eval_assoc_sort_byref(std::string_view lname, const std::vector<Expr>& args) {
  const std::string* name = plain_variable(args);
  if (name == nullptr) return PhpValue::from_bool(true);
  const PhpValue current = get_var(*name);
  if (!current.is_array()) return PhpValue::from_bool(true);
  using Entry = std::pair<PhpArrayKey, PhpValue>;
  std::vector<Entry> entries;
  entries.reserve(current.array_value().size());
  for (const auto item : current.array_value().map()) entries.emplace_back(item.key, item.value);
  if (lname == "asort") {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return string_less(a.second, b.second); });
  } else if (lname == "arsort") {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return string_less(b.second, a.second); });
  } else if (lname == "ksort") {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return key_less(a.first, b.first); });
  } else {
    // Reached by every name other than asort, arsort and ksort, so an unknown name sorts by key in
    // descending order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return key_less(b.first, a.first); });
  }
  set_var(*name, PhpValue::from_array(PhpArray::from_pairs(std::move(entries))));
  return PhpValue::from_bool(true);
}

// The result is only a bool: false when the first argument is not an array, otherwise true once
// all comparisons have run. The number of callback calls depends on the element count alone, n *
// (n - 1) / 2, because no pass ends early when nothing was swapped. Four elements give 3 + 2 + 1 =
// 6 calls; none or one gives no call.
ValueResult Evaluator::eval_usort(std::span<const PhpValue> args) {
  if (!args[0].is_array()) return PhpValue::from_bool(false);
  const PhpValue& callback = args[1];
  std::vector<PhpValue> work;
  work.reserve(args[0].array_value().size());
  for (const auto item : args[0].array_value().map()) work.push_back(item.value);
  // Worked out once, before the loops, since the same name serves every comparison. A closure is
  // called through its own parts and leaves this empty.
  const std::string name =
      callback.is_closure() ? std::string() : ascii_lower(php_string_to_string(callback.to_php_string()));
  const size_t n = work.size();
  for (size_t pass = 1; pass < n; ++pass) {
    for (size_t j = 0; j + pass < n; ++j) {
      // The tick is taken per comparison, so the quadratic loop stays within the run's limits even
      // when the callback does very little.
      if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
      const PhpValue pair[2] = {work[j], work[j + 1]};
      ValueResult r = callback.is_closure()
                          ? call_closure(callback.closure_value().params.items(),
                                         callback.closure_value().body.items(),
                                         callback.closure_value().captured, pair)
                          : call_function_by_name(name, pair);
      if (!r) return r;
      // Only a positive result swaps, so values the callback calls equal keep their order. A swap
      // moves the larger value right, where the next step of the pass compares it again.
      if (r->to_int() > 0) std::swap(work[j], work[j + 1]);
    }
  }
  return PhpValue::from_bool(true);
}

}  // namespace tarnwick::php_vm::evaluator
