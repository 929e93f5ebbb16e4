// The emulated host's identity, clock and chance: fixed answers, the same on
// every scan and in every thread, so that code guarded by a probe of the
// machine takes the same path each time.
#include <string>
#include <utility>

#include "php_vm/builtins/host/internal.hpp"
#include "php_vm/builtins/name_tables.hpp"
#include "php_vm/builtins/strings/scan.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::builtins::host {
namespace {

using value::ArrayMap;
using value::PhpArray;
using value::PhpArrayKey;
using value::PhpString;
using value::PhpValue;

// The user and group every posix look-up answers with.
constexpr std::string_view kUser = "www-data";
constexpr int64_t kUserId = 1000;
// The suffix uniqid appends to its prefix.
constexpr std::string_view kUniqidSuffix = "65e5a5c3e0000";
// rand() without a range draws from 0 to this.
constexpr int64_t kRandMax = 2'147'483'647;
// The linear congruential step of str_shuffle and its fixed starting state.
constexpr uint32_t kShuffleMultiplier = 1'103'515'245;
constexpr uint32_t kShuffleIncrement = 12'345;
constexpr uint32_t kShuffleSeed = 12'345;

PhpValue text(std::string_view bytes) { return PhpValue::from_bytes(bytes); }

PhpArray record(std::initializer_list<std::pair<std::string_view, PhpValue>> fields) {
  ArrayMap map;
  for (const auto& [key, value] : fields) map.insert(PhpArrayKey::from_bytes(key), value);
  return PhpArray::from(std::move(map));
}

// The value a gmdate format character stands for at the fixed clock, or an
// empty view for characters that stay as they are.
std::string_view gmdate_field(char c) {
  switch (c) {
    case 'Y': return "2024";
    case 'd': case 'm': case 'W': return "01";
    case 'H': case 'i': case 's': return "00";
    case 'D': return "Mon";
    case 'l': return "Monday";
    case 'N': case 'j': case 'n': return "1";
    case 't': return "31";
    case 'G': return "0";
    case 'g': return "12";
    case 'A': return "AM";
    case 'a': return "am";
    case 'U': return "1704067200";
    case 'F': return "January";
    case 'M': return "Jan";
    default: return {};
  }
}

}  // namespace

BuiltinAnswer gmdate(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  // Every format character is ASCII, and no byte of a multi-byte UTF-8
  // sequence is, so a byte-wise scan of the decoded text is the same as a
  // character-wise one.
  const std::string format = utils::utf8_lossy(args[0].to_php_string().view());
  const uint64_t cap = result_byte_limit();
  std::string out;
  out.reserve(format.size());
  for (const char c : format) {
    const std::string_view field = gmdate_field(c);
    if (field.empty()) {
      out.push_back(c);
    } else {
      out.append(field);
    }
    // A field is at most ten bytes for one format byte: refuse a format that
    // would grow past the result limit rather than build it.
    if (out.size() > cap) return std::nullopt;
  }
  return PhpValue::from_string(PhpString(std::move(out)));
}

BuiltinAnswer rand(std::string_view, BuiltinArgs args) {
  const int64_t min = args.empty() ? 0 : args[0].to_int();
  const int64_t max = args.size() < 2 ? kRandMax : args[1].to_int();
  // The midpoint of the range: no randomness, and the sum wraps at 64 bits.
  const auto sum = static_cast<int64_t>(static_cast<uint64_t>(min) + static_cast<uint64_t>(max));
  return PhpValue::from_int(sum / 2);
}

BuiltinAnswer str_shuffle(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  std::string bytes(args[0].to_php_string().view());
  // The permutation depends on the text alone: the state is seeded from the
  // bytes, then drives a Fisher-Yates pass from the end.
  uint32_t state = kShuffleSeed;
  for (const char c : bytes) state = state * kShuffleMultiplier + static_cast<unsigned char>(c);
  for (size_t i = bytes.size(); i-- > 1;) {
    state = state * kShuffleMultiplier + kShuffleIncrement;
    std::swap(bytes[i], bytes[state % (i + 1)]);
  }
  return PhpValue::from_string(PhpString(std::move(bytes)));
}

BuiltinAnswer uniqid(std::string_view, BuiltinArgs args) {
  if (args.empty()) return text(kUniqidSuffix);
  std::string out(args[0].to_php_string().view());
  out.append(kUniqidSuffix);
  return PhpValue::from_string(PhpString(std::move(out)));
}

BuiltinAnswer function_exists(std::string_view, BuiltinArgs args) {
  if (args.empty()) return std::nullopt;
  const PhpString lowered = args[0].to_php_string().to_ascii_lowercase();
  // A name that is not valid UTF-8 is asked as the empty name.
  const std::string_view name = utils::is_valid_utf8(lowered.view()) ? lowered.view() : "";
  return PhpValue::from_bool(is_known_function(name));
}

BuiltinAnswer get_class(std::string_view, BuiltinArgs args) {
  if (args.empty() || !args[0].is_string()) return PhpValue::from_bool(false);
  return args[0];
}

BuiltinAnswer mb_internal_encoding(std::string_view, BuiltinArgs args) {
  if (args.empty()) return text("UTF-8");
  return PhpValue::from_bool(true);
}

BuiltinAnswer posix_uname(std::string_view, BuiltinArgs) {
  return PhpValue::from_array(record({{"sysname", text("Linux")},
                                      {"nodename", text("localhost")},
                                      {"release", text("5.4.0")},
                                      {"version", text("#1")},
                                      {"machine", text("x86_64")}}));
}

BuiltinAnswer posix_user(std::string_view, BuiltinArgs) {
  return PhpValue::from_array(record({{"name", text(kUser)},
                                      {"passwd", text("x")},
                                      {"uid", PhpValue::from_int(kUserId)},
                                      {"gid", PhpValue::from_int(kUserId)},
                                      {"gecos", text("")},
                                      {"dir", text("/home/www-data")},
                                      {"shell", text("/bin/bash")}}));
}

BuiltinAnswer posix_group(std::string_view, BuiltinArgs) {
  return PhpValue::from_array(record({{"name", text(kUser)},
                                      {"passwd", text("x")},
                                      {"gid", PhpValue::from_int(kUserId)},
                                      {"members", PhpValue::from_array(PhpArray())}}));
}

}  // namespace tarnwick::php_vm::builtins::host
