#pragma once
// The fingerprint of what decides a file's verdict in a scan: the program,
// the signature database's version and the settings that change which
// detections a file gets. The rapid-scan store keeps it with every
// generation and trusts no record made under another one.
#include <string>
#include <string_view>

#include "scanner/config/config.hpp"

namespace tarnwick::scanner {

[[nodiscard]] std::string rapid_verdict_fingerprint(const config::ScanConfig& config,
                                                    std::string_view db_version);

}  // namespace tarnwick::scanner
