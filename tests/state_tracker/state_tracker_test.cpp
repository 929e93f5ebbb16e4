// The state-timing trace: file layouts and standard-error lines of a
// tracker, and the environment switch through the built executable.
#include "state_tracker/state_tracker.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "main/run_binary.hpp"
#include "main/test_env.hpp"
#include "support/files.hpp"

namespace tarnwick::state_tracker {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

using test_support::read_file;

// Timings vary: every decimal number becomes "T".
std::string untimed(const std::string& text) {
  // Digits are required on both sides of the point, so whole numbers such as `# Files: 2` survive
  // and stay checked. The optional exponent takes in very small timings such as `1.2e-05`.
  static const std::regex number(R"([0-9]+\.[0-9]+(e-?[0-9]+)?)");
  return std::regex_replace(text, number, "T");
}

// The sink holds a pointer to this object, so a `Captured` must stay in place and outlive its
// tracker. The tests declare it before the tracker for that reason.
struct Captured {
  std::string err;
  StateTracker::ErrSink sink() {
    return [this](std::string_view t) {
      err.append(t);
      return true;
    };
  }
};

TEST(StateTracker, FileLayoutsAndSummary) {
  TempDir tmp;
  // Neither `trace` nor `deep` exists yet, so the tracker has to make both.
  const fs::path out = tmp.path() / "trace" / "deep";
  Captured cap;
  StateTracker t(out.string(), cap.sink());
  ASSERT_EQ(t.output_dir(), out);  // created with its parents

  t.start_file("/lost.php");  // completed with no state open: dropped
  t.end_file();
  t.start_state("file_scanning");
  t.start_file("/site/a.php");
  t.record_substate("read_file", 0.25);
  t.record_substate("read_file", 0.5);  // replaces
  // A raw tab or newline in a path would break the layout of one tab-separated line per file. The
  // expected text below therefore has them as the two-character escapes `\t` and `\n`.
  t.start_file("/site/tab\there\nnew.php");  // ends a.php
  t.record_substate("pcre_matching", 0.125);
  // The slash must not reach the file name, where it would mean a subdirectory. The file is named
  // with `cis_finalization`, while the header, the summary and the JSON keep the real state name.
  t.start_state("cis/finalization");  // ends the file and the state
  t.end_state();
  t.end_state();  // nothing open: no line
  t.finalize();

  // `/lost.php` must not appear here, and `read_file` must appear once although it was recorded
  // twice.
  EXPECT_EQ(untimed(read_file(out / "state_file_scanning_files.txt")),
            "# State: file_scanning\n# Duration: Ts\n# Files: 2\n\n"
            "T\t/site/a.php\t{\"read_file\":T}\n"
            "T\t/site/tab\\there\\nnew.php\t{\"pcre_matching\":T}\n");
  // Read without masking: 0.125 is exact in binary, so its printed form is predictable.
  EXPECT_NE(read_file(out / "state_file_scanning_files.txt").find("{\"pcre_matching\":0.125}"),
            std::string::npos);
  EXPECT_EQ(untimed(read_file(out / "state_cis_finalization_files.txt")),
            "# State: cis/finalization\n# Duration: Ts\n# Files: 0\n\n");
  EXPECT_FALSE(fs::exists(out / "state_cis/finalization_files.txt"));

  const std::string table =
      "=== TARNWICK STATE TIMING SUMMARY ===\n"
      "Total duration: Ts\n\n"
      "State                            Duration  Percent      Files\n" +
      std::string(60, '-') + "\n" +
      "file_scanning                  " + "     Ts     T%          2\n" +
      "cis/finalization               " + "     Ts     T%          0\n";
  // Masking shortens each number to one letter, so the padding in front of it depends on how many
  // digits the timing had. Both sides therefore have the blanks before `T` reduced to one.
  const std::string txt = untimed(read_file(out / "state_summary.txt"));
  // Column widths hold for any timing: compare the shape with numbers masked.
  EXPECT_EQ(std::regex_replace(txt, std::regex(" +T"), " T"),
            std::regex_replace(table, std::regex(" +T"), " T"));
  const std::string json_text = read_file(out / "state_summary.json");
  EXPECT_NE(json_text.back(), '\n');
  // `ordered_json` keeps the keys in file order. The plain `json` type would sort them, and the
  // key comparison below could not check the order written.
  const auto j = nlohmann::ordered_json::parse(json_text);
  ASSERT_TRUE(j["states"].contains("cis/finalization"));
  std::vector<std::string> keys;
  for (const auto& [k, v] : j["states"]["file_scanning"].items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"duration", "percentage", "files_count",
                                            "start_offset", "end_offset"}));
  EXPECT_EQ(j["states"]["file_scanning"]["files_count"], 2);
  // The total has to be written as a float even if it happens to be a whole number.
  EXPECT_TRUE(j["total_duration"].is_number_float());

  // The whole error text is compared, so the dropped file and the second `end_state` are shown to
  // add no line. The summary is echoed between blank lines, and the output path comes last.
  EXPECT_EQ(untimed(cap.err),
            "[STATE] Ts: Starting 'file_scanning'\n"
            "[STATE] Ts: Ended 'file_scanning' (duration: Ts, files: 2)\n"
            "[STATE] Ts: Starting 'cis/finalization'\n"
            "[STATE] Ts: Ended 'cis/finalization' (duration: Ts, files: 0)\n"
            "\n" + untimed(read_file(out / "state_summary.txt")) + "\n" +
            "State trace written to: " + out.string() + "\n");
}

TEST(StateTracker, RestartedStateReplacesItsRecordAndFile) {
  TempDir tmp;
  Captured cap;
  StateTracker t(tmp.path().string(), cap.sink());
  t.start_state("s");
  t.start_file("/one");
  t.start_file("/two");
  t.end_state();
  t.start_state("s");
  t.end_state();
  // The second run of `s` had no files. A count of 2 would mean that its record was added to the
  // first one instead of replacing it.
  EXPECT_EQ(t.finished().at("s").files_count, 0U);
  EXPECT_NE(read_file(tmp.path() / "state_s_files.txt").find("# Files: 0\n\n"), std::string::npos);
  // The file of the first run must be overwritten, not appended to.
  EXPECT_EQ(read_file(tmp.path() / "state_s_files.txt").find("/one"), std::string::npos);
}

TEST(StateTracker, RejectedOutputPaths) {
  TempDir tmp;
  fs::create_directory(tmp.path() / "real");
  // The link leads to a real, usable directory, so being a link is the only ground for refusing
  // it.
  fs::create_directory_symlink(tmp.path() / "real", tmp.path() / "link");
  std::ofstream(tmp.path() / "plain") << "x";
  struct Case {
    std::string path;
    std::string message;
  };
  // `plain/under` cannot be created because its parent is a regular file.
  const std::vector<Case> cases = {
      {"", ""},
      {(tmp.path() / "link").string(),
       "[STATE] refusing to use symlinked output path: " + (tmp.path() / "link").string() + "\n"},
      {(tmp.path() / "plain").string(),
       "[STATE] output path exists and is not a directory: " + (tmp.path() / "plain").string() +
           "\n"},
      {(tmp.path() / "plain" / "under").string(), ""},
  };
  for (const auto& c : cases) {
    Captured cap;
    StateTracker t(c.path, cap.sink());
    EXPECT_FALSE(t.output_dir()) << c.path;
    // Compared before any state starts, since `start_state` and `finalize` add lines of their own.
    EXPECT_EQ(cap.err, c.message);
    t.start_state("x");
    t.finalize();
    const std::string last = "State trace not written to disk (output path rejected).\n";
    // Guards the `substr` below: with a shorter text the subtraction would wrap round and `substr`
    // would throw.
    ASSERT_GE(cap.err.size(), last.size());
    EXPECT_EQ(cap.err.substr(cap.err.size() - last.size()), last) << c.path;
    EXPECT_NE(cap.err.find("[STATE] "), std::string::npos);
  }
  // Nothing may have been written through the link into its target.
  EXPECT_TRUE(fs::is_empty(tmp.path() / "real"));
}

// The switch and the output variable, over a scan of a small tree.
TEST(StateTrace, EnvironmentSwitchOverAScan) {
  TempDir tmp;
  const fs::path site = tmp.dir("site");
  tmp.file("site/index.php", "<?php echo 'hello';\n");
  tmp.file("site/b.php", "<?php echo 'world';\n");
  const fs::path out = tmp.path() / "trace";
  const std::string out_env = "TARNWICK_STATE_OUTPUT=" + out.string();

  // Only the exact value `1` turns tracing on: `true`, a leading blank and a trailing blank all
  // leave it off. The output variable is set in these runs too, so on its own it must neither
  // enable the trace nor create the directory.
  for (const char* off : {"TARNWICK_STATE_TRACE= 1", "TARNWICK_STATE_TRACE=true",
                          "TARNWICK_STATE_TRACE=1 "}) {
    const auto r = testing::run_tarnwick({"--path", site.string()}, {"NO_COLOR=1", off, out_env});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("[STATE]"), std::string::npos) << off;
    EXPECT_FALSE(fs::exists(out)) << off;
  }

  const auto r = testing::run_tarnwick({"--path", site.string()},
                                       {"NO_COLOR=1", "TARNWICK_STATE_TRACE=1", out_env});
  EXPECT_EQ(r.status, 0) << r.err;
  // Each phase of the scan must both announce itself on standard error and leave its own file.
  for (const char* state : {"signature_loading", "file_discovery", "file_scanning",
                            "result_processing"}) {
    EXPECT_NE(r.err.find(std::string("Starting '") + state + "'"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(out / (std::string("state_") + state + "_files.txt"))) << state;
  }
  const std::string scanning = read_file(out / "state_file_scanning_files.txt");
  EXPECT_NE(scanning.find("# Files: 2\n"), std::string::npos) << scanning;
  // The tab before the path and the tab and brace after it pin the path as a whole column,
  // followed by its substates.
  EXPECT_NE(scanning.find("\t" + (site / "index.php").string() + "\t{"), std::string::npos)
      << scanning;
  EXPECT_NE(scanning.find("\"read_file\":"), std::string::npos) << scanning;
  EXPECT_TRUE(fs::exists(out / "state_summary.json"));
  EXPECT_NE(r.err.find("State trace written to: " + out.string() + "\n"), std::string::npos);

  // A rejected output path takes away only the files; the state lines still reach standard error.
  const auto empty = testing::run_tarnwick(
      {"--path", site.string()},
      {"NO_COLOR=1", "TARNWICK_STATE_TRACE=1", "TARNWICK_STATE_OUTPUT="});
  EXPECT_NE(empty.err.find("[STATE] "), std::string::npos);
  EXPECT_NE(empty.err.find("State trace not written to disk (output path rejected).\n"),
            std::string::npos)
      << empty.err;
}

}  // namespace
}  // namespace tarnwick::state_tracker
