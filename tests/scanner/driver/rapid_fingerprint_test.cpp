// The fingerprint a rapid-scan generation is trusted under: every setting
// that changes a file's detections changes it, settings that only change
// how the same detections are found do not.
#include <gtest/gtest.h>

#include <functional>

#include "scanner/rapid_fingerprint.hpp"

namespace tarnwick::scanner {
namespace {

TEST(RapidVerdictFingerprint, ChangesWithWhatDecidesAVerdict) {
  const config::ScanConfig base;
  const std::string fp = rapid_verdict_fingerprint(base, "2026.1");
  struct Case {
    const char* what;
    std::function<void(config::ScanConfig&)> change;
    bool changes;
  };
  const std::vector<Case> cases = {
      {"--do-not-skip-die", [](config::ScanConfig& c) { c.skip_die = false; }, true},
      {"--with-suspicious", [](config::ScanConfig& c) { c.with_suspicious = true; }, true},
      {"--deobfuscate", [](config::ScanConfig& c) { c.deobfuscate = true; }, true},
      {"--smart", [](config::ScanConfig& c) { c.smart = true; }, true},
      {"scan mode", [](config::ScanConfig& c) { c.mode = 0; }, true},
      {"ELF heuristics",
       [](config::ScanConfig& c) { c.elf_heuristics = config::ElfHeuristics::Malicious; }, true},
      {"--size", [](config::ScanConfig& c) { c.max_size = 7; }, true},
      {"threads", [](config::ScanConfig& c) { c.jobs = 8; }, false},
      {"prefilter off", [](config::ScanConfig& c) { c.disable_prefilter = true; }, false},
      {"report path", [](config::ScanConfig& c) { c.json_report = "/tmp/r.json"; }, false},
  };
  for (const Case& c : cases) {
    config::ScanConfig changed;
    c.change(changed);
    EXPECT_EQ(rapid_verdict_fingerprint(changed, "2026.1") != fp, c.changes) << c.what;
  }
  EXPECT_NE(rapid_verdict_fingerprint(base, "2026.2"), fp);  // a database update
  EXPECT_NE(rapid_verdict_fingerprint(base, "builtin"), fp);
}

}  // namespace
}  // namespace tarnwick::scanner
