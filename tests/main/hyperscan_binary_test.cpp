// The built executable with generated multi-pattern databases beside the
// signature database: the engine set loads them, builds the inline
// verification lookup, and the confirmed hit decides the exit status.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "main/run_binary.hpp"
#include "main/test_env.hpp"
#include "tools/hs_fixture_writer.hpp"
#include "tools/sigdb_writer.hpp"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
namespace tt = tarnwick::test_tools;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::run_tarnwick;
using testing::TempDir;

class HyperscanBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    tt::SigDb db;
    db.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST\[)", "SMW-INJ-1001-php.post-1");
    db.add(tt::SigList::FlexDbShe, R"(assert\(\$_REQUEST)", "SMW-INJ-1002-php.assert-1");
    db.add(tt::SigList::JsVirSig, R"(document\.write\(unescape)", "SMW-JS-2001-js.unesc-1");
    db.version = "2024.06.01";
    ASSERT_TRUE(tt::write_sigdb(avdb(), db));
    auto hs = tt::hs_fixture_from_sigdb(db);
    hs.version = "hs-binary-fixture";
    ASSERT_EQ(tt::write_hs_fixture_set(hs_dir(), hs, tt::HsForm::Serialized), "");
  }

  testing::RunResult scan_site(const std::string& suspect, std::vector<std::string> extra = {}) {
    const fs::path site = tmp_.dir("site");
    tmp_.file("site/index.php", "<?php echo 'hello';\n");
    tmp_.file("site/wp-content/uploads/x.php", suspect);
    std::vector<std::string> args = {"--path", site.string(), "--avdb", avdb().string(), "--hs",
                                     hs_dir().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return run_tarnwick(args, {"NO_COLOR=1"});
  }

  fs::path avdb() const { return tmp_.path() / "sigs.db"; }
  fs::path hs_dir() const { return tmp_.path() / "hs"; }

  TempDir tmp_;
};

TEST_F(HyperscanBinary, ConfirmedHitThroughTheDatabasesExitsTwo) {
  const auto r = scan_site("<?php eval($_POST['cmd']);\n", {"--json-stdout"});
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_THAT(r.err, HasSubstr("Hyperscan engine initialized: PHP=true"));
  EXPECT_THAT(r.err, HasSubstr("Inline verify lookup: 3 unmerged signatures"));
  // The hit was confirmed by the inline pass, not found by the family walk.
  EXPECT_THAT(r.err, HasSubstr("Files with detections: 1\n"));
  EXPECT_THAT(r.err, HasSubstr("Total PCRE2 confirms: 1\n"));
  // The report names the signature that confirmed the hit, for that file.
  EXPECT_THAT(r.out, HasSubstr("SMW-INJ-1001-php.post-1"));
  EXPECT_THAT(r.out, HasSubstr("wp-content/uploads/x.php"));
  EXPECT_THAT(r.out, Not(HasSubstr("index.php")));
}

TEST_F(HyperscanBinary, CleanTreeWithTheDatabasesExitsZero) {
  const auto r = scan_site("<?php echo $_POST['name'] ?? 'guest';\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.err, HasSubstr("Hyperscan engine initialized: PHP=true"));
  EXPECT_THAT(r.out, HasSubstr("Total Critical: 0\n")) << r.out;
}

}  // namespace
}  // namespace tarnwick
