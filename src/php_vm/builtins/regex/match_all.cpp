// preg_match_all over the library's pattern engine (bytes in, bytes out),
// and ereg/eregi as a case-blind substring test.
//
// preg_match_all reads the run's deadline before every 1,024th match. Its
// result is bounded too: it is one nested array, and when its entries
// counted through all groups' lists would pass the run's budget, or the
// captured texts add up to more than the string cap, the call answers not
// handled rather than build many copies of a large subject.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "php_vm/builtins/library_support.hpp"
#include "php_vm/builtins/regex/match_all.hpp"
#include "php_vm/builtins/regex/delimiters.hpp"
#include "php_vm/builtins/regex/engine.hpp"
#include "php_vm/builtins/state.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::builtins::arms {
namespace {

using value::PhpArray;
using value::PhpArrayKey;
using value::PhpValue;

// Matches between two reads of the clock.
constexpr uint64_t kDeadlineStride = 1'024;


}  // namespace

BuiltinAnswer preg_match_all(std::string_view, BuiltinArgs args) {
  if (args.size() < 2) return PhpValue::from_bool(false);
  if (deadline_passed()) return std::nullopt;
  const auto re = PhpPattern::compile(strip_php_regex_delimiters(args[0].to_php_string().view()));
  if (!re) return PhpValue::from_bool(false);
  const value::PhpString subject = args[1].to_php_string();
  const std::string_view text = subject.view();

  const auto& state = thread_state();
  const size_t groups = re->groups();
  const uint64_t entry_cap = entries_within_budget();
  if (groups > entry_cap) return std::nullopt;
  GroupSpans found;
  std::vector<value::ArrayMap> lists(groups);
  uint64_t matches = 0;
  uint64_t bytes = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    if (matches % kDeadlineStride == 0 && deadline_passed()) return std::nullopt;
    const auto hit = re->search(text, pos, found);
    if (!hit) return PhpValue::from_bool(false);
    if (!*hit) break;
    const size_t start = found[0]->start;
    const size_t end = found[0]->end;
    ++matches;
    if (matches > entry_cap / groups) return std::nullopt;
    for (size_t g = 0; g < groups; ++g) {
      const std::string_view piece =
          found[g] ? text.substr(found[g]->start, found[g]->end - found[g]->start) : std::string_view();
      bytes += piece.size();
      if (bytes > state.max_string_len) return std::nullopt;
      lists[g].insert(PhpArrayKey(static_cast<int64_t>(lists[g].size())), PhpValue::from_bytes(piece));
    }
    // After an empty match the search moves on by one character, so every
    // position yields at most one empty match.
    if (end > start) {
      pos = end;
    } else {
      if (end >= text.size()) break;
      pos = re->step_after_empty(text, end);
    }
  }
  charge_entries(matches * groups + groups);
  value::ArrayMap result;
  for (size_t g = 0; g < groups; ++g) {
    result.insert(PhpArrayKey(static_cast<int64_t>(g)),
                  PhpValue::from_array(PhpArray::from(std::move(lists[g]))));
  }
  return PhpValue::from_array(PhpArray::from(std::move(result)));
}

BuiltinAnswer ereg(std::string_view, BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const std::string pattern =
      utils::unicode_lower(args[0].to_php_string().to_string_lossy());
  const std::string subject =
      utils::unicode_lower(args[1].to_php_string().to_string_lossy());
  if (subject.find(pattern) != std::string::npos) return PhpValue::from_int(1);
  return PhpValue::from_bool(false);
}

}  // namespace tarnwick::php_vm::builtins::arms
