// Routing plugged into the resident job handlers: the handlers' context
// gets a `route_job` that picks the router for each job (or none, for the
// local scan) and runs the routed scan with the handler's opener, and a
// `log_routing_summary` for the end of the run.
//
// Upload jobs hand files over the submission limit back to the local
// engines, over their first MiB, exactly as an unrouted upload scans them
// (archives opened when archive scanning is on); the engines load on first
// need when they were left lazy.
#include <fmt/format.h>

#include "archive/archive.hpp"
#include "resident/job_routing.hpp"

#include "resident/cis_route/cis_route.hpp"
#include "scanner/scanner.hpp"

namespace tarnwick::resident {
namespace {

using namespace cis_route;

constexpr std::string_view kNotRegular = " is not a regular file";

// The handler's opener as the router's: the descriptor it opened. An
// opener that refuses anything but a regular file says so in its error;
// that refusal is the router's "not_a_regular_file".
RouteOpener route_opener(const scanner::FileListOpener& opener) {
  return [&opener](const std::string& path) -> utils::Result<utils::UniqueFd> {
    auto opened = opener(path);
    if (!opened) {
      if (opened.error().message().ends_with(kNotRegular)) {
        return utils::fail(std::string(kNotRegularFileReason));
      }
      return utils::fail(opened.error().message());
    }
    return std::move(*opened).take_fd();
  };
}

// What an upload's local scan needs of the handlers' context, copied:
// the context itself moves into the daemon loop.
struct LocalEngines {
  std::shared_ptr<scanner::Scanner> scanner;
  bool scan_archive = false;
  archive::ArchiveLimits limits;
};

// The local scan of an upload's oversized files, as an unrouted upload
// job scans: no cloud stage, the first `kOversizeLocalReadCap` bytes, the
// same opener.
LocalScan oversize_scan(const LocalEngines& local, const scanner::FileListOpener* opener) {
  return [local, opener](const std::vector<std::string>& paths) -> utils::Result<scanner::ScanResult> {
    const std::function<bool()> never = [] { return false; };
    const uint8_t mode = local.scanner->resident_pipeline_mode(false);
    if (local.scan_archive) {
      const archive::ZipArchiveScanner archives(archive::scanner_port(local.scanner), local.limits);
      return archives.scan_files_with_interrupt_cloud_mode(paths, never, mode,
                                                           kOversizeLocalReadCap, opener);
    }
    return local.scanner->scan_files_with_interrupt_cloud_mode(paths, never, mode,
                                                               kOversizeLocalReadCap, opener);
  };
}

}  // namespace

void install_routing(JobScanContext& context) {
  auto route = std::make_shared<RouteContext>();
  route->db_version = context.db_version;
  route->signature_db_path = context.avdb;
  route->cis_url_override = context.cis_url;
  route->server_identity = context.server_id;
  route->breaker = context.batch_breaker;
  route->build_options.env = context.env;
  const scanner::config::ScanEnvironment& settings = context.scan_settings;
  route->build_options.settings.routing = settings.resident_cis.routing;
  route->build_options.settings.dict_path = settings.cloud_only.dict_path;
  route->build_options.settings.ignore_hashes_path = settings.ignore_hashes_path;
  route->build_options.settings.batch = {settings.resident_cis.profile,
                                         settings.resident_cis.deadline_ms,
                                         settings.resident_cis.connect_ms};
  LocalEngines local{context.scanner, context.scan_archive,
                     archive::ArchiveLimits{context.archive_max_size,
                                            context.max_num_files_in_archive,
                                            context.archive_max_folders_count}};
  utils::sys::Env* env = context.env;
  context.route_job = [route, local, env](JobType type, const std::vector<std::string>& files,
                                        const scanner::InterruptTest& interrupt,
                                        const scanner::FileListOpener* opener)
      -> std::optional<RoutedScan> {
    const JobKind kind = type == JobType::Upload ? JobKind::Upload : JobKind::Notify;
    const std::shared_ptr<ResidentCisRouter> router = router_for_job(*route, kind);
    if (!router) return std::nullopt;
    JobIo io;
    io.open = opener != nullptr ? route_opener(*opener) : plain_opener(*env);
    if (kind == JobKind::Upload && local.scanner) io.oversize_scan = oversize_scan(local, opener);
    scanner::ScanResult result = router->scan_job_interruptible(files, kind, interrupt, io);
    const RoutingCounts counts{result.cis_route_malicious, result.cis_route_esus,
                               result.cis_route_no_verdict};
    return RoutedScan{std::move(result), counts};
  };
  context.log_routing_summary = [stats = route->stats] { stats->log_summary(); };
}

}  // namespace tarnwick::resident
