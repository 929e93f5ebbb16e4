/*
 * Maps the parsed command line onto the resident configuration, without reading the environment.
 * resident_options_from calls it first and then overlays the environment's settings on the result.
 */
#include "main/resident_options.hpp"

#include "main/scan_config_builder.hpp"

namespace tarnwick::entry {

resident::ResidentOptions resident_options_from_cli(const Cli& cli) {
  resident::ResidentConfig c = resident::ResidentConfig{}
                                   .with_resident_dir(cli.resident_dir)
                                   .with_sensor_socket(cli.resident_sensor_socket);
  c.stay_alive = cli.resident_stay_alive;
  c.resident_max_files = cli.resident_max_files;
  c.scan_archive = cli.scan_archive;
  // Uses the shared archive_limits helper, so the size text is parsed there and the three limits
  // arrive already settled.
  const archive::ArchiveLimits limits = scan_config::archive_limits(cli);
  c.archive_max_size = limits.max_archive_size;
  c.max_num_files_in_archive = limits.max_files;
  c.archive_max_folders_count = limits.max_folders;
  c.deobfuscate = cli.deobfuscate;
  c.with_suspicious = cli.with_suspicious;
  c.encode_b64_filenames = cli.encode_b64_filenames;
  c.resident_report_detections = cli.resident_report_detections;
  c.mode = cli.mode;
  c.smart = cli.smart || cli.use_filters;
  c.detect_admin_tools = cli.detect_admin_tools;
  // `--avdb` wins when both are given; with neither, the configuration keeps its own default.
  if (cli.avdb) {
    c = c.with_avdb(*cli.avdb);
  } else if (cli.signatures) {
    c = c.with_avdb(*cli.signatures);
  }
  return {c, cli.cloud_only_daemon};
}

}  // namespace tarnwick::entry
