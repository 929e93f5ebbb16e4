// Parsers of /proc/self/stat, io, status and statm texts over arbitrary
// bytes, with the number parser checked against its own definition.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "proc_stats/proc_stats.hpp"
#include "utils/log.hpp"

namespace {

using namespace tarnwick::proc_stats;

// The canonical decimal form of what `parse_unsigned` accepted: the "+"
// and leading zeros dropped.
std::string canonical_decimal(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
  return std::string(text);
}

void check_parse_unsigned(std::string_view text) {
  const auto value = parse_unsigned(text);
  std::string_view digits = text;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  const bool well_formed = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
  if (value) {
    if (!well_formed) std::abort();
    if (std::to_string(*value) != canonical_decimal(text)) std::abort();
    return;
  }
  // Refused although well formed: only an overflow of 64 bits may do that.
  if (well_formed && canonical_decimal(text).size() < 20) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tarnwick::utils::log::CaptureForTests quiet([](std::string_view) {});
  const std::string_view in(reinterpret_cast<const char*>(data), size);

  check_parse_unsigned(in);
  // The first line also serves as a single number, as the parsers meet them.
  check_parse_unsigned(in.substr(0, in.find('\n')));

  // The first byte picks the tick rate, including the unusable ones (<= 0).
  const long ticks = size == 0 ? 100 : static_cast<long>(static_cast<int8_t>(data[0]));
  const CpuTimes cpu = parse_stat(in, ticks);
  if (cpu.cpu_user < 0.0 || cpu.cpu_system < 0.0) std::abort();
  if (cpu.utime == 0 && cpu.cpu_user != 0.0) std::abort();

  (void)parse_io(in);
  for (std::string_view key : {"VmHWM:", "VmRSS:", "RssAnon:", "", ":"}) {
    (void)parse_status_kb(in, key);
  }
  for (uint64_t page : {uint64_t{4096}, uint64_t{1}, uint64_t{0}, UINT64_MAX}) {
    (void)rss_anon_from_statm(in, page);
  }
  return 0;
}
