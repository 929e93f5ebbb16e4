#pragma once
// A whole scan set up as the command line sets it up: arguments parsed, the
// scan configuration built from them and a scanner run over it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "main/cli.hpp"
#include "main/scan_config_builder.hpp"
#include "scanner/scanner.hpp"

namespace tarnwick::test_support {

struct CliScan {
  std::unique_ptr<scanner::Scanner> scanner;  // null when none could be built
  scanner::ScanResult result;                 // empty when the scan failed
};

// Scans as `args` (with the program name first) ask; each step that fails
// fails the test.
inline CliScan scan_from_command_line(const std::vector<std::string>& args) {
  CliScan out;
  auto cli = parse_command_line(args);
  EXPECT_TRUE(cli);
  if (!cli) return out;
  auto config = scan_config::from_cli(*cli);
  EXPECT_TRUE(config) << config.error().full();
  if (!config) return out;
  auto made = scanner::Scanner::create(std::move(*config));
  EXPECT_TRUE(made) << made.error().full();
  if (!made) return out;
  out.scanner = std::move(*made);
  auto scanned = out.scanner->scan();
  EXPECT_TRUE(scanned) << scanned.error().full();
  if (scanned) out.result = std::move(*scanned);
  return out;
}

}  // namespace tarnwick::test_support
