// A three-layer dropper inside an HTML page, scanned end to end: a signature
// written for the innermost payload reports the page, the content views show
// the payload only after deobfuscation, and an interpreter that captures
// nothing leaves the page unreported.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "scanner/deobf_pool/fake_deobfuscator.hpp"
#include "scanner/scanner.hpp"
#include "tools/sigdb_writer.hpp"
#include "support/deobf_scan_config.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;

// Puts the fixture page into a directory of its own for each test, then checks it by two routes.
// The scan() helper writes a one-signature database there, builds a scanner over that directory
// and scans the page from memory, while the content-views test starts the real binary on the copy
// on disk. A fake interpreter therefore affects only the in-process route.
constexpr std::string_view kMarker = "tw-innermost-marker-8c41f";
constexpr std::string_view kSignature = "PHP.Layered.Marker.1";

// A missing fixture gives an empty string, not an error; SetUp turns that into a failure.
std::string read_page() {
  std::ifstream in(fs::path(TARNWICK_TEST_DATA_DIR) / "php_sandbox" / "three_layer_page.php",
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class LayeredPage : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tw_layered_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    page_ = read_page();
    ASSERT_FALSE(page_.empty());
    // With the marker readable in the raw page, the signature could match without any interpreter
    // run and the tests would prove nothing.
    ASSERT_EQ(page_.find(kMarker), std::string::npos);  // no static decoder sees it
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // binary opens it.
    std::ofstream(dir_ / "page.php", std::ios::binary) << page_;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The names of the detections of one scan of the page.
  std::vector<std::string> scan() {
    test_tools::SigDb db;
    // The five hex digits of the pattern match the marker's "8c41f" ending.
    db.add(test_tools::SigList::FlexDbShe, "tw-innermost-marker-[0-9a-f]{5}",
           std::string(kSignature));
    db.version = "2024.03";
    EXPECT_TRUE(test_tools::write_sigdb(dir_ / "main.db", db));
    auto s = Scanner::create(test_support::deobf_scan_config(dir_, true));
    EXPECT_TRUE(s) << s.error().full();
    // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
    // above and this return prevents use of a missing scanner.
    if (!s) return {};
    FileContext context;
    auto r = (*s)->scan_content(page_, (dir_ / "page.php").string(), "php", context);
    EXPECT_TRUE(r) << r.error().full();
    std::vector<std::string> names;
    if (r && r->has_value()) {
      for (const auto& d : **r) names.push_back(d.name);
    }
    return names;
  }

  fs::path dir_;
  std::string page_;
};

TEST_F(LayeredPage, SignatureOnTheInnermostPayloadReportsThePage) {
  EXPECT_EQ(scan(), std::vector<std::string>{std::string(kSignature)});
}

// The control for the test before it: same page and signature, but a script without captures or
// texts, so a detection here would come from something other than the interpreter's output. The
// fake must stay in scope during the scan.
TEST_F(LayeredPage, AnInterpreterThatCapturesNothingReportsNothing) {
  deobf_pool::testing::ScopedFakeInterpreter nothing(deobf_pool::testing::FakeScript{});
  EXPECT_TRUE(scan().empty());
}

TEST_F(LayeredPage, ContentViewsShowThePayloadOnlyAfterDeobfuscation) {
  std::string out;
  const std::string command =
      std::string(TARNWICK_BINARY) + " --content-views " + (dir_ / "page.php").string() +
      " 2>/dev/null";
  FILE* p = ::popen(command.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[4096];
  // Output is read to its end before pclose, which waits for the child and supplies its exit
  // status.
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  ASSERT_EQ(WEXITSTATUS(::pclose(p)), 0);
  const auto j = nlohmann::json::parse(out);
  EXPECT_EQ(j["deobfuscated"], true);
  const std::string raw = j["views"]["raw"];
  EXPECT_EQ(raw.find(kMarker), std::string::npos);
  // Checked first because converting a null view to a string would throw and hide the output.
  ASSERT_TRUE(j["views"]["deobfuscated_normalized"].is_string()) << out;
  const std::string deobfuscated = j["views"]["deobfuscated_normalized"];
  EXPECT_NE(deobfuscated.find(kMarker), std::string::npos) << deobfuscated;
}

}  // namespace
}  // namespace tarnwick::scanner
