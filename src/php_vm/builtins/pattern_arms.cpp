// preg_match_all over the automaton engine, and ereg/eregi as a case-blind
// substring test.
//
// preg_match_all reads the run's deadline before every 1,024th match. Its
// result is bounded too: it is one nested array, and when its entries
// counted through all groups' lists would pass the array cap, or the
// captured texts add up to more than the string cap, the call answers not
// handled rather than build many copies of a large subject.
#include <re2/re2.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "php_vm/builtins/number_arms.hpp"
#include "php_vm/builtins/regex_delimiters.hpp"
#include "php_vm/builtins/state.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::builtins::arms {
namespace {

using value::PhpArray;
using value::PhpArrayKey;
using value::PhpValue;

// Matches between two reads of the clock.
constexpr uint64_t kDeadlineStride = 1'024;

// Length of the UTF-8 character that starts at `i` (1 for a stray byte; the
// texts here are already valid UTF-8).
size_t char_length(std::string_view s, size_t i) {
  const auto b = static_cast<uint8_t>(s[i]);
  size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  return std::min(n, s.size() - i);
}

}  // namespace

BuiltinAnswer preg_match_all(std::string_view, BuiltinArgs args) {
  if (args.size() < 2) return PhpValue::from_bool(false);
  if (deadline_passed()) return std::nullopt;
  const std::string pattern_text = args[0].to_php_string().to_string_lossy();
  const std::string subject = args[1].to_php_string().to_string_lossy();
  const RegexLiteral literal = strip_php_regex_delimiters(pattern_text);

  RE2::Options options;
  options.set_case_sensitive(!literal.case_insensitive);
  options.set_dot_nl(true);
  options.set_log_errors(false);
  const RE2 re(literal.expression, options);
  if (!re.ok()) return PhpValue::from_bool(false);

  const auto& state = thread_state();
  const size_t groups = static_cast<size_t>(re.NumberOfCapturingGroups()) + 1;
  if (groups > state.max_array_len) return std::nullopt;
  std::vector<re2::StringPiece> found(groups);
  std::vector<value::ArrayMap> lists(groups);
  const std::string_view text = subject;
  uint64_t matches = 0;
  uint64_t bytes = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    if (matches % kDeadlineStride == 0 && deadline_passed()) return std::nullopt;
    if (!re.Match(text, pos, text.size(), RE2::UNANCHORED, found.data(), static_cast<int>(groups))) {
      break;
    }
    const auto start = static_cast<size_t>(found[0].data() - text.data());
    const size_t end = start + found[0].size();
    ++matches;
    if (matches > state.max_array_len / groups) return std::nullopt;
    for (size_t g = 0; g < groups; ++g) {
      bytes += found[g].size();
      if (bytes > state.max_string_len) return std::nullopt;
      const std::string_view piece =
          found[g].data() == nullptr ? std::string_view() : std::string_view(found[g].data(), found[g].size());
      lists[g].insert(PhpArrayKey(static_cast<int64_t>(lists[g].size())), PhpValue::from_bytes(piece));
    }
    // After an empty match the search moves on by one character, so every
    // position yields at most one empty match.
    if (end > start) {
      pos = end;
    } else {
      if (end >= text.size()) break;
      pos = end + char_length(text, end);
    }
  }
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
