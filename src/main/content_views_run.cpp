// The content-views run: the views the signature matcher would see for one
// file, as JSON on standard output.
//
// The scanner core is not part of this build yet: the run reads the file and
// builds the configuration exactly as it will, then reports that the scanner
// cannot be initialised and ends with the failure status.
#include <cstdint>
#include <limits>

#include "main/cli.hpp"
#include "scanner/config/config.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"

namespace tarnwick {
namespace {

constexpr std::string_view kLogTarget = "tarnwick";
// The whole file is held in memory; beyond the default memory budget it could
// not be held anyway.
constexpr uint64_t kMaxContentViewsFileBytes = uint64_t{1} << 30;
// Content views are shown for paranoid mode, where every signature list counts.
constexpr uint8_t kContentViewsMode = 2;

// The five settings the content-views run replaces: no signature database,
// no size limit, deobfuscation on, no prebuilt multi-pattern databases,
// paranoid mode.
void adjust_for_content_views(scanner::config::ScanConfig& config) {
  config.avdb.reset();
  config.max_size = std::numeric_limits<uint64_t>::max();
  config.deobfuscate = true;
  config.use_hyperscan = false;
  config.mode = kContentViewsMode;
}

}  // namespace

uint8_t run_content_views(Cli& cli) {
  const std::filesystem::path file = *cli.content_views;
  auto content = utils::read_file_bounded(file, kMaxContentViewsFileBytes);
  if (!content) {
    TW_ERROR("Cannot read {}: {}", utils::escape_for_log(file.native()), content.error().message);
    return kExitFailure;
  }
  cli.file = file;
  auto config = scanner::config::ScanConfig::from_cli(cli);
  if (!config) {
    TW_ERROR("Invalid configuration: {}", config.error().full());
    return kExitFailure;
  }
  adjust_for_content_views(*config);
  TW_ERROR("Failed to initialize scanner: the scanner is not available in this build");
  return kExitFailure;
}

}  // namespace tarnwick
