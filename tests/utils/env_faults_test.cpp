// The utilities' failure paths, driven through the environment's fault form.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/files.hpp"
#include "support/temp_dir.hpp"
#include "utils/atomic_write.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/sys/fault_env.hpp"
#include "utils/thread.hpp"

namespace tarnwick::utils {
namespace {

using sys::Call;
using sys::FaultEnv;
using sys::FaultRule;
using sys::ScopedDefaultEnv;
using test_support::TempDir;

constexpr std::string_view kLogTarget = "tarnwick::utils";

// Each case injects one rule under read_file_bounded and wants either that errno back or the whole
// content. An interrupted or short read is not a failure: with max_bytes = 1 the 8-byte content
// arrives one byte at a time and must still be complete.
TEST(FileIoFaults, ReadFailuresAreReportedAndInterruptionsAreNot) {
  TempDir dir;
  const std::string path = test_support::write_file(dir.file("settings.json"), "{\"a\": 1}");
  struct Case {
    const char* name;
    FaultRule rule;
    int want_err;  // 0: the whole content comes back
  } cases[] = {
      {"open refused", {.call = Call::Open, .err = EACCES}, EACCES},
      {"fstat fails", {.call = Call::Fstat, .err = EIO}, EIO},
      {"read fails", {.call = Call::Read, .err = EIO}, EIO},
      {"read interrupted", {.call = Call::Read, .err = EINTR, .times = 3}, 0},
      {"one-byte reads", {.call = Call::Read, .max_bytes = 1}, 0},
  };
  for (const auto& c : cases) {
    // A fresh environment per case keeps one rule from leaking into the next.
    FaultEnv env;
    env.add(c.rule);
    // read_file_bounded takes no environment argument, so the faults reach it through the default
    // one. Declared after env, the scope ends before the environment it points to is destroyed.
    ScopedDefaultEnv scoped(env);
    auto got = read_file_bounded(path, 1024);
    if (c.want_err == 0) {
      ASSERT_TRUE(got) << c.name << ": " << got.error().message;
      EXPECT_EQ(*got, "{\"a\": 1}") << c.name;
    } else {
      ASSERT_FALSE(got) << c.name;
      EXPECT_EQ(got.error().err, c.want_err) << c.name;
    }
  }
}

TEST(AtomicWriteFaults, AFullDiskFailsTheWriteAndAFailedTemporaryFallsBack) {
  TempDir dir;
  const std::string target = test_support::write_file(dir.file("report.json"), "old");
  {
    FaultEnv env;
    env.fail(Call::Write, ENOSPC);
    ScopedDefaultEnv scoped(env);
    auto st = atomic_write(target, "new content");
    ASSERT_FALSE(st);
    EXPECT_NE(st.error().full().find("No space left on device"), std::string::npos)
        << st.error().full();
  }
  {
    // The temporary cannot be renamed: the bytes still reach the target.
    FaultEnv env;
    // All three rename calls are refused, so the outcome does not depend on which of them the
    // write uses.
    env.fail(Call::Rename, EXDEV);
    env.fail(Call::Renameat, EXDEV);
    env.fail(Call::Renameat2, EXDEV);
    ScopedDefaultEnv scoped(env);
    ASSERT_TRUE(atomic_write(target, "new content"));
  }
  EXPECT_EQ(test_support::read_file(target), "new content");
  // No temporary is left behind.
  size_t entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++entries;
  }
  // The single entry is report.json itself, so neither the failed write nor the fallback may leave
  // a second file.
  EXPECT_EQ(entries, 1U);
}

TEST(ThreadFaults, ARefusedThreadStartIsAnError) {
  FaultEnv env;
  env.fail(Call::ThreadStart, EAGAIN);
  bool ran = false;
  // Here the environment is passed as an argument, so no scoped default is needed.
  auto t = NamedThread::spawn("refused", 0, [&] { ran = true; }, env);
  ASSERT_FALSE(t);
  EXPECT_NE(t.error().message().find("failed to spawn thread refused"), std::string::npos)
      << t.error().message();
  EXPECT_FALSE(ran);

  // Through an environment that lets it start, the body runs.
  FaultEnv ok;
  auto started = NamedThread::spawn("started", 0, [&] { ran = true; }, ok);
  ASSERT_TRUE(started);
  // A null result means no exception escaped the body. Joining also has to come before ran is
  // read, because it orders the thread's write ahead of that read.
  EXPECT_EQ(started->join(), nullptr);
  EXPECT_TRUE(ran);
  EXPECT_EQ(ok.calls(Call::ThreadStart), 1U);
}

TEST(LogClock, LineTimestampsComeFromTheEnvironmentsWallClock) {
  FaultEnv env;
  // 1,700,000,000 seconds after the epoch is 2023-11-14T22:13:20Z, and the added 123,456,000 ns
  // show up as .123456.
  env.clock().set_wall_ns(int64_t{1'700'000'000} * 1'000'000'000 + 123'456'000);
  ScopedDefaultEnv scoped(env);
  std::vector<std::string> lines;
  {
    log::CaptureForTests capture([&](std::string_view l) { lines.emplace_back(l); });
    TW_WARN("stamped");
  }
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0].rfind("2023-11-14T22:13:20.123456Z ", 0), 0U) << lines[0];
}

}  // namespace
}  // namespace tarnwick::utils
