#pragma once
// The hash-lookup client's settings and the client itself.
//
// The client is not built yet: `CloudScanner::create` answers that it is
// unavailable, so a scanner with a server identity logs one warning and goes
// on without cloud assistance. The settings are what the scanner fills.
#include <cstdint>
#include <string>

#include "utils/error.hpp"

namespace tarnwick::cloudscan {

// Settings of the hash-lookup client as the scanner builds them.
struct CloudScanClientSettings {
  std::string token;  // the server identity; never logged
  std::string url;
  uint64_t max_file_size = 0;
  uint64_t max_elf_size = 0;
  uint64_t files_per_batch = 5000;
  uint64_t hashes_per_request = 1000;
  uint64_t timeout_secs = 60;
};

class CloudScanner {
 public:
  [[nodiscard]] static utils::Result<CloudScanner> create(const CloudScanClientSettings& /*s*/) {
    return utils::fail("the hash-lookup client is not available in this build");
  }
  // Set when the client switched itself off after repeated failures.
  [[nodiscard]] bool disabled() const { return true; }
};

}  // namespace tarnwick::cloudscan
