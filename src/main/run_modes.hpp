#pragma once
// Pieces of the entry and the one-shot run that tests reach directly
// (private to the entry).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "scanner/config/config.hpp"

namespace tarnwick::entry {

// Whether any argument (the program name included) is exactly "--resident".
[[nodiscard]] bool has_resident_argument(int argc, char** argv);

// Colours stay on unless NO_COLOR holds a non-empty UTF-8 text.
[[nodiscard]] bool colours_wanted(const char* no_color);

// Runs `body` and then `close`, also when `body` unwinds (`close` runs before
// the unwinding goes on). A process exit inside `body` skips `close`.
template <typename Body>
uint8_t run_then_close(Body&& body, void (*close)()) {
  uint8_t status = 0;
  try {
    status = body();
  } catch (...) {
    close();
    throw;
  }
  close();
  return status;
}

// Looks up (section, key) in the product configuration.
using ProductConfigLookup =
    std::function<std::optional<std::string>(std::string_view section, std::string_view key)>;

// MALWARE_SCAN_INTENSITY.io_pacing: a valid mode replaces the configured one,
// an invalid one is reported and ignored.
void read_corvane_io_pacing(scanner::config::ScanConfig& config, const ProductConfigLookup& lookup);
// MALWARE_SCAN_INTENSITY.io_pacing_threshold: a finite number replaces the
// configured threshold after sanitising; anything else is ignored silently.
void read_corvane_io_pacing_threshold(scanner::config::ScanConfig& config,
                                      const ProductConfigLookup& lookup);

}  // namespace tarnwick::entry
