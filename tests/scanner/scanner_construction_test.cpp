// Scanner construction: scan roots, the engine load mode and the walk's
// upper size bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scanner/scanner.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty "site" directory under a path that carries the process id, so test
// programs running side by side do not remove each other's files.
class Construction : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tw_ctor_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "site");
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The base configuration: a size limit of 1 MiB, a cloud limit of 650 KiB and no cloud identity.
  // Tests change single fields of the copy they get.
  config::ScanConfig cfg(std::vector<fs::path> roots, fs::path target) {
    config::ScanConfig c{};
    c.scan_roots = std::move(roots);
    c.target_path = std::move(target);
    c.max_size = 1024 * 1024;
    c.cloudscan_size = 650 * 1024;
    return c;
  }
  fs::path dir_;
};

// A root of "./" gives way to the primary path when the two differ; otherwise the scan would cover
// whatever directory the process was started in. When the primary path is "." as well, the root
// stays as written and only its canonical form becomes the current directory.
TEST_F(Construction, DotRootWithOtherPrimaryPathScansThatPath) {
  auto s = Scanner::create(cfg({"./"}, dir_ / "site"));
  ASSERT_TRUE(s);
  EXPECT_EQ((*s)->session().scan_roots(), std::vector<fs::path>{dir_ / "site"});
  EXPECT_EQ((*s)->session().canonical_roots(), std::vector<fs::path>{fs::canonical(dir_ / "site")});

  auto dot = Scanner::create(cfg({"."}, "."));
  ASSERT_TRUE(dot);
  EXPECT_EQ((*dot)->session().scan_roots(), std::vector<fs::path>{"."});
  EXPECT_EQ((*dot)->session().canonical_roots(), std::vector<fs::path>{fs::current_path()});
}

TEST_F(Construction, MissingRootsWarnAndFallBackToThePrimaryPath) {
  std::vector<std::string> warnings;
  utils::log::CaptureForTests cap([&](std::string_view line) {
    // Other parts of the scanner may log too, so only warnings from this module are counted.
    if (line.find(" WARN tarnwick::scanner:") != std::string_view::npos) warnings.emplace_back(line);
  });
  auto one = Scanner::create(cfg({dir_ / "site", dir_ / "gone"}, dir_));
  ASSERT_TRUE(one);
  EXPECT_EQ((*one)->session().canonical_roots().size(), 1u);
  ASSERT_EQ(warnings.size(), 1u) << warnings.front() << warnings.back();

  // With no root left the primary path is taken even though it does not exist either, and it is
  // kept as given because a missing path has no canonical form.
  auto none = Scanner::create(cfg({dir_ / "gone"}, dir_ / "gone"));
  ASSERT_TRUE(none);
  EXPECT_EQ((*none)->session().canonical_roots(), std::vector<fs::path>{dir_ / "gone"});
}

TEST_F(Construction, LazyEnginesVariable) {
  const auto c = cfg({"."}, ".");
  // This file is never created, so no flag can influence the outcome.
  const fs::path no_flags = dir_ / "flags.json";
  std::vector<std::string> lines;
  utils::log::CaptureForTests cap([&](std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(resolve_engine_load(c, std::string("  yes "), no_flags), EngineLoad::Lazy);
  EXPECT_EQ(resolve_engine_load(c, std::string("off"), no_flags), EngineLoad::Eager);
  EXPECT_EQ(resolve_engine_load(c, std::string(""), no_flags), EngineLoad::Eager);
  // The accepted values, the empty one included, must pass silently, which makes the single line
  // counted below the one for "TRUE".
  EXPECT_TRUE(lines.empty());
  // Values are trimmed but matched by case, so this one is unknown: it is logged and the engines
  // stay eager.
  EXPECT_EQ(resolve_engine_load(c, std::string("TRUE"), no_flags), EngineLoad::Eager);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Ignoring unrecognised TARNWICK_LAZY_ENGINES=\"TRUE\""),
            std::string::npos);
  auto resident = c;
  resident.lazy_engines = true;
  // With the variable unset, the configuration's own setting decides.
  EXPECT_EQ(resolve_engine_load(resident, std::nullopt, no_flags), EngineLoad::Lazy);
}

// Only an endpoint the cloud-only service would really use makes the engines
// lazy: a URL from the flag file must lie on a trusted host.
TEST_F(Construction, FlagFileEndpointMustBeOnATrustedHost) {
  auto c = cfg({"."}, ".");
  c.cloud_token = "token";
  const fs::path flags = dir_ / "flags.json";
  struct Case {
    const char* url;
    EngineLoad want;
  };
  // Loopback is accepted even over plain http, and a subdomain matches in any letter case. The
  // bare domain without a port is turned down, as are a foreign host and a numeric address.
  const Case cases[] = {
      {"https://192.0.2.10:8091", EngineLoad::Eager},
      {"https://evil.example/upload", EngineLoad::Eager},
      {"https://corvane.net", EngineLoad::Eager},
      {"http://127.0.0.1:8091", EngineLoad::Lazy},
      {"https://scan.CORVANE.net:8091", EngineLoad::Lazy},
  };
  for (const Case& k : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next line reads it.
    std::ofstream(flags) << R"({"flags": ["cloud_only_scan"], "params": {"cloud_only_scan": [")"
                         << k.url << R"("]}})";
    EXPECT_EQ(resolve_engine_load(c, std::nullopt, flags), k.want) << k.url;
  }
  // The flag file still holds the last URL, which was accepted, so the missing token alone turns
  // the result to eager.
  auto no_identity = c;
  no_identity.cloud_token.reset();
  EXPECT_EQ(resolve_engine_load(no_identity, std::nullopt, flags), EngineLoad::Eager);
}

TEST_F(Construction, LazyScannerDoesNotBuildEnginesForItsVersion) {
  auto c = cfg({"."}, ".");
  // The missing database is what proves the laziness: an attempt to load the engines during
  // construction or for db_version() would leave a failure behind.
  c.avdb = dir_ / "missing.db";
  c.env.lazy_engines = "1";
  auto s = Scanner::create(std::move(c));
  ASSERT_TRUE(s) << s.error().full();
  EXPECT_EQ((*s)->db_version(), "");
  EXPECT_FALSE((*s)->session().engines_were_loaded());
  EXPECT_FALSE((*s)->session().engines_load_failure());
  auto r = (*s)->scan_content("<?php echo 1;", "/x.php", "php");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().message().find("scan engines unavailable"), std::string::npos);
  // True after a failed load as well: it tells that loading was tried, and the failure is kept
  // separately.
  EXPECT_TRUE((*s)->session().engines_were_loaded());
  EXPECT_TRUE((*s)->session().engines_load_failure());
}

TEST_F(Construction, ScanOfALazyScannerWhoseEnginesFailIsAnError) {
  fs::create_directories(dir_ / "tree");
  std::ofstream(dir_ / "tree" / "a.php") << "<?php echo 1;";
  auto c = cfg({dir_ / "tree"}, dir_ / "tree");
  c.avdb = dir_ / "missing.db";
  c.env.lazy_engines = "1";
  auto s = Scanner::create(std::move(c));
  ASSERT_TRUE(s) << s.error().full();
  auto scanned = (*s)->scan();
  ASSERT_FALSE(scanned);
  ASSERT_TRUE((*s)->session().engines_load_failure());
  // The scan passes on the stored load failure word for word instead of returning an empty result
  // that would look like a finished scan.
  EXPECT_EQ(scanned.error().message(), *(*s)->session().engines_load_failure());
}

// The same missing database as in the lazy tests, but here the engines load during construction,
// so create itself fails.
TEST_F(Construction, EagerScannerFailsOnAMissingDatabase) {
  auto c = cfg({"."}, ".");
  c.avdb = dir_ / "missing.db";
  auto s = Scanner::create(std::move(c));
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().message().find("scan engines unavailable"), std::string::npos);
}

TEST_F(Construction, UpperSizeBoundFollowsTheIdentity) {
  struct Case {
    uint64_t size;
    bool identity;
    uint64_t bound;
  };
  // With an identity the bound is the larger of the two limits: 1 MiB stays, while 100 KiB rises
  // to the cloud limit of 650 KiB. Without one the cloud limit plays no part and 100 KiB stands.
  const Case cases[] = {{1024 * 1024, true, 1024 * 1024},
                        {100 * 1024, true, 650 * 1024},
                        {100 * 1024, false, 100 * 1024}};
  for (const auto& k : cases) {
    auto c = cfg({"."}, ".");
    c.max_size = k.size;
    if (k.identity) c.cloud_token = "server-id";
    auto s = Scanner::create(std::move(c));
    ASSERT_TRUE(s);
    EXPECT_EQ((*s)->session().file_filter().max_size(), k.bound);
    EXPECT_EQ((*s)->session().has_cloud_scanner(), k.identity);
  }
}

TEST_F(Construction, ScanListFailureKeepsTheFirstText) {
  auto s = Scanner::create(cfg({"."}, "."));
  ASSERT_TRUE(s);
  EXPECT_FALSE((*s)->session().scan_list_failure());
  (*s)->session().set_scan_list_failure("first");
  (*s)->session().set_scan_list_failure("second");
  // A later failure must not overwrite the first.
  EXPECT_EQ((*s)->session().scan_list_failure(), "first");
}

}  // namespace
}  // namespace tarnwick::scanner
