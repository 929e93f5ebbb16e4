// The content-views run: the views the signature matcher would see for one
// file, as JSON on standard output.
//
// The capture travels in the buffer scan's per-file context, which the run
// sets up before the scan and reads afterwards.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>

#include "main/cli.hpp"
#include "main/scan_config_builder.hpp"
#include "scanner/config/config.hpp"
#include "scanner/content_hash.hpp"
#include "scanner/content_views/content_views.hpp"
#include "scanner/normalize/unicode_text.hpp"
#include "scanner/scanner.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick {
namespace {

constexpr std::string_view kLogTarget = "tarnwick";
// The whole file is held in memory; beyond the default memory budget it could
// not be held anyway.
constexpr uint64_t kMaxContentViewsFileBytes = uint64_t{1} << 30;
// Content views are shown for paranoid mode, where every signature list counts.
constexpr uint8_t kContentViewsMode = 2;
constexpr uint8_t kContentViewsPrinted = 0;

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

// The part of the file name after its last dot; none for a name whose only
// dot leads it, and none when it is not UTF-8.
std::string file_extension(const std::filesystem::path& file) {
  const std::string name = file.filename().native();
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return {};
  std::string ext = name.substr(dot + 1);
  return utils::is_valid_utf8(ext) ? ext : std::string();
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
  auto config = scan_config::from_cli(cli);
  if (!config) {
    TW_ERROR("Invalid configuration: {}", config.error().full());
    return kExitFailure;
  }
  adjust_for_content_views(*config);
  // Say why the file gets no content pipeline instead of printing no views.
  const std::string shown = utils::escape_for_log(file.native());
  if (content->size() > config->cloudscan_size) {
    TW_ERROR("Cannot show content views for {}: its {} bytes are over the cloud-scan size of {} "
             "bytes, so it gets no content pipeline",
             shown, content->size(), config->cloudscan_size);
    return kExitFailure;
  }
  if (content->empty()) {
    TW_WARN("{} is empty, so it gets no content pipeline", shown);
  } else if (scanner::is_pure_binary_extension(
                 utils::unicode_lower(file_extension(file)))) {
    TW_WARN("{} has a binary file extension, so it gets no content pipeline", shown);
  }
  auto scanner = scanner::Scanner::create_for_content_views(std::move(*config));
  if (!scanner) {
    TW_ERROR("Failed to initialize scanner: {}", scanner.error().full());
    return kExitFailure;
  }
  scanner::FileContext context;
  context.views = scanner::content_views::capture_for(file.native(), *content);
  auto scanned = (*scanner)->scan_content(*content, file.native(), file_extension(file), context);
  const auto& views = context.views;
  if (!scanned) {
    TW_ERROR("Failed to prepare content views for {}: {}", shown, scanned.error().full());
    return kExitFailure;
  }
  std::string json;
  try {
    json = views ? views->to_json().dump(2) : std::string("null");
  } catch (const std::exception& e) {
    TW_ERROR("Failed to serialize content views: {}", e.what());
    return kExitFailure;
  }
  std::cout << json << '\n' << std::flush;
  return kContentViewsPrinted;
}

}  // namespace tarnwick
