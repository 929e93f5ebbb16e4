// Search, slicing and replacement builtins on byte strings.
#include "php_vm/builtins/string_builtins.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "php_vm/builtins/state.hpp"
#include "php_vm/builtins/string_search.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using value::ArrayMap;
using value::PhpArray;
using value::PhpArrayKey;
using value::PhpString;
using value::PhpValue;

// Scan positions of the pair scan of strtr between two deadline tests.
constexpr size_t kStrtrDeadlineStride = 4096;

PhpValue no_match() { return PhpValue::from_bool(false); }

std::string folded(std::string_view bytes) {
  std::string out(bytes);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

// The first occurrence of `needle` at or after the offset of argument 2.
BuiltinAnswer find_first(BuiltinArgs args, bool fold) {
  if (args.size() < 2) return std::nullopt;
  const PhpString h = args[0].to_php_string();
  const PhpString n = args[1].to_php_string();
  const int64_t offset = args.size() > 2 ? args[2].to_int() : 0;
  // No counting from the end: a negative offset, or one past the end, fails.
  if (offset < 0 || static_cast<uint64_t>(offset) > h.size() || n.is_empty()) return no_match();
  const size_t at = fold ? folded(h.view()).find(folded(n.view()), static_cast<size_t>(offset))
                         : h.view().find(n.view(), static_cast<size_t>(offset));
  if (at == std::string::npos) return no_match();
  return PhpValue::from_int(static_cast<int64_t>(at));
}

BuiltinAnswer find_last(BuiltinArgs args, bool fold) {
  if (args.size() < 2) return std::nullopt;
  const PhpString h = args[0].to_php_string();
  const PhpString n = args[1].to_php_string();
  if (n.is_empty() || n.size() > h.size()) return no_match();
  const size_t at = fold ? folded(h.view()).rfind(folded(n.view())) : h.view().rfind(n.view());
  if (at == std::string::npos) return no_match();
  return PhpValue::from_int(static_cast<int64_t>(at));
}

uint64_t saturating_inc(uint64_t v) {
  return v == std::numeric_limits<uint64_t>::max() ? v : v + 1;
}

PhpValue list_of(const std::vector<std::string_view>& pieces, size_t count) {
  ArrayMap map;
  map.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    map.insert(PhpArrayKey(static_cast<int64_t>(i)), PhpValue::from_bytes(pieces[i]));
  }
  return PhpValue::from_array(PhpArray::from(std::move(map)));
}

struct Pair {
  PhpString search;
  PhpString replacement;
};

// The pairs of a replacement array, longest search text first; pairs of
// equal length keep the array's order, and empty search texts are left out.
std::vector<Pair> replacement_pairs(const PhpArray& array) {
  std::vector<Pair> pairs;
  pairs.reserve(array.size());
  for (const auto item : array.map()) {
    PhpString search = item.key.is_int()
                           ? PhpString(std::to_string(item.key.int_value()))
                           : item.key.string_value();
    if (search.is_empty()) continue;
    pairs.push_back({std::move(search), item.value.to_php_string()});
  }
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const Pair& a, const Pair& b) { return a.search.size() > b.search.size(); });
  return pairs;
}

// strtr with replacement pairs. At each position the pairs that start with
// its byte are tried longest first; replaced text is never scanned again.
BuiltinAnswer translate_pairs(const PhpString& subject, const PhpArray& array) {
  if (subject.is_empty()) return PhpValue::from_string(PhpString::empty());
  const std::vector<Pair> pairs = replacement_pairs(array);
  if (pairs.empty()) return PhpValue::from_bytes(subject.view());
  // Candidates per first byte, in the pairs' order.
  std::array<std::vector<uint32_t>, 256> by_first;
  for (size_t i = 0; i < pairs.size(); ++i) {
    by_first[static_cast<unsigned char>(pairs[i].search.view()[0])].push_back(
        static_cast<uint32_t>(i));
  }
  const uint64_t cap = thread_state().max_string_len;
  const std::string_view s = subject.view();
  std::string out;
  out.reserve(std::min<uint64_t>(s.size(), cap));
  size_t pos = 0;
  size_t next_test = 0;
  while (pos < s.size()) {
    if (pos >= next_test) {
      // Many pairs sharing a first byte make each position costly: a run
      // past its deadline stops here rather than finish the scan.
      if (deadline_passed()) return std::nullopt;
      next_test = (pos / kStrtrDeadlineStride + 1) * kStrtrDeadlineStride;
    }
    // Copy the bytes no pair starts with in one piece.
    size_t run = pos;
    while (run < s.size() && run < next_test && by_first[static_cast<unsigned char>(s[run])].empty()) ++run;
    if (run > pos) {
      if (out.size() + (run - pos) > cap) return std::nullopt;
      out.append(s.substr(pos, run - pos));
      pos = run;
      continue;
    }
    const Pair* hit = nullptr;
    for (const uint32_t i : by_first[static_cast<unsigned char>(s[pos])]) {
      const std::string_view search = pairs[i].search.view();
      if (s.size() - pos >= search.size() && s.compare(pos, search.size(), search) == 0) {
        hit = &pairs[i];
        break;
      }
    }
    const std::string_view piece = hit != nullptr ? hit->replacement.view() : s.substr(pos, 1);
    if (out.size() + piece.size() > cap) return std::nullopt;
    out.append(piece);
    pos += hit != nullptr ? hit->search.size() : 1;
  }
  return PhpValue::from_string(PhpString(std::move(out)));
}

// strtr with from and to: each byte through the table of its first
// occurrence in from.
PhpValue translate_bytes(const PhpString& subject, std::string_view from, std::string_view to) {
  std::array<int, 256> map;
  map.fill(-1);
  for (size_t j = 0; j < from.size(); ++j) {
    auto& m = map[static_cast<unsigned char>(from[j])];
    if (m != -1) continue;  // the first occurrence decides
    m = j < to.size() ? static_cast<unsigned char>(to[j]) : static_cast<unsigned char>(from[j]);
  }
  std::string out = subject.bytes();
  for (char& c : out) {
    const int m = map[static_cast<unsigned char>(c)];
    if (m >= 0) c = static_cast<char>(m);
  }
  return PhpValue::from_string(PhpString(std::move(out)));
}

}  // namespace

BuiltinAnswer builtin_strlen(BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  if (args[0].is_string()) return PhpValue::from_int(static_cast<int64_t>(args[0].string_value().size()));
  return PhpValue::from_int(static_cast<int64_t>(args[0].to_php_string().size()));
}

BuiltinAnswer builtin_strpos(BuiltinArgs args) { return find_first(args, false); }
BuiltinAnswer builtin_stripos(BuiltinArgs args) { return find_first(args, true); }
BuiltinAnswer builtin_strrpos(BuiltinArgs args) { return find_last(args, false); }
BuiltinAnswer builtin_strripos(BuiltinArgs args) { return find_last(args, true); }

BuiltinAnswer builtin_substr(BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const PhpString str = args[0].to_php_string();
  const auto n = static_cast<int64_t>(str.size());
  const int64_t s = args[1].to_int();
  int64_t start = s >= 0 ? std::min(s, n) : std::max<int64_t>(n + std::max(s, -n), 0);
  if (start >= n) return PhpValue::from_string(PhpString::empty());
  uint64_t end = static_cast<uint64_t>(n);
  if (args.size() > 2) {
    const int64_t len = args[2].to_int();  // NULL counts as 0: empty
    if (len >= 0) {
      end = static_cast<uint64_t>(start) + static_cast<uint64_t>(len);  // no overflow: start < 2^63
    } else {
      const int64_t from_end = n + std::max(len, -n);
      end = static_cast<uint64_t>(std::max(from_end, start));
    }
    end = std::min<uint64_t>(end, static_cast<uint64_t>(n));
  }
  if (end <= static_cast<uint64_t>(start)) return PhpValue::from_string(PhpString::empty());
  return PhpValue::from_bytes(str.view().substr(static_cast<size_t>(start),
                                                static_cast<size_t>(end) - static_cast<size_t>(start)));
}

BuiltinAnswer builtin_explode(BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const PhpString sep = args[0].to_php_string();
  if (sep.is_empty()) return std::nullopt;
  const PhpString str = args[1].to_php_string();
  const uint64_t cap = thread_state().max_array_len;
  const int64_t limit = args.size() > 2 ? args[2].to_int() : 0;
  if (limit < 0) {
    // All pieces but the last |limit|.
    const uint64_t dropped = 0 - static_cast<uint64_t>(limit);
    const uint64_t total = bytes_count(str.view(), sep.view()) + 1;
    if (total <= dropped) return PhpValue::from_array(PhpArray());
    const uint64_t keep = total - dropped;
    if (keep > cap) return std::nullopt;
    const auto pieces = bytes_split(str.view(), sep.view(), static_cast<size_t>(keep + 1));
    return list_of(pieces, static_cast<size_t>(keep));
  }
  // A positive limit keeps the rest of the string in its last piece; no
  // limit (or 0) takes all pieces. More pieces than the cap are refused
  // after splitting off one past it.
  const uint64_t wanted = limit > 0 ? static_cast<uint64_t>(limit) : std::numeric_limits<uint64_t>::max();
  const auto pieces = bytes_split(str.view(), sep.view(), static_cast<size_t>(std::min(wanted, saturating_inc(cap))));
  if (pieces.size() > cap) return std::nullopt;
  return list_of(pieces, pieces.size());
}

BuiltinAnswer builtin_strtr(BuiltinArgs args) {
  if (args.size() < 2) return std::nullopt;
  const PhpString subject = args[0].to_php_string();
  if (args.size() == 2) {
    if (!args[1].is_array()) return std::nullopt;
    return translate_pairs(subject, args[1].array_value());
  }
  return translate_bytes(subject, args[1].to_php_string().view(), args[2].to_php_string().view());
}

}  // namespace tarnwick::php_vm::builtins
