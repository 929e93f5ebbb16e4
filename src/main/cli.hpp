#pragma once
// Process entry: the command line, start-up order and run-mode dispatch.
//
// `Cli` is the parsed command line, one field per option in the order the
// help lists them. It is filled once on the main thread by
// `parse_command_line` and is the only form in which the rest of the system
// sees the arguments; it owns all its texts and paths and needs no locking.
//
// The parser is CLI11. It validates only the value kinds and the exclusive
// scan-target group (`--path`, `--file`, `--listing`); size strings, mode
// words and the presence of a target are checked where they are used (the
// scan configuration, resident mode). Usage errors end the process with
// status 2, `--help` and `--version` with status 0; `main_entry` never sees
// those cases.
//
// Run modes: `--resident` hands the record to resident mode,
// `--content-views FILE` dumps the content views of one file, anything else is
// the one-shot scan. Each returns the 8-bit process exit status.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/exit_status.hpp"
#include "utils/version.hpp"

namespace tarnwick {

using utils::kProgramName;
using utils::kProgramVersion;

// Exit statuses the entry produces itself.
using utils::kExitFailure;
using utils::kExitOk;
using utils::kExitUsage;

struct Cli {
  // Scan target (mutually exclusive).
  std::optional<std::filesystem::path> path;
  std::optional<std::filesystem::path> file;
  std::optional<std::filesystem::path> listing;
  // Scan selection and modes.
  uint8_t mode = 2;
  bool fast = false;
  bool all = false;
  bool smart = false;
  bool do_not_skip_die = false;
  bool deobfuscate = false;
  bool with_suspicious = false;
  bool use_filters = false;
  bool use_heuristics = false;
  bool use_heuristics_suspicious = false;
  bool use_heuristics_ignore = false;
  bool detect_admin_tools = false;
  bool skip_corvane_storage = false;
  bool skip_system_owner = false;
  bool ignore_quarantine = false;
  bool use_template_in_path = false;
  bool no_html = false;
  // Sizes (size strings, read where they are used).
  std::string memory = "1G";
  // Whether --memory was given (the limit's log line names its source).
  bool memory_given = false;
  std::string max_size = "1048576";
  // Reports and output.
  std::optional<std::filesystem::path> json_report;
  bool json_stdout = false;
  bool extended_report = false;
  std::optional<std::filesystem::path> csv_report;
  std::optional<std::filesystem::path> content_views;
  // Signatures and engines.
  std::optional<std::filesystem::path> avdb;
  std::optional<std::filesystem::path> signatures;
  std::optional<std::filesystem::path> hyperscan_db;
  bool disable_inline_verify = false;
  bool disable_prefilter = false;
  // Cloud services.
  std::optional<std::string> cloud_assist;
  std::optional<std::string> debug_ca;
  std::string cloudscan_size = "650K";
  std::string cloudscan_max_elf_size = "100M";
  std::optional<uint64_t> cloudscan_timeout;
  std::optional<std::string> cloud_instant_scan;
  std::optional<std::string> cloud_only_scan_url;
  std::string max_decompress_size = "100M";
  // I/O pacing.
  std::string io_pacing = "auto";
  double io_pacing_threshold = 85.0;
  // Archives (resident mode).
  bool scan_archive = false;
  std::string archive_max_size = "20M";
  std::size_t max_num_files_in_archive = 100;
  std::size_t archive_max_folders_count = 1000;
  // Rapid scan.
  std::optional<std::filesystem::path> rapid_account_scan;
  std::string rapid_account_scan_type = "SUSPICIOUS";
  std::optional<uint32_t> rapid_scan_rescan_frequency;
  // Detached and resident.
  std::optional<std::string> detached;
  bool resident = false;
  std::filesystem::path resident_dir = "/var/corvane/quellor/resident";
  uint64_t resident_stay_alive = 300;
  std::size_t resident_max_files = 500;
  std::filesystem::path resident_sensor_socket = "/var/run/wardhold/generic_sensor.sock.2";
  bool resident_report_detections = false;
  bool cloud_only_daemon = false;
  bool encode_b64_filenames = false;
  // Parallelism and path filters.
  std::size_t batch_size = 100;
  bool parallel = false;
  std::optional<std::size_t> jobs;
  std::optional<std::string> scan_extensions;
  std::optional<std::string> skip_extensions;
  std::optional<std::string> ignore_filenames;
  std::optional<std::string> only_filepaths;
  bool follow_symlinks = false;
  // Progress and console.
  std::optional<std::filesystem::path> progress_file;
  std::optional<int32_t> shared_mem_progress;
  bool create_shared_mem = false;
  bool quiet = false;
  bool verbose = false;
  std::string format = "text";

  // The scan target for the configuration builder: `path`, else `file`,
  // else none. `listing` is not considered (the builder looks at it first).
  [[nodiscard]] std::optional<std::filesystem::path> scan_target() const;
};

// Value parser of `--batch-size`: decimal digits with an optional leading
// "+", not 0. The error texts are the ones the usage message shows.
[[nodiscard]] std::expected<std::size_t, std::string> parse_positive_count(std::string_view text);

// What the parser does instead of returning a record: print `out` to standard
// output and `err` to standard error, then exit with `status`.
struct ParseExit {
  int status = 0;
  std::string out;
  std::string err;
};

// Parses the process arguments (args[0] is the program name). Pure apart from
// reading the two environment fallbacks (`CIS_URL`, `CLOUD_ONLY_SCAN_URL`).
[[nodiscard]] std::expected<Cli, ParseExit> parse_command_line(const std::vector<std::string>& args);

// As above; on help, version or a usage error prints and ends the process.
[[nodiscard]] Cli parse_command_line_or_exit(int argc, char** argv);

// Runs the whole program; returns the process exit status.
int main_entry(int argc, char** argv);

// The content-views run: 0 with the JSON on standard output, else 3.
uint8_t run_content_views(Cli& cli);

// The one-shot scan run, its heap trimmer at `trim_interval` (read by the
// entry); returns the exit status of the worst finding, or 3.
uint8_t run_one_shot(Cli& cli, std::chrono::duration<std::uint64_t, std::milli> trim_interval);

}  // namespace tarnwick
