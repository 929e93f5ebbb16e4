/*
 * Checks how CloudScanConfig::resolve_token picks the token from a command-line value, an
 * environment value and an identity record on disk, and what it logs on the way. Each test writes
 * identity.json into its own temporary directory and passes the path in, so neither the real
 * environment nor a real record plays a part. The log tests capture the lines during the call and
 * search them for the token afterwards.
 */
#include "cloudscan/cloudscan.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/secret_audit.hpp"
#include "utils/log.hpp"

namespace tarnwick::cloudscan {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSecretId = test_support::kTestServerId;

class ResolveTokenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so it needs a writable string; afterwards tmpl
    // holds the real directory name.
    std::string tmpl = (fs::temp_directory_path() / "tw-cloudscan-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    fs::remove_all(dir_);
  }
  // Removes the record of the previous case first, so that nullopt really means that no file
  // exists.
  fs::path record(std::optional<std::string> content) {
    const fs::path p = dir_ / "identity.json";
    fs::remove(p);
    if (content) std::ofstream(p, std::ios::binary) << *content;
    return p;
  }
  fs::path dir_;
};

TEST_F(ResolveTokenTest, Table) {
  const std::string good_record = R"({"id": ")" + std::string(kSecretId) + R"(", "x": 1})";
  struct Case {
    const char* label;
    std::optional<std::string> cli;
    const char* env;                    // nullptr: unset
    std::optional<std::string> record;  // none: no file
    std::optional<std::string> want;
  };
  // A non-empty command-line value wins over the environment. The word AUTO, in any letter case
  // and from either source, leads to the record, and there a failure gives no token instead of
  // falling back. Without AUTO the record is ignored, even a good one.
  const Case cases[] = {
      {"cli value", "tok-cli", "tok-env", std::nullopt, "tok-cli"},
      {"empty cli falls to env", "", "tok-env", std::nullopt, "tok-env"},
      {"env value", std::nullopt, "tok-env", std::nullopt, "tok-env"},
      {"empty env", std::nullopt, "", std::nullopt, std::nullopt},
      {"env not UTF-8", std::nullopt, "tok-\xFF", std::nullopt, std::nullopt},
      {"nothing given", std::nullopt, nullptr, good_record, std::nullopt},
      {"cli AUTO", "AUTO", nullptr, good_record, std::string(kSecretId)},
      {"cli auto lower case", "auto", "ignored", good_record, std::string(kSecretId)},
      {"env AuTo", std::nullopt, "AuTo", good_record, std::string(kSecretId)},
      {"AUTO without record", "AUTO", nullptr, std::nullopt, std::nullopt},
      {"AUTO with broken record", "AUTO", nullptr, std::string("{"), std::nullopt},
      {"AUTO with no id", "AUTO", nullptr, std::string(R"({"x": "y"})"), std::nullopt},
      {"AUTO with empty id", "AUTO", nullptr, std::string(R"({"id": ""})"), std::nullopt},
      {"AUTO with numeric id", "AUTO", nullptr, std::string(R"({"id": 12})"), std::nullopt},
      {"id copied unchanged", "AUTO", nullptr, std::string(R"({"id": " a b "})"),
       std::string(" a b ")},
      {"AUTO is not a prefix", "AUTOMATIC", nullptr, good_record, std::string("AUTOMATIC")},
  };
  for (const auto& c : cases) {
    // Keeps an unset variable (nullptr) apart from one that is set but empty.
    const auto env = c.env ? std::optional<std::string>(c.env) : std::nullopt;
    const fs::path p = record(c.record);
    EXPECT_EQ(CloudScanConfig::resolve_token(c.cli, env, p), c.want) << c.label;
  }
}

TEST_F(ResolveTokenTest, IdentityFromRecordIsLoggedByLengthOnly) {
  const fs::path p = record(R"({"id": ")" + std::string(kSecretId) + R"("})");
  std::vector<std::string> lines;
  {
    // The capture ends with this block, while lines lives on outside it for the checks.
    utils::log::CaptureForTests cap([&](std::string_view l) { lines.emplace_back(l); });
    ASSERT_EQ(CloudScanConfig::resolve_token(std::string("AUTO"), std::nullopt, p), std::string(kSecretId));
  }
  bool saw_info = false;
  for (const auto& l : lines) {
    EXPECT_EQ(l.find(kSecretId), std::string::npos) << l;
    if (l.find(" INFO ") != std::string::npos) {
      saw_info = true;
      // The INFO line has to give the length of the token, which tells a maintainer that one was
      // found without showing it.
      EXPECT_NE(l.find(std::to_string(kSecretId.size())), std::string::npos) << l;
    }
  }
  EXPECT_TRUE(saw_info);
}

TEST_F(ResolveTokenTest, MissingIdIsAWarningAndGivenTokensAreNotLogged) {
  const fs::path p = record(R"({"other": 1})");
  std::vector<std::string> lines;
  {
    utils::log::CaptureForTests cap([&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_EQ(CloudScanConfig::resolve_token(std::string("auto"), std::nullopt, p), std::nullopt);
    // A token given directly is returned as it is, without a warning, although the same record has
    // no id.
    EXPECT_EQ(CloudScanConfig::resolve_token(std::string(kSecretId), std::nullopt, p), std::string(kSecretId));
  }
  int warnings = 0;
  for (const auto& l : lines) {
    EXPECT_EQ(l.find(kSecretId), std::string::npos) << l;
    if (l.find(" WARN tarnwick::cloudscan") != std::string::npos) ++warnings;
  }
  // Exactly one warning is expected, from the first call; the second must add none.
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace tarnwick::cloudscan
