// Reading the busy-time counters out of the kernel's disk statistics.
//
// A real file has one line per block device (often hundreds: loop, dm and
// partition devices) and is read every few seconds, so a line is looked at
// only as far as its first two fields unless its key is wanted.
#include <charconv>
#include <cstring>

#include "scanner/io_pacer/io_pacer.hpp"
#include "scanner/io_pacer/text_file.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner::io_pacer {
namespace {

// Field 13 (1-based) of a line is the milliseconds spent doing I/O.
constexpr size_t kBusyField = 13;

bool is_field_space(char c) { return utils::is_ascii_space(c); }

// The next white-space separated field of `line` from `pos`, or an empty
// view at the end.
std::string_view next_field(std::string_view line, size_t& pos) {
  while (pos < line.size() && is_field_space(line[pos])) ++pos;
  const size_t start = pos;
  while (pos < line.size() && !is_field_space(line[pos])) ++pos;
  return line.substr(start, pos - start);
}

struct WantedKey {
  std::string_view major;
  std::string_view minor;
};

std::optional<uint64_t> parse_unsigned(std::string_view text) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The busy field of a line whose first two fields are known, or whether the
// line has too few fields to count.
struct BusyField {
  bool present = false;
  std::optional<uint64_t> value;
};
BusyField busy_field(std::string_view line, size_t pos) {
  std::string_view field;
  for (size_t n = 3; n <= kBusyField; ++n) {
    field = next_field(line, pos);
    if (field.empty()) return {};
  }
  return {true, parse_unsigned(field)};
}

}  // namespace

std::optional<std::vector<std::optional<uint64_t>>> read_io_ticks_ms(
    const std::filesystem::path& path, std::span<const std::string> keys) {
  const std::optional<std::string> text = read_text_file(path, kMaxDiskstatsBytes);
  if (!text) return std::nullopt;

  std::vector<WantedKey> wanted;
  wanted.reserve(keys.size());
  for (const std::string& key : keys) {
    const size_t colon = key.find(':');
    const std::string_view k(key);
    wanted.push_back(colon == std::string::npos
                         ? WantedKey{k, {}}
                         : WantedKey{k.substr(0, colon), k.substr(colon + 1)});
  }
  std::vector<std::optional<uint64_t>> out(keys.size());

  const std::string_view all(*text);
  size_t begin = 0;
  while (begin < all.size()) {
    const void* nl = std::memchr(all.data() + begin, '\n', all.size() - begin);
    const size_t end = nl ? static_cast<size_t>(static_cast<const char*>(nl) - all.data()) : all.size();
    std::string_view line = all.substr(begin, end - begin);
    begin = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    size_t pos = 0;
    const std::string_view major = next_field(line, pos);
    const std::string_view minor = next_field(line, pos);
    if (minor.empty()) continue;
    for (size_t i = 0; i < wanted.size(); ++i) {
      if (wanted[i].major != major || wanted[i].minor != minor) continue;
      const BusyField busy = busy_field(line, pos);
      if (busy.present) out[i] = busy.value;
      break;
    }
  }
  return out;
}

}  // namespace tarnwick::scanner::io_pacer
