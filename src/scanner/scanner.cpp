// The scanner facade: each call hands the session (or its read-only file
// context) to the stage that does the work.
#include "scanner/scanner.hpp"

#include "hash_verdicts/hash_verdicts.hpp"
#include "scanner/scan_driver.hpp"
#include "state_tracker/state_tracker.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner {
namespace {

// Puts one boxed session behind calls for a whole scan, a single file, a prescan or a buffer in
// memory. Overloads without a `FileContext` make a fresh one, copy the session's statistics
// setting into it and forward to the overload that takes one. A whole scan leaves its fatal
// failures in the session, so they are read back once the run has returned.
constexpr std::string_view kLogTarget = "tarnwick::scanner";

}  // namespace

utils::Result<std::unique_ptr<Scanner>> Scanner::create(config::ScanConfig config) {
  auto session = TW_TRY(ScanSession::create(std::move(config)));
  return std::unique_ptr<Scanner>(new Scanner(std::move(session)));
}

utils::Result<std::unique_ptr<Scanner>> Scanner::create_for_content_views(
    config::ScanConfig config) {
  auto s = TW_TRY(create(std::move(config)));
  // The swap needs a finished session, so the configured engine set is still set up first and a
  // failure there ends this call too.
  s->session_->use_empty_engines();
  return s;
}

utils::Result<ScanResult> Scanner::scan() {
  ScanResult result = pipeline::run_scan(*session_);
  // `run_scan` returns a plain result even when, say, the listing file could not be read. Without
  // these checks that would pass as a scan that found nothing. With several failures recorded, the
  // engine one is reported first.
  if (auto failure = session_->engines_load_failure()) return utils::fail(std::move(*failure));
  if (auto failure = session_->scan_list_failure()) return utils::fail(std::move(*failure));
  if (auto failure = session_->scan_pool_failure()) return utils::fail(std::move(*failure));
  return result;
}

FileScanResult Scanner::scan_file(const finder::FileEntry& entry, FileContext& context) const {
  return scan_discovered_file(session_->file_context(), entry, context);
}

FileScanResult Scanner::scan_file(const finder::FileEntry& entry) const {
  FileContext context;
  context.collect_decisions = session_->collects_decision_stats();
  return scan_file(entry, context);
}

PrescanOutcome Scanner::prescan_file(const finder::FileEntry& entry, FileContext& context) const {
  // The qualifier is needed: inside the class, the bare name finds the member overloads and hides
  // the free function.
  return scanner::prescan_file(session_->file_context(), entry, context);
}

PrescanOutcome Scanner::prescan_file(const finder::FileEntry& entry) const {
  FileContext context;
  context.collect_decisions = session_->collects_decision_stats();
  return prescan_file(entry, context);
}

FileScanResult Scanner::scan_content(std::string_view content, std::string_view path,
                                     std::string_view extension) const {
  FileContext context;
  context.collect_decisions = session_->collects_decision_stats();
  return scan_content(content, path, extension, context);
}

FileScanResult Scanner::scan_content(std::string_view content, std::string_view path,
                                     std::string_view extension, FileContext& context) const {
  if (state_tracker::enabled()) state_tracker::start_file(utils::utf8_lossy(path));
  hash_verdicts::begin_file();
  const config::ScanConfig& config = session_->config();
  // Success without a detection list, which is what empty or oversized content returns.
  FileScanResult result = std::optional<std::vector<Detection>>{};
  // The limit is inclusive: with 1000, a buffer of 1000 bytes is scanned and one of 1001 is
  // skipped.
  if (content.size() > config.cloudscan_size) {
    TW_TRACE("Skipping {}: content too large ({} > {})", utils::debug_quote(path), content.size(),
             config.cloudscan_size);
  } else if (!content.empty()) {
    const ReportContext report{std::string(path), content.size(), 0, 0};
    result = session_->content_scanner().scan(content, path, extension, false, report, context);
  }
  // Skipped content reaches this too, so a started file does not stay open in the tracker.
  state_tracker::end_file();
  return result;
}

}  // namespace tarnwick::scanner
