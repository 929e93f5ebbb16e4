#include "resident/resident.hpp"

#include "utils/exit_status.hpp"
#include "utils/log.hpp"

namespace tarnwick::resident {
namespace {
constexpr std::string_view kLogTarget = "tarnwick::resident";
}  // namespace

uint8_t run_resident_mode_main(const scanner::config::ScanConfig&) {
  TW_ERROR("Resident mode is not available in this build");
  return utils::kExitFailure;
}

}  // namespace tarnwick::resident
