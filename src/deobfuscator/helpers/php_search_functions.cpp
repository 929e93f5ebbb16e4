// Safe PHP functions that search, compare and replace strings.
#include <algorithm>
#include <vector>

#include "deobfuscator/helpers/decode_ops.hpp"
#include "deobfuscator/helpers/safe_functions.hpp"
#include "deobfuscator/helpers/safe_text.hpp"
#include "deobfuscator/helpers/interpreter_hooks.hpp"

namespace tarnwick::deobfuscator::helpers::safe_exec::fns {
namespace {

using decode_ops::byte_view;
using decode_ops::bytes_to_latin1;

// str_replace reads the clock once per this many subject positions.
constexpr size_t kDeadlineCheckInterval = 4096;

// A subject lower-cased for caseless search, with the way back from
// positions in the lowered copy to positions in the subject.
struct LoweredText {
  std::string lowered;
  // Empty when every character kept its encoded length (positions agree);
  // else, per lowered byte offset (size + 1 entries), the subject offset of
  // the character starting there, or npos inside a character's expansion.
  std::vector<size_t> subject_offset;

  size_t to_subject(size_t lowered_pos) const {
    return subject_offset.empty() ? lowered_pos : subject_offset[lowered_pos];
  }
};

LoweredText lower_with_offsets(std::string_view subject) {
  LoweredText t;
  t.lowered.reserve(subject.size());
  bool even = true;
  for (size_t pos = 0; pos < subject.size();) {
    const auto ch = decode_ops::next_char(subject, pos);
    const size_t before = t.lowered.size();
    text::append_lower(t.lowered, ch.code_point);
    even = even && t.lowered.size() - before == ch.length;
    pos += ch.length;
  }
  if (even && t.lowered.size() == subject.size()) return t;
  // Rare: some character changed its length; map the boundaries.
  t.subject_offset.assign(t.lowered.size() + 1, std::string::npos);
  std::string scratch;
  size_t lowered_pos = 0;
  for (size_t pos = 0; pos < subject.size();) {
    const auto ch = decode_ops::next_char(subject, pos);
    t.subject_offset[lowered_pos] = pos;
    scratch.clear();
    text::append_lower(scratch, ch.code_point);
    lowered_pos += scratch.size();
    pos += ch.length;
  }
  t.subject_offset[lowered_pos] = subject.size();
  return t;
}

}  // namespace

Result strstr(Args a) {
  const std::string haystack = byte_view(a[0]);
  const std::string needle = byte_view(a[1]);
  if (needle.empty()) return std::nullopt;
  const size_t hit = haystack.find(needle);
  if (hit == std::string::npos) return std::nullopt;
  return bytes_to_latin1(std::string_view(haystack).substr(hit));
}

Result stristr(Args a) {
  const std::string haystack = byte_view(a[0]);
  const std::string needle = byte_view(a[1]);
  if (needle.empty()) return std::nullopt;
  const size_t hit = text::ascii_lower(haystack).find(text::ascii_lower(needle));
  if (hit == std::string::npos) return std::nullopt;
  return bytes_to_latin1(std::string_view(haystack).substr(hit));
}

Result strcmp(Args a) {
  const int c = std::string_view(a[0]).compare(std::string_view(a[1]));
  return std::string(c < 0 ? "-1" : c > 0 ? "1" : "0");
}

Result str_replace(Args a) {
  const std::string search = byte_view(a[0]);
  const std::string replace = byte_view(a[1]);
  const std::string subject = byte_view(a[2]);
  if (search.empty()) return bytes_to_latin1(subject);
  std::string out;
  out.reserve(subject.size());
  auto find_from = [&](size_t from) { return std::min(subject.find(search, from), subject.size()); };
  size_t hit = find_from(0);  // next occurrence at or after pos (size() when none)
  size_t next_check = 0;
  for (size_t pos = 0; pos < subject.size();) {
    if (pos >= next_check) {
      // Past the deadline the rest is copied as it is.
      if (interpreter_deadline_passed()) {
        if (!text::append_capped(out, std::string_view(subject).substr(pos))) return std::nullopt;
        break;
      }
      next_check = (pos / kDeadlineCheckInterval + 1) * kDeadlineCheckInterval;
    }
    if (hit == pos) {
      if (!text::append_capped(out, replace)) return std::nullopt;
      pos += search.size();
      hit = find_from(pos);
      continue;
    }
    // Copy up to the next occurrence, stopping at the next clock reading.
    const size_t stop = std::min(hit, next_check);
    if (!text::append_capped(out, std::string_view(subject).substr(pos, stop - pos))) {
      return std::nullopt;
    }
    pos = stop;
  }
  return bytes_to_latin1(out);
}

Result str_ireplace(Args a) {
  const std::string& search = a[0];
  const std::string& replace = a[1];
  const std::string& subject = a[2];
  if (search.empty()) return subject;
  const std::string needle = text::unicode_lower(search);
  const LoweredText hay = lower_with_offsets(subject);
  std::string out;
  out.reserve(subject.size());
  size_t copied = 0;
  size_t from = 0;
  for (size_t hit; (hit = hay.lowered.find(needle, from)) != std::string::npos;) {
    const size_t start = hay.to_subject(hit);
    const size_t end = hay.to_subject(hit + needle.size());
    if (start == std::string::npos || end == std::string::npos) {
      from = hit + 1;  // the match would cut a character of the subject
      continue;
    }
    const std::string_view gap = std::string_view(subject).substr(copied, start - copied);
    if (!text::append_capped(out, gap) || !text::append_capped(out, replace)) return std::nullopt;
    copied = end;
    from = hit + needle.size();
  }
  if (!text::append_capped(out, std::string_view(subject).substr(copied))) return std::nullopt;
  return out;
}

}  // namespace tarnwick::deobfuscator::helpers::safe_exec::fns
