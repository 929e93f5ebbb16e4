/*
 * Checks the two credentials of the cloud scan: the server identity found by resolve_token and the
 * agent token read by XAuthTokenSource. Both are driven by tables of inputs, with files written
 * into a temporary directory for each test. For the identity the complete list of log lines is
 * compared, and for the agent token the exact error text, so any change of wording shows up here.
 * Faults injected into system calls then cover refused, interrupted and short reads.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <fstream>
#include <string>
#include <vector>

#include "cloudscan/cloudscan.hpp"
#include "support/secret_audit.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/sys.hpp"

namespace tarnwick::cloudscan {
namespace {

namespace fs = std::filesystem;
using test_support::kTestAgentToken;
using test_support::kTestServerId;

// The initializer is there for its effect: it calls register_secret_audit during static
// initialization. The value itself is not read, hence maybe_unused.
[[maybe_unused]] const bool kAudit = test_support::register_secret_audit();

// Captured lines as "LEVEL target: message" (timestamp and padding dropped).
class Lines {
 public:
  // Cuts everything up to the "Z " that ends the timestamp, then the padding and the final
  // newline. A line ending in "Z  INFO target: text" is stored as "INFO target: text". The
  // callback holds this, so the object must stay in place while it captures.
  Lines()
      : cap_([this](std::string_view line) {
          std::string_view l = line.substr(line.find("Z ") + 2);
          while (!l.empty() && l.front() == ' ') l.remove_prefix(1);
          if (!l.empty() && l.back() == '\n') l.remove_suffix(1);
          lines_.emplace_back(l);
        }) {}
  [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }

 private:
  // Declared before cap_ so that it exists before the first line can arrive and is destroyed only
  // after the capture has ended.
  std::vector<std::string> lines_;
  utils::log::CaptureForTests cap_;
};

class Credentials : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tw-credentials-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    fs::remove_all(dir_);
  }
  // Opening the stream truncates an existing file, so a second write with the same name replaces
  // the content.
  fs::path write(const std::string& name, const std::string& content) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }
  fs::path dir_;
};

// These prefixes fix the level and the target as well as the text, so a message logged at another
// level fails the comparison.
constexpr const char* kDebug = "DEBUG tarnwick::cloudscan: CloudScan: ";
constexpr const char* kInfo = "INFO tarnwick::cloudscan: CloudScan: ";
constexpr const char* kWarn = "WARN tarnwick::cloudscan: CloudScan: ";

TEST_F(Credentials, ServerIdentityResolutionAndItsLogLines) {
  const std::string id(kTestServerId);
  const std::string good = R"({"id": ")" + id + R"(", "other": 1})";
  struct Case {
    const char* label;
    std::optional<std::string> cli;
    const char* env;                    // nullptr: unset
    std::optional<std::string> record;  // none: no file; "<dir>": a directory
    std::optional<std::string> want;
    std::vector<std::string> want_lines;  // "{path}" stands for the quoted record path
  };
  const std::string cli_auto = std::string(kDebug) + "--cloud-assist AUTO given; consulting the identity record";
  const std::string env_auto = std::string(kDebug) + "CLOUD_ASSIST=AUTO given; consulting the identity record";
  // The log gives the size of the identity in bytes and not the identity itself.
  const std::string found = std::string(kInfo) + "Using token from identity record (" +
                            std::to_string(id.size()) + " bytes)";
  const std::string no_id = std::string(kWarn) + "no \"id\" found in the identity record {path}";
  // Only the exact word counts as AUTO: with a leading blank it is taken as a literal token. For
  // the broken JSON, the opening part up to the quote has 8 characters, so the parser reaches the
  // end of input at column 9 plus the length of the id. That message must describe the error
  // without quoting the content.
  const std::vector<Case> cases = {
      {"cli value", "tok-cli", "tok-env", good, "tok-cli",
       {std::string(kDebug) + "Using token from CLI argument"}},
      {"cli value with a leading blank is literal", " AUTO", nullptr, good, " AUTO",
       {std::string(kDebug) + "Using token from CLI argument"}},
      {"empty cli: the environment decides", "", "tok-env", good, "tok-env",
       {std::string(kDebug) + "Using token from CLOUD_ASSIST environment variable"}},
      {"nothing given", std::nullopt, nullptr, good, std::nullopt,
       {std::string(kDebug) + "No token provided, cloud scanning disabled"}},
      {"empty environment", std::nullopt, "", good, std::nullopt,
       {std::string(kDebug) + "No token provided, cloud scanning disabled"}},
      {"environment not UTF-8", std::nullopt, "tok-\xff", good, std::nullopt,
       {std::string(kDebug) + "No token provided, cloud scanning disabled"}},
      {"cli auto", "auto", nullptr, good, id, {cli_auto, found}},
      {"cli AuTo", "AuTo", nullptr, good, id, {cli_auto, found}},
      {"environment AUTO", std::nullopt, "AUTO", good, id, {env_auto, found}},
      {"cli AUTO without record ignores the environment", "AUTO", "tok-env", std::nullopt,
       std::nullopt,
       {cli_auto, std::string(kWarn) +
                      "identity record {path} not found (No such file or directory (os error 2))"}},
      {"record is a directory", "AUTO", nullptr, "<dir>", std::nullopt,
       {cli_auto,
        std::string(kWarn) + "cannot read the identity record {path}: Is a directory (os error 21)"}},
      {"record not UTF-8", "AUTO", nullptr, "{\"id\": \"\xff\"}", std::nullopt,
       {cli_auto, std::string(kWarn) +
                      "cannot read the identity record {path}: stream did not contain valid UTF-8"}},
      {"record not JSON, its content kept out", "AUTO", nullptr, R"({"id": ")" + id, std::nullopt,
       {cli_auto,
        std::string(kWarn) +
            "the identity record {path} is not JSON: [json.exception.parse_error.101] parse error "
            "at line 1, column " +
            std::to_string(9 + id.size()) +
            ": syntax error while parsing value - invalid string: missing closing quote"}},
      {"numeric id", "AUTO", nullptr, R"({"id": 12})", std::nullopt, {cli_auto, no_id}},
      {"empty id", "AUTO", nullptr, R"({"id": ""})", std::nullopt, {cli_auto, no_id}},
      {"no id", "AUTO", nullptr, R"({"x": "y"})", std::nullopt, {cli_auto, no_id}},
      {"top level not an object", "AUTO", nullptr, R"(["id"])", std::nullopt, {cli_auto, no_id}},
      {"id used unchanged", "AUTO", nullptr, R"({"id": " a b "})", " a b ",
       {cli_auto, std::string(kInfo) + "Using token from identity record (5 bytes)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto env = c.env ? std::optional<std::string>(c.env) : std::nullopt;
    const fs::path record = dir_ / "identity.json";
    // Uses remove_all because an earlier case may have left a directory under this name.
    fs::remove_all(record);
    if (c.record == "<dir>") {
      fs::create_directory(record);
    } else if (c.record) {
      write("identity.json", *c.record);
    }
    std::vector<std::string> lines;
    std::optional<std::string> got;
    {
      // The lines are copied out before cap is destroyed at the end of the block, and the checks
      // below run with the capture closed.
      Lines cap;
      got = CloudScanConfig::resolve_token(c.cli, env, record);
      lines = cap.lines();
    }
    EXPECT_EQ(got, c.want);
    std::vector<std::string> want;
    // Takes a copy of each line, since the placeholder is replaced by the path of this run and the
    // table is const.
    for (std::string l : c.want_lines) {
      const auto at = l.find("{path}");
      if (at != std::string::npos) l.replace(at, 6, utils::debug_quote(record.native()));
      want.push_back(l);
    }
    // Comparing whole vectors also checks the order and catches extra lines, not only absent ones.
    EXPECT_EQ(lines, want);
  }
}

// White space around the token is trimmed, including Unicode blanks such as the no-break space,
// before the shape is checked. Exactly three non-empty segments must remain. A segment may end in
// "=", but "+" and "/" are refused, as they are not in the base64url alphabet.
TEST_F(Credentials, AgentTokenReadsAndItsErrors) {
  const std::string token(kTestAgentToken);
  struct Case {
    const char* label;
    std::optional<std::string> content;  // none: no file
    std::optional<std::string> want;
    const char* want_error;  // "{path}" stands for the file's path
  };
  const std::vector<Case> cases = {
      {"plain", token, token, ""},
      {"newline after the segments", token + "\n", token, ""},
      {"blanks around", "  \r\n\t" + token + " \n", token, ""},
      {"Unicode white space around", "\xc2\xa0" + token + "\xe2\x80\x83", token, ""},
      {"segment ending in =", "a.b=.c==", "a.b=.c==", ""},
      {"empty middle segment", "a..c", std::nullopt, "{path} does not contain a JWT (want 3 base64url segments)"},
      {"two segments", "a.b", std::nullopt, "{path} does not contain a JWT (want 3 base64url segments)"},
      {"four segments", "a.b.c.d", std::nullopt, "{path} does not contain a JWT (want 3 base64url segments)"},
      {"plus inside", "a+.b.c", std::nullopt, "{path} does not contain a JWT (want 3 base64url segments)"},
      {"slash inside", "a.b/.c", std::nullopt, "{path} does not contain a JWT (want 3 base64url segments)"},
      {"inner blank", "a.b c.d", std::nullopt, "{path} does not contain a JWT (want 3 base64url segments)"},
      {"only blanks", " \n\t\n ", std::nullopt, "{path} is empty"},
      {"empty file", "", std::nullopt, "{path} is empty"},
      {"not UTF-8", "a.\xff.c", std::nullopt, "cannot read {path}: stream did not contain valid UTF-8"},
      {"missing", std::nullopt, std::nullopt,
       "cannot read {path}: No such file or directory (os error 2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path p = dir_ / "cvid-token";
    // Without this, the case with no file would find the token of the case before it.
    fs::remove(p);
    if (c.content) write("cvid-token", *c.content);
    const XAuthTokenSource source(p);
    const auto got = source.read();
    if (c.want) {
      ASSERT_TRUE(got) << got.error().message();
      EXPECT_EQ(*got, *c.want);
    } else {
      ASSERT_FALSE(got);
      std::string want = c.want_error;
      // Each failing case must contain the placeholder, because replace throws when find returns
      // npos.
      want.replace(want.find("{path}"), 6, p.string());
      EXPECT_EQ(got.error().message(), want);
      // Error texts may name the file but must not repeat the token.
      EXPECT_EQ(got.error().message().find(token), std::string::npos);
    }
  }
}

// The token file is read through the system seam: a refused open is a read
// error naming the file (never the token), while interrupted and short
// reads are carried on to the whole token.
TEST_F(Credentials, AgentTokenReadThroughSystemFaults) {
  using utils::sys::Call;
  using utils::sys::Fault;
  const std::string token(kTestAgentToken);
  const fs::path p = write("cvid-token", token + "\n");
  struct Case {
    const char* label;
    std::function<std::optional<Fault>(Call, int)> fault;  // the call and its number
    std::optional<std::string> want_error;
  } cases[] = {
      {"open refused",
       [](Call c, int) -> std::optional<Fault> {
         // Covers both ways of opening a file, so the test does not depend on which one the reader
         // uses.
         if (c == Call::Open || c == Call::Openat) return Fault{EACCES};
         return std::nullopt;
       },
       "cannot read " + p.string() + ": Permission denied (os error 13)"},
      {"reads interrupted twice",
       [](Call c, int n) -> std::optional<Fault> {
         // The number n counts reads from 1, so the first two are interrupted and the third goes
         // through.
         if ((c == Call::Read || c == Call::Pread) && n <= 2) return Fault{EINTR};
         return std::nullopt;
       },
       std::nullopt},
      {"reads of one byte",
       [](Call c, int) -> std::optional<Fault> {
         // There is no error here, only a limit of one byte per read, so the reader must loop
         // until the end of the file.
         if (c == Call::Read || c == Call::Pread) return Fault{0, 1};
         return std::nullopt;
       },
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    int reads = 0;
    // The counter goes up before the case's function is asked, so the first read has number 1. It
    // starts at 0 again for each case, and the faults stay active until the end of the loop body.
    utils::sys::ScopedFaults faults([&](Call call) -> std::optional<Fault> {
      if (call == Call::Read || call == Call::Pread) ++reads;
      return c.fault(call, reads);
    });
    const auto got = XAuthTokenSource(p).read();
    if (c.want_error) {
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error().message(), *c.want_error);
    } else {
      ASSERT_TRUE(got) << got.error().message();
      // The file ends in a newline, which must be trimmed even when the content arrives in pieces.
      EXPECT_EQ(*got, token);
    }
  }
}

TEST_F(Credentials, EveryReadSeesTheCurrentFile) {
  const fs::path p = write("cvid-token", "a.b.c");
  // One source object serves all three reads. If it kept the first content, the replaced token
  // would go unnoticed and the removed file would not give an error.
  const XAuthTokenSource source(p);
  EXPECT_EQ(source.read().value(), "a.b.c");
  write("cvid-token", std::string(kTestAgentToken));
  EXPECT_EQ(source.read().value(), std::string(kTestAgentToken));
  fs::remove(p);
  // A file that has vanished is reported as a Read error, not as an empty or malformed token.
  EXPECT_EQ(source.read().error().kind, XAuthError::Kind::Read);

  EXPECT_EQ(XAuthTokenSource::default_source().path(), "/var/corvane/cvid-token");
  // The default path lies outside the temporary directory, so the error is checked only on
  // machines where no such file exists.
  if (!fs::exists("/var/corvane/cvid-token")) {
    EXPECT_EQ(XAuthTokenSource::default_source().read().error().message(),
              "cannot read /var/corvane/cvid-token: No such file or directory (os error 2)");
  }
}

}  // namespace
}  // namespace tarnwick::cloudscan
