// Search, slicing and replacement builtins on byte strings.
#include "php_vm/builtins/strings/search.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "php_vm/builtins/library.hpp"
#include "php_vm/builtins/state.hpp"
#include "php_vm/builtins/strings/scan.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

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

// The pairs of a replacement array (see `strtr_pairs`), longest search
// text first; pairs of equal length keep the array's order.
StrtrPairs replacement_pairs(const PhpArray& array) {
  StrtrPairs pairs = strtr_pairs(array);
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
    return a.first.size() > b.first.size();
  });
  return pairs;
}

// A pair as the scan of strtr tries it.
struct Candidate {
  std::string_view search;
  std::string_view replacement;
};

// True when `search` (whose first byte is known to match) lies at `at`.
bool matches_at(const char* at, std::string_view search) {
  if (search.size() <= 16) {
    for (size_t k = 1; k < search.size(); ++k) {
      if (at[k] != search[k]) return false;
    }
    return true;
  }
  return std::char_traits<char>::compare(at + 1, search.data() + 1, search.size() - 1) == 0;
}

// An output buffer for many short appends: bytes are written into room
// reserved ahead (doubling, never past what the caller's cap allows), and
// short pieces are copied inline rather than through a library call.
class ByteSink {
 public:
  // `limit`: the most bytes the caller will append; growth stops there.
  ByteSink(size_t initial, size_t limit) : limit_(limit) {
    buf_.resize(std::min(std::max<size_t>(initial, 16), std::max<size_t>(limit, 16)));
  }
  [[nodiscard]] size_t size() const { return used_; }
  void append(const char* p, size_t len) {
    if (buf_.size() - used_ < len) {
      buf_.resize(std::max(std::min(buf_.size() * 2, limit_), used_ + len));
    }
    char* w = buf_.data() + used_;
    if (len <= 8) {
      for (size_t i = 0; i < len; ++i) w[i] = p[i];
    } else {
      std::char_traits<char>::copy(w, p, len);
    }
    used_ += len;
  }
  void append(std::string_view v) { append(v.data(), v.size()); }
  std::string take() && {
    buf_.resize(used_);
    return std::move(buf_);
  }

 private:
  std::string buf_;
  size_t used_ = 0;
  size_t limit_;
};

// strtr with replacement pairs. At each position the pairs that start with
// its byte are tried longest first; replaced text is never scanned again.
// Bytes between replacements are copied in one piece.
BuiltinAnswer translate_pairs(const PhpString& subject, const PhpArray& array) {
  if (subject.is_empty()) return PhpValue::from_string(PhpString::empty());
  const StrtrPairs pairs = replacement_pairs(array);
  if (pairs.empty()) return PhpValue::from_bytes(subject.view());
  // Candidates per first byte, in the pairs' order.
  std::array<std::vector<Candidate>, 256> by_first;
  std::array<bool, 256> starts{};
  for (const auto& pair : pairs) {
    const auto first = static_cast<unsigned char>(pair.first[0]);
    by_first[first].push_back({pair.first, pair.second});
    starts[first] = true;
  }
  const uint64_t cap = result_byte_limit();
  const char* const data = subject.view().data();
  const size_t n = subject.size();
  ByteSink out(static_cast<size_t>(std::min<uint64_t>(n, cap)),
               static_cast<size_t>(std::min<uint64_t>(cap, SIZE_MAX)));
  size_t pos = 0;
  size_t copied = 0;  // bytes before this are in `out` already
  size_t next_test = 0;
  // The longest pair that lies at `at`, if any.
  const auto pair_at = [&](size_t at) -> const Candidate* {
    for (const auto& c : by_first[static_cast<unsigned char>(data[at])]) {
      if (n - at >= c.search.size() && matches_at(data + at, c.search)) return &c;
    }
    return nullptr;
  };
  const auto replace_at = [&](size_t at, const Candidate& hit) {
    if (out.size() + (at - copied) + hit.replacement.size() > cap) return false;
    out.append(data + copied, at - copied);
    out.append(hit.replacement);
    pos = at + hit.search.size();
    copied = pos;
    return true;
  };
  while (pos < n) {
    if (pos >= next_test) {
      // Many pairs sharing a first byte make each position costly: a run
      // past its deadline stops here rather than finish the scan.
      if (deadline_passed()) return std::nullopt;
      next_test = (pos / kStrtrDeadlineStride + 1) * kStrtrDeadlineStride;
    }
    const size_t limit = std::min(n, next_test);
    while (pos < limit) {
      if (pos + 16 <= limit) {
        // The positions of the next sixteen bytes that some pair starts
        // with, found without a branch per byte; each is tried in turn,
        // skipping those a replacement has already covered.
        const size_t block = pos;
        uint32_t mask = 0;
        for (unsigned k = 0; k < 16; ++k) {
          mask |= static_cast<uint32_t>(starts[static_cast<unsigned char>(data[block + k])]) << k;
        }
        while (mask != 0) {
          const size_t at = block + static_cast<size_t>(std::countr_zero(mask));
          mask &= mask - 1;
          if (at < pos) continue;
          if (const Candidate* hit = pair_at(at)) {
            if (!replace_at(at, *hit)) return std::nullopt;
          }
        }
        pos = std::max(pos, block + 16);
        continue;
      }
      if (starts[static_cast<unsigned char>(data[pos])]) {
        if (const Candidate* hit = pair_at(pos)) {
          if (!replace_at(pos, *hit)) return std::nullopt;
          continue;
        }
      }
      ++pos;
    }
  }
  if (out.size() + (n - copied) > cap) return std::nullopt;
  out.append(data + copied, n - copied);
  return PhpValue::from_string(PhpString(std::move(out).take()));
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
  std::string out(subject.view());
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
  const int64_t limit = args.size() > 2 ? args[2].to_int() : 0;
  // The number of pieces is counted before anything is built, so a split
  // past the array cap is refused without allocating it.
  const uint64_t total = bytes_count(str.view(), sep.view()) + 1;
  uint64_t count = total;
  bool drop_rest = false;  // all pieces but the last |limit|
  if (limit < 0) {
    const uint64_t dropped = 0 - static_cast<uint64_t>(limit);
    count = total > dropped ? total - dropped : 0;
    drop_rest = true;
  } else if (limit > 0) {
    // The last piece kept holds the rest of the string, separators included.
    count = std::min(total, static_cast<uint64_t>(limit));
  }
  if (count > entries_within_budget()) return std::nullopt;
  charge_entries(count);
  if (count == 0) return PhpValue::from_array(PhpArray());
  // The list is built as the pieces are found; with a negative limit the
  // piece holding the rest is not kept.
  const auto keep = static_cast<size_t>(count);
  ArrayMap map;
  map.reserve(keep);
  for_each_split_piece(str.view(), sep.view(), drop_rest ? keep + 1 : keep, [&](std::string_view piece) {
    if (map.size() < keep) map.push_next(PhpValue::from_bytes(piece));
  });
  return PhpValue::from_array(PhpArray::from(std::move(map)));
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
