#include "resident/resident.hpp"

#include "utils/log.hpp"

namespace tarnwick::resident {
namespace {
constexpr std::string_view kLogTarget = "tarnwick::resident";
}  // namespace

uint8_t run_resident_mode_main(const Cli&) {
  TW_ERROR("Resident mode is not available in this build");
  return kExitFailure;
}

}  // namespace tarnwick::resident
