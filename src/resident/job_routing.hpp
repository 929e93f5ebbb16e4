#pragma once
// Resident CIS routing plugged into the job handlers: `install_routing`
// fills a job-scan context's `route_job` (per job, the router the routing
// decision names, or none for the local scan) and `log_routing_summary`.
#include "resident/job_scan_context.hpp"

namespace tarnwick::resident {

void install_routing(JobScanContext& context);

}  // namespace tarnwick::resident
