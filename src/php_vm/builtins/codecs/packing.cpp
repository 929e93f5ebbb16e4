// pack and unpack over the codes a A h H c C n v N V, and x X in unpack.
//
// Both measure what they will make before making it: pack measures its
// whole output against the string cap in a first pass; unpack checks each
// item's entries against the array cap, and the bytes of its string entries
// against the string cap, before making them. Over a cap the call answers
// not handled, so a format of many large items cannot build more than one
// cap of result.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "php_vm/builtins/library_support.hpp"
#include "php_vm/builtins/numbers/functions.hpp"
#include "php_vm/builtins/state.hpp"
#include "php_vm/builtins/two_pass_writer.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using value::PhpArray;
using value::PhpArrayKey;
using value::PhpString;
using value::PhpValue;

// Nibble values of hexadecimal digits (either case); every other byte 0.
constexpr std::array<uint8_t, 256> kNibble = [] {
  std::array<uint8_t, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[static_cast<size_t>(c)] = static_cast<uint8_t>(c - '0');
  for (int c = 'a'; c <= 'f'; ++c) t[static_cast<size_t>(c)] = static_cast<uint8_t>(c - 'a' + 10);
  for (int c = 'A'; c <= 'F'; ++c) t[static_cast<size_t>(c)] = static_cast<uint8_t>(c - 'A' + 10);
  return t;
}();
constexpr char kHexDigits[] = "0123456789abcdef";

struct Repeater {
  bool star = false;
  // With `star` set, `count` keeps its default of 1 and means nothing, so readers of a Repeater
  // test `star` first.
  uint64_t count = 1;
};

// Reads the repeater at `i`: "*", digits, or nothing (count 1). None when
// the digits overflow an unsigned 64-bit number.
std::optional<Repeater> read_repeater(std::string_view f, size_t& i) {
  Repeater r;
  if (i < f.size() && f[i] == '*') {
    r.star = true;
    ++i;
    return r;
  }
  if (i >= f.size() || f[i] < '0' || f[i] > '9') return r;
  uint64_t v = 0;
  while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
    const auto d = static_cast<uint64_t>(f[i] - '0');
    // Checks before multiplying, since unsigned overflow wraps silently. With v =
    // 1844674407370955161 a next digit of 5 just fits the largest 64-bit number, while 6 lowers
    // the bound by one and is refused.
    if (v > (UINT64_MAX - d) / 10) return std::nullopt;
    v = v * 10 + d;
    ++i;
  }
  r.count = v;
  return r;
}

// Width in bytes of the integer codes; 0 for any other code.
size_t int_width(char code) {
  switch (code) {
    case 'c': case 'C': return 1;
    case 'n': case 'v': return 2;
    case 'N': case 'V': return 4;
    default: return 0;
  }
}
bool big_endian(char code) { return code == 'n' || code == 'N'; }

// pack's items, run twice (see TwoPassWriter); the measuring pass also
// finds missing values.
class Packer : public TwoPassWriter<Packer> {
 public:
  using TwoPassWriter::TwoPassWriter;

 private:
  // Gives the base class access to the private members, `scan` among them.
  friend class TwoPassWriter<Packer>;

  // Walks the format once, a code and then its repeater, and stops at the first item that fails.
  // Both passes go through here, so an item must claim the same bytes and use up the same
  // arguments whether it measures or writes.
  bool scan(std::string_view f) {
    size_t i = 0;
    while (i < f.size()) {
      const char code = f[i++];
      const auto rep = read_repeater(f, i);
      if (!rep) return false;
      if (!item(code, *rep)) return false;
    }
    return true;
  }

  const PhpValue* next_value() { return next_ < args_.size() ? &args_[next_++] : nullptr; }
  // Cannot wrap, because each place that advances `next_` stops at the number of values left.
  size_t values_left() const { return args_.size() - next_; }
  // Claims `more` bytes of output; false when they would pass the cap.
  // True with nothing to write while measuring.
  bool claim(uint64_t more, bool& write) {
    // Callers bound `more` first: strings by the cap, hex by the string's length, integers by the
    // values left. With a cap of 10 and 8 bytes claimed, 2 more pass and 3 are refused.
    if (size_ + more > cap_) return false;
    size_ += more;
    write = !measuring_;
    return true;
  }

  bool item(char code, Repeater rep) {
    switch (code) {
      case 'a': case 'A': return strings(code, rep);
      case 'h': case 'H': return hex(code == 'H', rep);
      default: break;
    }
    if (const size_t width = int_width(code); width != 0) return integers(code, width, rep);
    // Codes without a packing skip their count of values.
    if (!rep.star) next_ += static_cast<size_t>(std::min<uint64_t>(rep.count, values_left()));
    return true;
  }

  // Takes one value whatever the repeater says; the count is the width of the field. "A5" with
  // "abc" gives "abc" and two spaces, "a5" pads with NUL bytes instead, and "a2" cuts to "ab".
  bool strings(char code, Repeater rep) {
    const PhpValue* v = next_value();
    if (v == nullptr) return false;
    const auto s = v->to_php_string();
    bool write = false;
    if (rep.star) {
      // All of the string, cut where the output reaches the string cap.
      const uint64_t room = cap_ - std::min(cap_, size_);
      const uint64_t len = std::min<uint64_t>(s.size(), room);
      if (!claim(len, write)) return false;
      if (write) out_.append(s.view().substr(0, static_cast<size_t>(len)));
      return true;
    }
    const uint64_t len = std::min(rep.count, cap_);
    if (!claim(len, write)) return false;
    if (!write) return true;
    if (s.size() < len) {
      out_.append(s.view());
      out_.append(static_cast<size_t>(len - s.size()), code == 'a' ? '\0' : ' ');
    } else {
      out_.append(s.view().substr(0, static_cast<size_t>(len)));
    }
    return true;
  }

  // Packs two digits to a byte, and an odd last digit is paired with 0. For "abc" and a count of
  // 3, `H` gives the bytes AB C0 and `h` gives BA 0C. A count beyond the string's length is cut to
  // it, not padded.
  bool hex(bool high_first, Repeater rep) {
    const PhpValue* v = next_value();
    if (v == nullptr) return false;
    const auto s_str = v->to_php_string();
    const std::string_view s = s_str.view();
    const uint64_t count = rep.star ? s.size() : rep.count;
    const uint64_t digits = std::min<uint64_t>(count, s.size());
    const uint64_t bytes = (digits + 1) / 2;
    bool write = false;
    if (!claim(bytes, write)) return false;
    if (!write) return true;
    const size_t start = out_.size();
    // Growing the string can move its buffer, so the write pointer is taken only after this.
    out_.resize(start + static_cast<size_t>(bytes));
    char* dst = out_.data() + start;
    for (uint64_t k = 0; k < digits; k += 2) {
      const uint8_t first = kNibble[static_cast<uint8_t>(s[k])];
      const uint8_t second = k + 1 < digits ? kNibble[static_cast<uint8_t>(s[k + 1])] : 0;
      *dst++ = static_cast<char>(high_first ? (first << 4) | second : (second << 4) | first);
    }
    return true;
  }

  bool integers(char code, size_t width, Repeater rep) {
    const uint64_t count = rep.star ? values_left() : rep.count;
    // Refusing here keeps `count * width` small and means `next_value()` below cannot return null.
    if (count > values_left()) return false;
    bool write = false;
    if (!claim(count * width, write)) return false;
    if (!write) {
      // Measuring converts nothing but still steps over the values, so that later items see the
      // same arguments in both passes.
      next_ += static_cast<size_t>(count);
      return true;
    }
    for (uint64_t k = 0; k < count; ++k) {
      const auto x = static_cast<uint64_t>(next_value()->to_int());
      for (size_t b = 0; b < width; ++b) {
        // Picks which byte goes out next. For 0x1234, `n` shifts by 8 and then 0, giving 12 34,
        // and `v` shifts by 0 and then 8, giving 34 12. Higher bits are dropped, so `C` turns 256
        // into 0.
        const size_t shift = 8 * (big_endian(code) ? width - 1 - b : b);
        out_.push_back(static_cast<char>((x >> shift) & 0xFF));
      }
    }
    return true;
  }

};

// Reads the data with one cursor, `pos_`, that the format's items move in turn, and gathers the
// entries in `map_`. Call `run` first and `take` only when it answered true. The data is a view,
// so its owner must outlive this object.
class Unpacker {
 public:
  Unpacker(std::string_view data, uint64_t pos, uint64_t array_cap, uint64_t byte_cap)
      : data_(data), pos_(pos), array_cap_(array_cap), byte_cap_(byte_cap) {}

  // False when the call is not handled.
  bool run(std::string_view f) {
    // Each round reads code, repeater and name up to the next "/". "n2x/a*y" is first code `n`,
    // count 2, name "x", then code `a`, star, name "y".
    size_t i = 0;
    while (i < f.size()) {
      const char code = f[i++];
      const auto rep = read_repeater(f, i);
      if (!rep) return false;
      const size_t slash = f.find('/', i);
      const std::string_view name =
          f.substr(i, slash == std::string_view::npos ? std::string_view::npos : slash - i);
      if (!utils::is_valid_utf8(name)) return false;
      const auto step = item(code, *rep, name);
      if (step == Step::Refuse) return false;
      // An unknown code ends the work without failing, and the entries made before it are kept.
      if (step == Step::End || slash == std::string_view::npos) break;
      i = slash + 1;
    }
    return true;
  }

  // Moves the map out, so it is called once, at the end.
  PhpArray take() { return PhpArray::from(std::move(map_)); }

 private:
  // `End` stops and keeps the result, whereas `Refuse` makes the whole call not handled.
  enum class Step { Next, End, Refuse };

  // `pos_` may lie past the end, through the caller's offset or an `x` item; this then gives 0
  // instead of a wrapped difference.
  uint64_t left() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }

  // Must come before the entries are built, and it charges the bytes at once, so the byte total
  // runs across all items. With an array cap of 5 and 3 entries made, 2 more pass and 3 are
  // refused.
  bool room_for(uint64_t entries, uint64_t bytes) {
    if (entries > array_cap_ - std::min<uint64_t>(array_cap_, map_.size())) return false;
    if (bytes > byte_cap_ - std::min(byte_cap_, bytes_made_)) return false;
    bytes_made_ += bytes;
    return true;
  }

  // Unnamed entries share one counter across items, so "C2/n" gives keys 1, 2 and 3. A named
  // integer item numbers its entries, "C2x" giving "x1" and "x2", unless its count is exactly 1.
  // String and hex items use the bare name.
  PhpArrayKey key_for(std::string_view name, bool single, bool numbered, uint64_t k) {
    if (name.empty()) return PhpArrayKey(static_cast<int64_t>(counter_++));
    if (single || !numbered) return PhpArrayKey::from_bytes(name);
    std::string key(name);
    key += std::to_string(k + 1);
    return PhpArrayKey(PhpString(std::move(key)));
  }

  Step item(char code, Repeater rep, std::string_view name) {
    switch (code) {
      case 'a': case 'A': return strings(code == 'A', rep, name);
      case 'h': case 'H': return hex(code == 'H', rep, name);
      case 'x':
        // Moves forward without a check against the data's end, and sticks at the largest value
        // where the sum would wrap.
        pos_ = rep.star ? data_.size() : (rep.count > UINT64_MAX - pos_ ? UINT64_MAX : pos_ + rep.count);
        return Step::Next;
      case 'X':
        // Moves back but not below the start: from position 3, "X2" goes to 1 and "X5" to 0.
        pos_ = rep.star || rep.count > pos_ ? 0 : pos_ - rep.count;
        return Step::Next;
      default: break;
    }
    if (const size_t width = int_width(code); width != 0) return integers(code, width, rep, name);
    return Step::End;
  }

  // Short data gives a shorter entry, down to an empty one, and not a refusal.
  Step strings(bool trim, Repeater rep, std::string_view name) {
    const uint64_t count = rep.star ? left() : rep.count;
    const uint64_t take = std::min(count, left());
    if (!room_for(1, take)) return Step::Refuse;
    std::string_view bytes;
    // `substr` throws when its start is past the end, so the data is left alone when nothing
    // remains.
    if (take > 0) {
      bytes = data_.substr(static_cast<size_t>(pos_), static_cast<size_t>(take));
      pos_ += take;
    }
    // Trimming shortens the entry only; the cursor has already passed the full field.
    if (trim) {
      while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\0')) bytes.remove_suffix(1);
    }
    map_.insert(key_for(name, true, false, 0), PhpValue::from_bytes(bytes));
    return Step::Next;
  }

  // Makes one text entry, two digits for each byte read. Over the bytes AB CD, "H3" gives "abc"
  // and "h3" gives "bad", and both move the cursor by 2.
  Step hex(bool high_first, Repeater rep, std::string_view name) {
    const uint64_t avail = left();
    const uint64_t digits =
        rep.star ? 2 * avail : std::min(rep.count, avail > UINT64_MAX / 2 ? UINT64_MAX : 2 * avail);
    // Rounds up, as half a byte still uses the whole one. `digits` is at most twice the bytes
    // left, so the loop stays inside the data.
    const uint64_t bytes_read = (digits + 1) / 2;
    if (!room_for(1, digits)) return Step::Refuse;
    std::string text;
    text.resize(static_cast<size_t>(bytes_read * 2));
    for (uint64_t k = 0; k < bytes_read; ++k) {
      const auto b = static_cast<uint8_t>(data_[static_cast<size_t>(pos_ + k)]);
      const char hi = kHexDigits[b >> 4], lo = kHexDigits[b & 0xF];
      text[static_cast<size_t>(2 * k)] = high_first ? hi : lo;
      text[static_cast<size_t>(2 * k + 1)] = high_first ? lo : hi;
    }
    // Drops the spare digit of an odd count.
    text.resize(static_cast<size_t>(digits));
    pos_ += bytes_read;
    map_.insert(key_for(name, true, false, 0), PhpValue::from_string(PhpString(std::move(text))));
    return Step::Next;
  }

  Step integers(char code, size_t width, Repeater rep, std::string_view name) {
    // Counts only complete integers: with 5 bytes left, "n*" makes 2 entries and leaves the last
    // byte to the next item.
    const uint64_t whole = left() / width;
    const uint64_t n = std::min(rep.star ? whole : rep.count, whole);
    if (!room_for(n, 0)) return Step::Refuse;
    const bool single = !rep.star && rep.count == 1;
    for (uint64_t k = 0; k < n; ++k) {
      uint64_t x = 0;
      for (size_t b = 0; b < width; ++b) {
        const auto byte = static_cast<uint8_t>(data_[static_cast<size_t>(pos_ + b)]);
        const size_t shift = 8 * (big_endian(code) ? width - 1 - b : b);
        x |= uint64_t{byte} << shift;
      }
      pos_ += width;
      // Only `c` is signed: byte FF gives -1 there and 255 for `C`. The 4-byte codes stay positive
      // because `x` is 64 bits wide.
      const int64_t v = code == 'c' ? static_cast<int8_t>(static_cast<uint8_t>(x))
                                    : static_cast<int64_t>(x);
      map_.insert(key_for(name, single, true, k), PhpValue::from_int(v));
    }
    return Step::Next;
  }

  std::string_view data_;
  uint64_t pos_;
  uint64_t array_cap_;
  uint64_t byte_cap_;
  // Counts string bytes before trimming and hex digits; integer entries add none.
  uint64_t bytes_made_ = 0;
  uint64_t counter_ = 1;
  value::ArrayMap map_;
};

}  // namespace

BuiltinAnswer builtin_pack(BuiltinArgs args) {
  if (args.empty()) return PhpValue::from_bytes("");
  Packer packer(args, thread_state().max_string_len);
  auto out = packer.run();
  // No output means an item failed or the cap was passed, and the call is then not handled.
  if (!out) return std::nullopt;
  return PhpValue::from_string(PhpString(std::move(*out)));
}

BuiltinAnswer builtin_unpack(BuiltinArgs args) {
  if (args.size() < 2) return PhpValue::from_array(PhpArray());
  // Both strings are kept in locals because the unpacker and the names it cuts are views into
  // them.
  const auto format = args[0].to_php_string();
  const auto data = args[1].to_php_string();
  // A negative offset becomes a huge position, which `left()` reports as no data.
  const uint64_t pos = args.size() > 2 ? static_cast<uint64_t>(args[2].to_int()) : 0;
  const auto& state = thread_state();
  Unpacker unpacker(data.view(), pos, entries_within_budget(), state.max_string_len);
  if (!unpacker.run(format.view())) return std::nullopt;
  return PhpValue::from_array(unpacker.take());
}

}  // namespace tarnwick::php_vm::builtins
