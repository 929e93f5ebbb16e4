// The job-file body reader and the decoding of its lists over arbitrary
// text: JSON of any shape and depth, duplicate members, cut documents and
// entries that are not base64.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_checks.hpp"
#include "resident/job.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using tarnwick::fuzz::check;
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  const auto json = tarnwick::resident::parse_job_json(in);
  if (!json) {
    check(!json.error().message.empty());
    return 0;
  }
  // What the strict reader takes is JSON.
  check(nlohmann::json::accept(in.begin(), in.end()));
  const auto job = tarnwick::resident::Job::from_json("/r/in/notify-jobs/x.notify_job",
                                                      tarnwick::resident::JobType::Notify, *json);
  // Every entry is either decoded or kept as undecodable, in order.
  check(job.files().size() + job.undecodable().size() == json->files.size());
  check(job.dest_paths().empty() || job.dest_paths().size() == job.files().size());
  size_t last = 0;
  for (size_t i = 0; i < job.undecodable().size(); ++i) {
    const auto& u = job.undecodable()[i];
    check(u.index < json->files.size() && (i == 0 || u.index > last));
    last = u.index;
  }
  for (const auto& f : job.files()) check(!f.empty());
  return 0;
}
