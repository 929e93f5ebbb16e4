/*
 * Checks the settings record, the memory figure that tunes it and the error texts, mostly through
 * tables of input and expected result. Memory takes two steps: an override, two limit texts and
 * the machine total become one figure in kB, and that figure then picks the session cap and the
 * stay-alive time. Zero links the steps: it is the result when nothing is known, and as input it
 * leaves the defaults alone. The tables pass their sources in, so they give the same result on any
 * machine, while the override test also reads the real one.
 */
#include "resident/resident_config.hpp"

#include <gtest/gtest.h>

#include "main/test_env.hpp"
#include "resident/resident_error.hpp"
#include "support/log_lines.hpp"

namespace tarnwick::resident {
namespace {


TEST(ResidentConfig, DefaultsAndDirectoryLayout) {
  const ResidentConfig c;
  EXPECT_EQ(c.resident_dir, "/var/corvane/quellor/resident");
  EXPECT_EQ(c.sensor_socket, "/var/run/wardhold/generic_sensor.sock.2");
  EXPECT_EQ(c.avdb, std::nullopt);
  EXPECT_EQ(c.stay_alive, 300u);
  EXPECT_EQ(c.resident_max_files, 500u);
  // 20 MiB, written out in bytes: 20 * 1,048,576.
  EXPECT_EQ(c.archive_max_size, 20'971'520u);
  EXPECT_EQ(c.max_num_files_in_archive, 100u);
  EXPECT_EQ(c.archive_max_folders_count, 1000u);
  EXPECT_EQ(c.session_cap, 500u);
  EXPECT_FALSE(c.scan_archive || c.detect_admin_tools || c.deobfuscate || c.resident_report_detections);
  EXPECT_TRUE(c.with_suspicious && c.smart && c.encode_b64_filenames);
  EXPECT_EQ(c.mode, 1);

  EXPECT_EQ(c.notify_dir(), "/var/corvane/quellor/resident/in/notify-jobs");
  EXPECT_EQ(c.input_dir(), "/var/corvane/quellor/resident/in");
  EXPECT_EQ(c.upload_dir(), "/var/corvane/quellor/resident/in/upload-jobs");
  EXPECT_EQ(c.upload_jobs_dir(), c.upload_dir());
  EXPECT_EQ(c.output_dir(), "/var/corvane/quellor/resident/out");

  // The with_ calls chain because each returns a record, and the directories follow the new root:
  // /tmp/r gives /tmp/r/in/notify-jobs.
  const auto moved = c.with_resident_dir("/tmp/r").with_sensor_socket("/tmp/s").with_avdb("/db/x.db");
  EXPECT_EQ(moved.notify_dir(), "/tmp/r/in/notify-jobs");
  EXPECT_EQ(moved.output_dir(), "/tmp/r/out");
  EXPECT_EQ(moved.sensor_socket, "/tmp/s");
  EXPECT_EQ(moved.avdb, std::filesystem::path("/db/x.db"));
  EXPECT_EQ(c.resident_dir, "/var/corvane/quellor/resident");  // the original stays
}

// A valid override wins outright. Otherwise the lowest of the v2 limit, the v1 limit and the total
// counts, and text that can't be read is passed over as if it were absent.
TEST(EffectiveMemory, SourcesAndPrecedence) {
  struct Case {
    std::string name;
    // In order: override in MB, v2 limit in bytes, v1 limit in bytes, machine total in kB. The
    // result is in kB, so an override of 512 gives 512 * 1024 = 524,288 and a limit of
    // 1,073,741,824 bytes gives 1,048,576.
    MemorySources sources;
    uint64_t kb;
  };
  const std::optional<std::string> none;
  const uint64_t total = 16'318'412;
  // Both rows around the v1 no-limit value end at the total, for different reasons: the value
  // itself is ignored, while one byte less is a real limit that is far above the total and so
  // capped by it. A total of 0 means unknown and must not cap anything, or the 1 GiB limit beside
  // it would come out as 0.
  const std::vector<Case> cases = {
      {"override", {"512", "1073741824\n", "2048\n", total}, 524'288},
      {"override with plus", {"+512", "max\n", none, total}, 524'288},
      {"override zero", {"0", "max\n", none, total}, 0},
      {"override with unit falls through", {"512MB", "1073741824\n", none, total}, 1'048'576},
      {"negative override falls through", {"-1", "max\n", none, total}, total},
      {"empty override falls through", {"", "max\n", none, total}, total},
      {"overflowing override falls through", {"99999999999999999999", none, none, total}, total},
      {"v2 max and no v1", {none, "max\n", none, total}, total},
      {"v2 limit on a 16 GB machine", {none, "1073741824\n", none, total}, 1'048'576},
      {"v1 no-limit value ignored", {none, none, "9223372036854771712\n", total}, total},
      {"v1 just below the no-limit value", {none, none, "9223372036854771711\n", total}, total},
      {"v1 below v2 wins", {none, "2147483648\n", "1073741824\n", total}, 1'048'576},
      {"v1 above v2 ignored", {none, "1073741824\n", "2147483648\n", total}, 1'048'576},
      {"limit above total", {none, "68719476736\n", none, total}, total},
      {"limit with unknown total", {none, "1073741824", none, 0}, 1'048'576},
      {"nothing known", {none, "max", none, 0}, 0},
      {"v2 trimmed", {none, "\t 2097152 \n", none, total}, 2048},
      {"v2 not UTF-8 ignored", {none, "1073741824\xff", none, total}, total},
      {"v2 garbage ignored", {none, "12ab\n", none, total}, total},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(effective_memory_kb_from(c.sources), c.kb) << c.name;
  }
}

TEST(EffectiveMemory, OverrideSettingDecidesAlone) {
  EXPECT_EQ(effective_memory_kb(std::string("512")), 524'288u);
  const std::optional<std::string> bad = "not a number";
  // The sources keep the override as raw text. It is turned down later, when the figure is worked
  // out, which is why the bad text still shows here.
  EXPECT_EQ(read_memory_sources(bad).override_mb, "not a number");
  // Falls through to this machine's figures: never more than its memory.
  const uint64_t total = detect_total_ram_kb();
  EXPECT_GT(total, 0u);
  // Only an upper bound can be checked, since a memory limit on the machine running the test may
  // push the figure below the total.
  EXPECT_LE(effective_memory_kb(bad), total);
  EXPECT_LE(effective_memory_kb(std::nullopt), total);
}

// The first number after the label counts, even with other text or no space before it. A missing
// label or number gives 0, the same as an unknown total, and a number too large for 64 bits stops
// at UINT64_MAX instead of wrapping round to a small one.
TEST(EffectiveMemory, MeminfoText) {
  const std::vector<std::pair<std::string, uint64_t>> cases = {
      {"MemTotal:       16318412 kB\nMemFree:         1000 kB\n", 16'318'412},
      {"MemFree: 5 kB\nMemTotal: 77 kB\n", 77},
      {"MemTotal: x 5 kB", 5},
      {"MemTotal:", 0},
      {"MemTotal:5", 5},
      {"MemTota", 0},
      {"SwapTotal: 100 kB\n", 0},
      {"MemTotal: 99999999999999999999999 kB", UINT64_MAX},
  };
  for (const auto& [text, kb] : cases) EXPECT_EQ(parse_meminfo_total_kb(text), kb) << text;
}

// The small tier ends just below 2 GiB, which is 2,097,152 kB. One kB less is still small and is
// logged as 2047MB because the division by 1024 rounds down.
TEST(RamAwareDefaults, Tiers) {
  struct Case {
    uint64_t effective_kb;
    // On the small tier 300 becomes 180 but 600 stays. The test assigns 300 itself, so a value
    // equal to the default is lowered even when it was set on purpose.
    uint64_t stay_alive_in;
    uint64_t session_cap_out;
    uint64_t stay_alive_out;
    std::string log;  // empty: nothing logged
  };
  const std::vector<Case> cases = {
      {1536 * 1024, 300, 300, 180,
       "RAM-aware defaults: 1536MB RAM (small tier) \u2192 session_cap=300, stay_alive=180s"},
      {1536 * 1024, 600, 300, 600,
       "RAM-aware defaults: 1536MB RAM (small tier) \u2192 session_cap=300, stay_alive=600s"},
      {2'097'151, 300, 300, 180, "RAM-aware defaults: 2047MB RAM (small tier)"},
      {2'097'152, 300, 500, 300,
       "RAM-aware defaults: 2048MB RAM (medium tier) \u2192 session_cap=500, stay_alive=300s "
       "(defaults)"},
      {0, 300, 500, 300, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.effective_kb);
    // Made anew for each case: the last row expects an empty log, and a capture shared with the
    // earlier rows would still hold their lines.
    test_support::LogLines logs;
    ResidentConfig in;
    in.stay_alive = c.stay_alive_in;
    const ResidentConfig out = in.apply_ram_aware_defaults(c.effective_kb);
    EXPECT_EQ(out.session_cap, c.session_cap_out);
    EXPECT_EQ(out.stay_alive, c.stay_alive_out);
    if (c.log.empty()) {
      EXPECT_EQ(logs.all(), "");
    } else {
      EXPECT_TRUE(logs.has(c.log)) << logs.all();
    }
  }
  // A session cap changed from its default is kept on the small tier.
  ResidentConfig set;
  // The tier lowers the cap only from its default of 500, so this 50 must not be raised to 300.
  set.session_cap = 50;
  EXPECT_EQ(set.apply_ram_aware_defaults(1024).session_cap, 50u);

  // The no-argument form reads the effective memory (here the record's
  // override).
  ResidentConfig overridden;
  // 1536 MB is 1,572,864 kB, below the 2,097,152 kB boundary, so the small tier applies whatever
  // machine runs the test.
  overridden.memory_limit_mb_override = "1536";
  const ResidentConfig small = overridden.apply_ram_aware_defaults();
  EXPECT_EQ(small.session_cap, 300u);
  EXPECT_EQ(small.stay_alive, 180u);
}

// An error made from errno shows the system text and the number, while a custom one shows just its
// own text: EIO with "disk gone" prints no number. The numbers expected here, such as 111 for a
// refused connection, are those of Linux.
TEST(ResidentError, Texts) {
  const auto eacces = OsError::from_errno(EACCES);
  const std::vector<std::pair<ResidentError, std::string>> cases = {
      {ResidentError::initialization("no dirs"), "Initialization failed: no dirs"},
      {ResidentError::create_directory("/r/in", eacces),
       "Failed to create directory /r/in: Permission denied (os error 13)"},
      {ResidentError::parse_job("/r/in/1.upload_job", "Empty file (writer not finished)"),
       "Failed to parse job file /r/in/1.upload_job: Empty file (writer not finished)"},
      {ResidentError::send_signal(4242, "No such process (os error 3)"),
       "Failed to send signal to PID 4242: No such process (os error 3)"},
      {ResidentError::write_report("/r/out/x.report", OsError::custom(EIO, "disk gone")),
       "Failed to write report to /r/out/x.report: disk gone"},
      {ResidentError::connect_socket("/run/s.sock", OsError::from_errno(ECONNREFUSED)),
       "Failed to connect to socket /run/s.sock: Connection refused (os error 111)"},
      {ResidentError::inotify("watch failed"), "inotify error: watch failed"},
      {ResidentError::scan_failure("engines"), "Scanner error: engines"},
      {ResidentError::systemd("notify"), "systemd integration error: notify"},
  };
  // Ties the row order to the numeric values of the kinds, 0 to 8. A kind added in the middle
  // needs its row at the same place, or the rows after it fail.
  uint8_t position = 0;
  for (const auto& [error, text] : cases) {
    EXPECT_EQ(error.message(), text);
    EXPECT_EQ(error.to_error().message(), text);
    EXPECT_EQ(static_cast<uint8_t>(error.kind()), position++);
  }
  // The errno stays readable as a number after wrapping, so a caller need not search the message
  // for it.
  EXPECT_EQ(ResidentError::create_directory("/r", eacces).os_error().code(), EACCES);
}

}  // namespace
}  // namespace tarnwick::resident
