/*
 * Works out one effective memory figure in kB from an override text, the cgroup limits and
 * MemTotal, and lowers two settings when that figure is small. The no-argument
 * apply_ram_aware_defaults starts the chain: effective_memory_kb tries the override, otherwise
 * read_memory_sources fetches the texts and effective_memory_kb_from combines what the parsers
 * make of them. A source that fails becomes none or 0 and the others decide. Settings change on
 * copies, so the record a method is called on stays as it was.
 */
#include "resident/resident_config.hpp"

#include <cstdlib>
#include <limits>

#include "resident/small_read.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick::resident {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::resident";
// Both the saturation ceiling and the "no limit" mark in effective_memory_kb_from. A real limit
// cannot collide with it, since a 64-bit byte count divided by 1024 is at most 2^54 - 1.
constexpr uint64_t kUnlimited = std::numeric_limits<uint64_t>::max();
// Too short to hold "MemTotal:" and a digit.
constexpr size_t kMeminfoMinBytes = 9;
// The small tier's session cap and stay-alive time, replacing the defaults.
constexpr uint64_t kDefaultSessionCap = 500;
constexpr uint64_t kSmallSessionCap = 300;
constexpr uint64_t kDefaultStayAlive = 300;
constexpr uint64_t kSmallStayAlive = 180;

uint64_t saturating_mul(uint64_t a, uint64_t b) {
  uint64_t out = 0;
  return __builtin_mul_overflow(a, b, &out) ? kUnlimited : out;
}

}  // namespace

ResidentConfig ResidentConfig::with_resident_dir(std::filesystem::path path) const {
  ResidentConfig out = *this;
  out.resident_dir = std::move(path);
  return out;
}

ResidentConfig ResidentConfig::with_sensor_socket(std::filesystem::path path) const {
  ResidentConfig out = *this;
  out.sensor_socket = std::move(path);
  return out;
}

ResidentConfig ResidentConfig::with_avdb(std::filesystem::path path) const {
  ResidentConfig out = *this;
  out.avdb = std::move(path);
  return out;
}

ResidentConfig ResidentConfig::apply_ram_aware_defaults() const {
  return apply_ram_aware_defaults(effective_memory_kb(memory_limit_mb_override));
}

ResidentConfig ResidentConfig::apply_ram_aware_defaults(uint64_t effective_kb) const {
  ResidentConfig out = *this;
  if (effective_kb == 0) return out;
  // The bound is exclusive: an override of 2047 gives 2,096,128 kB and the small tier, 2048 gives
  // 2,097,152 kB and the medium one.
  if (effective_kb < kSmallTierBelowKb) {
    // Equality with the default is the only sign that a value was left alone, so these constants
    // must match the initializers in ResidentConfig. A cap set to 500 on purpose is lowered as
    // well.
    if (out.session_cap == kDefaultSessionCap) out.session_cap = kSmallSessionCap;
    if (out.stay_alive == kDefaultStayAlive) out.stay_alive = kSmallStayAlive;
    TW_INFO("RAM-aware defaults: {}MB RAM (small tier) \u2192 session_cap={}, stay_alive={}s",
            effective_kb / 1024, out.session_cap, out.stay_alive);
  } else {
    TW_INFO("RAM-aware defaults: {}MB RAM (medium tier) \u2192 session_cap={}, stay_alive={}s "
            "(defaults)",
            effective_kb / 1024, out.session_cap, out.stay_alive);
  }
  return out;
}

std::optional<uint64_t> parse_plus_decimal_u64(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // 18446744073709551615 still passes; one more fails in the addition, after 1844674407370955161
    // * 10 has fitted.
    if (__builtin_mul_overflow(value, 10, &value) ||
        __builtin_add_overflow(value, static_cast<uint64_t>(c - '0'), &value)) {
      return std::nullopt;
    }
  }
  return value;
}

std::optional<uint64_t> parse_cgroup_limit_bytes(std::string_view text) {
  if (!utils::is_valid_utf8(text)) return std::nullopt;
  return parse_plus_decimal_u64(utils::trim_unicode_whitespace(text));
}

uint64_t parse_meminfo_total_kb(std::string_view text) {
  if (text.size() < kMeminfoMinBytes) return 0;
  constexpr std::string_view kKey = "MemTotal:";
  const size_t at = text.find(kKey);
  if (at == std::string_view::npos) return 0;
  uint64_t value = 0;
  bool seen_digit = false;
  // Skips the padding before the number and stops at the first non-digit after it: "MemTotal:
  // 16384256 kB" gives 16384256. An oversized number stays at kUnlimited instead of wrapping.
  for (const char c : text.substr(at + kKey.size())) {
    const bool digit = c >= '0' && c <= '9';
    if (!digit) {
      if (seen_digit) break;
      continue;
    }
    seen_digit = true;
    value = saturating_mul(value, 10);
    const auto d = static_cast<uint64_t>(c - '0');
    value = value > kUnlimited - d ? kUnlimited : value + d;
  }
  return value;
}

uint64_t effective_memory_kb_from(const MemorySources& sources) {
  if (sources.override_mb) {
    if (const auto mb = parse_plus_decimal_u64(*sources.override_mb)) {
      return saturating_mul(*mb, 1024);
    }
  }
  uint64_t limit_kb = kUnlimited;
  if (sources.cgroup_v2) {
    if (const auto bytes = parse_cgroup_limit_bytes(*sources.cgroup_v2)) limit_kb = *bytes / 1024;
  }
  if (sources.cgroup_v1) {
    if (const auto bytes = parse_cgroup_limit_bytes(*sources.cgroup_v1)) {
      // The v1 mark is compared in bytes, before the division: as 9007199254740988 kB it would
      // pass for a real limit and be returned when the total is unknown.
      if (*bytes < kCgroupV1Unlimited && *bytes / 1024 < limit_kb) limit_kb = *bytes / 1024;
    }
  }
  const uint64_t total = sources.total_ram_kb;
  if (limit_kb == kUnlimited) return total;
  // An unknown total must stay out of the minimum, or its 0 would win. With 8388608 kB of RAM and
  // a limit of 1073741824 bytes the result is 1048576 kB.
  return total == 0 ? limit_kb : std::min(total, limit_kb);
}

MemorySources read_memory_sources(const std::optional<std::string>& override_mb,
                                  utils::sys::Env& env) {
  MemorySources s;
  s.override_mb = override_mb;
  s.cgroup_v2 = read_once(env, std::string(kCgroupV2LimitPath).c_str(), kCgroupReadBytes);
  s.cgroup_v1 = read_once(env, std::string(kCgroupV1LimitPath).c_str(), kCgroupReadBytes);
  s.total_ram_kb = detect_total_ram_kb(env);
  return s;
}

uint64_t effective_memory_kb(const std::optional<std::string>& override_mb,
                             utils::sys::Env& env) {
  // The override alone decides when it parses: the files are not read.
  if (override_mb) {
    if (const auto mb = parse_plus_decimal_u64(*override_mb)) return saturating_mul(*mb, 1024);
  }
  return effective_memory_kb_from(read_memory_sources(override_mb, env));
}

uint64_t detect_total_ram_kb(utils::sys::Env& env) {
  const auto text = read_once(env, std::string(kMeminfoPath).c_str(), kMeminfoReadBytes);
  return text ? parse_meminfo_total_kb(*text) : 0;
}

}  // namespace tarnwick::resident
