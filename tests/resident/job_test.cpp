/*
 * Checks how a job file on disk becomes a Job, how the queue orders jobs and how the listers find
 * them. The parse cases form a table run by one loop: it makes the file, sets a manual wall clock
 * relative to the file's change time, parses, then compares the result, the time slept and the
 * reads made. Sleeping moves only that clock, and a hook run after each sleep lets a case finish
 * the file while the reader waits. The JSON reader, the names and the queue are tested without any
 * file.
 */
#include "resident/job.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "main/test_env.hpp"
#include "resident/housekeeping.hpp"
#include "resident/job_files.hpp"
#include "support/log_lines.hpp"
#include "utils/sys/fault_env.hpp"

namespace tarnwick::resident {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tarnwick::testing::TempDir;
using testing::job_body;
using testing::SleepHookEnv;
using testing::write_raw;

// Six bytes fill two whole base64 groups, so the text needs no padding.
constexpr std::string_view kTmpA = "L3RtcC9h";  // base64 of /tmp/a

// What a Job::parse case expects.
struct Expect {
  std::string error;  // message of the ParseJob error; empty: a job
  std::vector<std::string> files = {};
  // Stays empty also where the file gives destinations that the parser drops.
  std::vector<std::string> dest_paths = {};
  std::vector<size_t> undecodable = {};  // indexes in "files"
  // None allows not a single sleep. Some asks for at least one but less than kJobWriteGrace in
  // total. Grace means the whole grace was used up, with at most one kJobRetryPause on top.
  enum class Waits : uint8_t { None, Some, Grace } waits = Waits::None;
  bool reads = true;  // false: the file must not be read at all
};

// One row of the parse table. make has to run first, because wall_offset counts from the change
// time of the file it returns.
struct ParseCase {
  std::string name;
  // Makes the job file under the notify directory; returns its path. May
  // arrange a change to happen while the reader sleeps.
  std::function<fs::path(const fs::path& dir, SleepHookEnv& env)> make;
  Expect expect;
  // Age of the file, by the manual clock, when parsing starts. At 0 the reader still has its full
  // grace.
  std::chrono::milliseconds wall_offset = 0ms;
};

// Plain strings compare byte for byte, while path equality goes by components and would let a
// doubled slash pass.
std::vector<std::string> strings_of(const std::vector<fs::path>& paths) {
  std::vector<std::string> out;
  for (const auto& p : paths) out.push_back(p.native());
  return out;
}

// Builds the name only; the directories are made by write_raw or by the case itself.
fs::path notify_file(const fs::path& dir) {
  return dir / "in/notify-jobs/3f2c7a9e-0b1d-4c55-9e2a-7d6f1a2b3c4d.notify_job";
}

// Trailing spaces are legal JSON whitespace, so the file grows while its meaning stays. The size
// must not be below the body's length, or resize would cut the JSON.
std::string padded_to(std::string body, size_t size) {
  body.resize(size, ' ');
  return body;
}

// Fields left out of an Expect keep their defaults: a job without error, empty lists, no waiting,
// and a file that may be read.
std::vector<ParseCase> parse_cases() {
  // Stops before the closing quote. The opening has 11 characters and the base64 text 8, so the
  // parser runs out of input at column 20, as the expected message says.
  const std::string cut = R"({"files":[")" + std::string(kTmpA);
  return {
      {"completed 50 ms after an empty start",
       [](const fs::path& dir, SleepHookEnv& env) {
         auto p = write_raw(notify_file(dir), "");
         // The hook runs after every sleep with the total slept so far, not the length of the last
         // pause. The done flag limits it to one write, so that later pauses would not change the
         // file again.
         env.on_sleep([p, done = false](std::chrono::nanoseconds t) mutable {
           if (!done && t >= 50ms) {
             write_raw(p, job_body({"/tmp/a"}));
             done = true;
           }
         });
         return p;
       },
       {.files = {"/tmp/a"}, .waits = Expect::Waits::Some}},
      {"stays empty",
       [](const fs::path& dir, SleepHookEnv&) { return write_raw(notify_file(dir), ""); },
       {.error = "Empty file (writer not finished)", .waits = Expect::Waits::Grace}},
      {"empty and changed 300 ms ago",
       [](const fs::path& dir, SleepHookEnv&) { return write_raw(notify_file(dir), ""); },
       {.error = "Empty file (writer not finished)", .waits = Expect::Waits::None},
       300ms},
      {"cut inside files",
       [cut](const fs::path& dir, SleepHookEnv&) { return write_raw(notify_file(dir), cut); },
       {.error = "Invalid JSON: parse error at line 1, column 20: syntax error while parsing value - "
                 "invalid string: missing closing "
                 "quote; last read: '\"L3RtcC9h'",
        .waits = Expect::Waits::Grace}},
      {"cut inside files and changed 300 ms ago",
       [cut](const fs::path& dir, SleepHookEnv&) { return write_raw(notify_file(dir), cut); },
       {.error = "Invalid JSON: parse error at line 1, column 20: syntax error while parsing value - "
                 "invalid string: missing closing "
                 "quote; last read: '\"L3RtcC9h'",
        .waits = Expect::Waits::None},
       300ms},
      {"exactly the size limit",
       [](const fs::path& dir, SleepHookEnv&) {
         // The limit is inclusive: 4194304 bytes still parse.
         return write_raw(notify_file(dir), padded_to(job_body({"/tmp/a"}), kMaxJobFileBytes));
       },
       {.files = {"/tmp/a"}}},
      {"one byte over the size limit",
       [](const fs::path& dir, SleepHookEnv&) {
         // The body is still valid JSON, so its size is the only ground for the refusal.
         return write_raw(notify_file(dir), padded_to(job_body({"/tmp/a"}), kMaxJobFileBytes + 1));
       },
       {.error = "file size 4194305 exceeds 4194304-byte limit", .reads = false}},
      {"symlink to a valid job",
       [](const fs::path& dir, SleepHookEnv&) {
         // The target is a valid job, so the refusal can only be about the link. Error 40 is
         // ELOOP, which open gives when told not to follow a link in the last component.
         auto target = write_raw(dir / "elsewhere/real.json", job_body({"/tmp/a"}));
         auto p = notify_file(dir);
         fs::create_directories(p.parent_path());
         fs::create_symlink(target, p);
         return p;
       },
       {.error = "Failed to read file: Too many levels of symbolic links (os error 40)",
        .reads = false}},
      {"a directory",
       [](const fs::path& dir, SleepHookEnv&) {
         // The upload name plays no part: the loop passes JobType::Notify for every case, and the
         // entry is refused for its kind.
         auto p = dir / "in/upload-jobs/1.upload_job";
         fs::create_directories(p);
         return p;
       },
       {.error = "job file is not a regular file", .reads = false}},
      {"a FIFO without a writer",
       [](const fs::path& dir, SleepHookEnv&) {
         auto p = notify_file(dir);
         fs::create_directories(p.parent_path());
         // A plain open for reading blocks on a FIFO until a writer comes, so a reader that opened
         // it that way would hang here instead of failing.
         EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
         return p;
       },
       {.error = "job file is not a regular file", .reads = false}},
      {"a second hard link to another file",
       [](const fs::path& dir, SleepHookEnv&) {
         // A hard link lends another file's content a job name without any symlink to notice. The
         // link count gives it away: both names lead to one inode, which makes 2.
         auto other = write_raw(dir / "home/victim.json", job_body({"/home/victim/secret"}));
         auto p = notify_file(dir);
         fs::create_directories(p.parent_path());
         fs::create_hard_link(other, p);
         return p;
       },
       {.error = "job file has 2 hard links, expected 1", .reads = false}},
      {"invalid UTF-8",
       [](const fs::path& dir, SleepHookEnv&) {
         // The byte 0xff occurs nowhere in UTF-8. More writing could not mend it, so the reader
         // fails without waiting.
         return write_raw(notify_file(dir), "{\"files\":[\"\xff\"]}");
       },
       {.error = "Failed to read file: stream did not contain valid UTF-8"}},
      {"no files member",
       [](const fs::path& dir, SleepHookEnv&) {
         // "files" is required, while "dest_paths" may be left out.
         return write_raw(notify_file(dir), R"({"dest_paths":[]})");
       },
       {.error = "Invalid JSON: missing field `files`"}},
      {"a duplicate member",
       [](const fs::path& dir, SleepHookEnv&) {
         // Letting one copy win would silently choose between one file and none, so the whole body
         // is refused.
         return write_raw(notify_file(dir), R"({"files":["L3RtcC9h"],"files":[]})");
       },
       {.error = "Invalid JSON: duplicate field `files`"}},
      {"the array form",
       [](const fs::path& dir, SleepHookEnv&) {
         // Without names the position decides: files first, then destinations.
         return write_raw(notify_file(dir), R"([["L3RtcC9h"],["L2Rlc3Q="]])");
       },
       {.files = {"/tmp/a"}, .dest_paths = {"/dest"}}},
      {"unpadded base64 and stray bits dropped",
       [](const fs::path& dir, SleepHookEnv&) {
         // /tmp/ab without its padding, then with non-zero bits past the
         // last byte, then valid.
         return write_raw(notify_file(dir), R"({"files":["L3RtcC9hYg","L3RtcC9hYh==","L3RtcC9h"]})");
       },
       {.files = {"/tmp/a"}, .undecodable = {0, 1}}},
      {"two files and one destination",
       [](const fs::path& dir, SleepHookEnv&) {
         // Destinations belong to files by index. One for two files can't be paired, so the list
         // is dropped and the job keeps its files.
         return write_raw(notify_file(dir), job_body({"/a", "/b"}, {"/da"}));
       },
       {.files = {"/a", "/b"}}},
      {"an undecodable file skips its destination",
       [](const fs::path& dir, SleepHookEnv&) {
         // The pairing comes before bad entries are dropped: index 1 leaves both lists, so /c
         // keeps /dc. Dropping it from "files" alone would pair /c with /db.
         return write_raw(notify_file(dir),
                          R"({"files":["L2E=","!!","L2M="],"dest_paths":["L2Rh","L2Ri","L2Rj"]})");
       },
       {.files = {"/a", "/c"}, .dest_paths = {"/da", "/dc"}, .undecodable = {1}}},
      {"a destination that decodes to nothing",
       [](const fs::path& dir, SleepHookEnv&) {
         // One destination without a path costs the whole list: /da goes as well, and both files
         // stay.
         return write_raw(notify_file(dir), R"({"files":["L2E=","L2M="],"dest_paths":["L2Rh",""]})");
       },
       {.files = {"/a", "/c"}}},
      {"every entry undecodable",
       [](const fs::path& dir, SleepHookEnv&) {
         // Still a job and not an error: it has no files but reports both entries as undecodable.
         return write_raw(notify_file(dir), R"({"files":["%%%%","AA=="]})");
       },
       {.undecodable = {0, 1}}},
  };
}

TEST(JobParse, CasesOnAManualClock) {
  for (const auto& c : parse_cases()) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    SleepHookEnv env;
    const fs::path path = c.make(tmp.path(), env);
    // Must follow make, as it reads the change time of the file just written. It ties the manual
    // clock to the real timestamp: at an offset of 300 ms the grace is already over, at 0 it has
    // just begun.
    env.wall_after_change(path, c.wall_offset);
    struct stat before {};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);

    const auto job = Job::parse(path, JobType::Notify, env);

    if (c.expect.error.empty()) {
      ASSERT_TRUE(job.has_value()) << job.error().message();
      EXPECT_EQ(job->path(), path);
      EXPECT_EQ(job->type(), JobType::Notify);
      EXPECT_EQ(strings_of(job->files()), c.expect.files);
      EXPECT_EQ(strings_of(job->dest_paths()), c.expect.dest_paths);
      // Only the indexes are compared here; the text and the reason of such entries have a test of
      // their own.
      std::vector<size_t> bad;
      for (const auto& u : job->undecodable()) bad.push_back(u.index);
      EXPECT_EQ(bad, c.expect.undecodable);
      // Holds for a job with nothing but undecodable entries too, so such a job is not mistaken
      // for an empty one.
      EXPECT_FALSE(job->has_no_entries());
    } else {
      ASSERT_FALSE(job.has_value());
      EXPECT_EQ(job.error().kind(), ResidentError::Kind::ParseJob);
      EXPECT_EQ(job.error().path(), path);
      EXPECT_EQ(job.error().detail(), c.expect.error);
      // detail() is the bare reason; message() puts the path in front of it.
      EXPECT_EQ(job.error().message(),
                "Failed to parse job file " + path.string() + ": " + c.expect.error);
    }
    switch (c.expect.waits) {
      case Expect::Waits::None:
        EXPECT_EQ(env.clock().sleeps(), 0u);
        break;
      case Expect::Waits::Some:
        EXPECT_GT(env.clock().sleeps(), 0u);
        // Waiting has to end once the file is complete, not when the grace runs out.
        EXPECT_LT(env.slept(), kJobWriteGrace);
        break;
      case Expect::Waits::Grace:
        EXPECT_GE(env.slept(), kJobWriteGrace);
        // The last pause may start just before the grace ends, so the total can pass it by one
        // pause at most.
        EXPECT_LE(env.slept(), kJobWriteGrace + kJobRetryPause);
        break;
    }
    if (!c.expect.reads) {
      // Size, kind and link count are known from the file's metadata, so these refusals must come
      // before the first read.
      EXPECT_EQ(env.calls(utils::sys::Call::Read), 0u);
    }
    // The reader changes nothing: same entry, same size.
    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    // The size is compared only for failing cases, because the hook of the first case makes its
    // file grow on purpose.
    if (!c.expect.error.empty()) {
      EXPECT_EQ(after.st_size, before.st_size);
    }
  }
}

// An index counts positions in "files", not among the bad entries. The valid entry at 0 therefore
// gives the first bad one index 1.
TEST(JobParse, UndecodableEntryKeepsItsTextAndReason) {
  TempDir tmp;
  SleepHookEnv env;
  const auto p = write_raw(notify_file(tmp.path()), R"({"files":["L2E=","no*base64","AA=="]})");
  auto job = Job::parse(p, JobType::Notify, env);
  ASSERT_TRUE(job.has_value());
  ASSERT_EQ(job->undecodable().size(), 2u);
  EXPECT_EQ(job->undecodable()[0].index, 1u);
  EXPECT_EQ(job->undecodable()[0].encoded, "no*base64");
  EXPECT_EQ(job->undecodable()[0].reason, "not canonical base64");
  // "AA==" is one NUL byte: no path.
  EXPECT_EQ(job->undecodable()[1].encoded, "AA==");
  EXPECT_EQ(job->undecodable()[1].reason, "path holds a NUL byte");
}

// Tells passing failures from final ones. An interrupted open is tried again until the grace is
// over, while a denied open or a failed read ends the parse at once, seen by the count of 0
// sleeps. Each part has an environment of its own, so that faults and slept time do not add up.
TEST(JobParse, OpenInterruptedIsRetriedThenFinal) {
  TempDir tmp;
  const auto p = write_raw(notify_file(tmp.path()), job_body({"/tmp/a"}));
  SleepHookEnv interrupted;
  interrupted.fail(utils::sys::Call::Open, EINTR);
  auto job = Job::parse(p, JobType::Notify, interrupted);
  ASSERT_FALSE(job.has_value());
  EXPECT_EQ(job.error().detail(), "Failed to read file: Interrupted system call (os error 4)");
  // The error is handed out only after the whole grace has been spent on further attempts.
  EXPECT_GE(interrupted.slept(), kJobWriteGrace);

  // Interrupted twice, then through: parsed on the third attempt.
  SleepHookEnv twice;
  twice.interrupt(utils::sys::Call::Open, 2);
  job = Job::parse(p, JobType::Notify, twice);
  ASSERT_TRUE(job.has_value()) << job.error().message();
  // One pause follows each of the two interrupted opens; the third goes through without another.
  EXPECT_EQ(twice.clock().sleeps(), 2u);

  SleepHookEnv denied;
  denied.fail(utils::sys::Call::Open, EACCES);
  job = Job::parse(p, JobType::Notify, denied);
  ASSERT_FALSE(job.has_value());
  EXPECT_EQ(job.error().detail(), "Failed to read file: Permission denied (os error 13)");
  EXPECT_EQ(denied.clock().sleeps(), 0u);

  SleepHookEnv eio;
  eio.fail(utils::sys::Call::Read, EIO);
  job = Job::parse(p, JobType::Notify, eio);
  ASSERT_FALSE(job.has_value());
  EXPECT_EQ(job.error().detail(), "Failed to read file: Input/output error (os error 5)");
  EXPECT_EQ(eio.clock().sleeps(), 0u);

  // Short reads still give the whole body.
  SleepHookEnv trickle;
  // A read may return fewer bytes than asked long before the end of the file, so a single short
  // result must not be taken for the whole body.
  trickle.short_transfer(utils::sys::Call::Read, 3);
  job = Job::parse(p, JobType::Notify, trickle);
  ASSERT_TRUE(job.has_value()) << job.error().message();
  EXPECT_EQ(strings_of(job->files()), std::vector<std::string>{"/tmp/a"});
}

// Giving each stale file its own grace would hold up a directory of 200 for 200 graces in a row.
// The age of the file decides, so none of them costs a sleep.
TEST(JobParse, ManyOldEmptyFilesFailWithoutWaiting) {
  TempDir tmp;
  SleepHookEnv env;
  std::vector<fs::path> files;
  for (int i = 0; i < 200; ++i) {
    files.push_back(
        write_raw(tmp.path() / ("in/upload-jobs/" + std::to_string(1000 + i) + ".upload_job"), ""));
  }
  env.wall_after_change(files.back(), 1s);  // every file changed a second ago or more
  for (const auto& p : files) {
    auto job = Job::parse(p, JobType::Upload, env);
    ASSERT_FALSE(job.has_value());
    EXPECT_EQ(job.error().detail(), "Empty file (writer not finished)");
  }
  EXPECT_EQ(env.clock().sleeps(), 0u);
}

// Separates text that merely stops too soon, and could still be completed, from text that is wrong
// however it goes on. The ended_early flag carries that difference; an empty text or one of spaces
// alone counts as the first kind.
TEST(JobJsonReader, Shapes) {
  struct Case {
    std::string text;
    std::string error;  // empty: parses
    bool ended_early = false;
    size_t files = 0;
    size_t dest_paths = 0;
  };
  // Members with other names are skipped but still checked, so a repeated key inside "x" is an
  // error. Nesting is bounded: 120 arrays inside the object pass, 200 do not. The array form
  // accepts one or two elements, and with one the destinations stay empty.
  const std::vector<Case> cases = {
      {R"({"files":[],"other":{"x":[1,{"y":null}]}})", "", false, 0, 0},
      {R"({"other":1,"files":["a","b"],"dest_paths":["c","d"]})", "", false, 2, 2},
      {R"([["a"]])", "", false, 1, 0},
      {R"([])", "invalid length 0, expected struct JobJson with 2 elements"},
      {R"([["a"],["b"],["c"]])", "invalid length 3, expected struct JobJson with 2 elements"},
      {R"("files")", "invalid type: string, expected struct JobJson"},
      {R"(42)", "invalid type: integer, expected struct JobJson"},
      {R"({"files":"a"})", "invalid type: string, expected a sequence"},
      {R"({"files":["a",1]})", "invalid type: integer, expected a string"},
      {R"({"files":[["a"]]})", "invalid type: sequence, expected a string"},
      {R"({"files":[],"dest_paths":null})", "invalid type: null, expected a sequence"},
      {R"({"files":[],"x":{"k":1,"k":2}})", "duplicate field `k`"},
      {R"({"files":[],"x":)" + std::string(200, '[') + std::string(200, ']') + "}",
       "recursion limit exceeded"},
      {R"({"files":[],"x":)" + std::string(120, '[') + std::string(120, ']') + "}", "", false, 0, 0},
      {R"({"files":[]} x)",
       "parse error at line 1, column 14: syntax error while parsing value - invalid literal; last "
       "read: '\"files\":[]} x'; expected end of input"},
      {R"({"files":[)", "", true},
      {R"({"files":["a")", "", true},
      {R"({"files":["a"],"dest_paths":)", "", true},
      {R"({"files":[1e)", "", true},
      {R"({"files":[],"x":tru)", "", true},
      {"  ", "", true},
  };
  for (const auto& c : cases) {
    // Cut to 60 characters, as the deeply nested rows would flood the trace.
    SCOPED_TRACE(c.text.substr(0, 60));
    auto r = parse_job_json(c.text);
    if (c.error.empty() && !c.ended_early) {
      ASSERT_TRUE(r.has_value()) << r.error().message;
      EXPECT_EQ(r->files.size(), c.files);
      EXPECT_EQ(r->dest_paths.size(), c.dest_paths);
      continue;
    }
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().ended_early, c.ended_early);
    // Rows that end early give no exact text, so for them only the flag and a message that is not
    // empty are checked.
    if (!c.error.empty()) {
      EXPECT_EQ(r.error().message, c.error);
    }
    EXPECT_FALSE(r.error().message.empty());
  }
}

// The pid is everything before the suffix, read as an unsigned 32-bit number: 4294967295 is the
// last value taken, and 4294967296 gives none instead of wrapping to 0. A leading plus is
// accepted, but a minus, a space or a plus with no digits is not.
TEST(Job, UploadPidAndNotifyUuid) {
  const std::vector<std::pair<std::string, std::optional<uint32_t>>> pids = {
      {"1234.upload_job", 1234},        {"+7.upload_job", 7},
      {"0.upload_job", 0},              {"4294967295.upload_job", 4294967295u},
      {"4294967296.upload_job", std::nullopt}, {"abc.upload_job", std::nullopt},
      {"99999999999.upload_job", std::nullopt}, {".upload_job", std::nullopt},
      {"12 .upload_job", std::nullopt}, {"-1.upload_job", std::nullopt},
      {"+.upload_job", std::nullopt},
  };
  for (const auto& [name, pid] : pids) {
    EXPECT_EQ(Job("/r/in/upload-jobs/" + name, JobType::Upload).upload_pid(), pid) << name;
  }
  // The job's type decides and not its name: digits in a notify job are no pid.
  EXPECT_EQ(Job("/r/in/notify-jobs/1234.notify_job", JobType::Notify).upload_pid(), std::nullopt);

  // The name before the suffix is taken as it stands; a short "3f2c-9e" passes without a check of
  // its form.
  EXPECT_EQ(Job("/r/in/notify-jobs/3f2c-9e.notify_job", JobType::Notify).notify_uuid(), "3f2c-9e");
  EXPECT_EQ(Job("/r/in/upload-jobs/3f2c-9e.upload_job", JobType::Upload).notify_uuid(), std::nullopt);
  EXPECT_EQ(Job("/r/in/notify-jobs/\xff\xfe.notify_job", JobType::Notify).notify_uuid(), std::nullopt);
}

// Two orders hold at once: upload jobs before notify jobs, and arrival order within each kind.
TEST(JobQueue, UploadJobsLeaveFirstInArrivalOrder) {
  JobQueue q;
  q.push(Job("/n/N1.notify_job", JobType::Notify));
  q.push(Job("/u/1.upload_job", JobType::Upload));
  q.push(Job("/n/N2.notify_job", JobType::Notify));
  q.push(Job("/u/2.upload_job", JobType::Upload));
  EXPECT_EQ(q.upload_count(), 2u);
  EXPECT_EQ(q.notify_count(), 2u);
  EXPECT_EQ(q.size(), 4u);

  std::vector<std::string> order;
  // Taken after each pop: {1, 2} is what remains once 1.upload_job has left, and {0, 0} is the
  // emptied queue.
  std::vector<std::pair<size_t, size_t>> counts;
  while (auto job = q.pop_next()) {
    order.push_back(job->path().filename().string());
    counts.emplace_back(q.upload_count(), q.notify_count());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"1.upload_job", "2.upload_job", "N1.notify_job",
                                             "N2.notify_job"}));
  EXPECT_EQ(counts, (std::vector<std::pair<size_t, size_t>>{{1, 2}, {0, 2}, {0, 1}, {0, 0}}));
  EXPECT_FALSE(q.has_upload_jobs());
  EXPECT_FALSE(q.has_notify_jobs());
  EXPECT_EQ(q.pop_next(), std::nullopt);

  // A notify job pushed back after an upload job arrived waits behind it.
  q.push(Job("/n/N3.notify_job", JobType::Notify));
  q.push(Job("/u/3.upload_job", JobType::Upload));
  EXPECT_TRUE(q.has_upload_jobs() && q.has_notify_jobs());
  EXPECT_EQ(q.pop_next()->type(), JobType::Upload);
}

// The three listers agree on one directory whose own name holds glob
// characters, with a dot-leading job file and a quarantined one.
TEST(JobListing, GlobCharactersAndDotsAreOrdinary) {
  TempDir tmp;
  // Read as a glob pattern, this name would match an "x" followed by anything and so miss the
  // directory itself.
  const fs::path dir = tmp.dir("[x]*");
  // A bare suffix with nothing before it still counts as a job, even though its leading dot makes
  // it a hidden file.
  write_raw(dir / ".upload_job", job_body({"/a"}));
  // From here on no entry may be listed as an upload job: the suffix has to be the exact end of
  // the name, and the whole name has to be valid UTF-8.
  write_raw(dir / "a.upload_job.bad", job_body({"/b"}));
  write_raw(dir / "upload_job", "");
  write_raw(dir / "b.notify_job", "");
  write_raw(dir / "c.xupload_job", "");
  write_raw(dir / "d.upload_job\xff", "");
  write_raw(dir / "\xff.upload_job", "");  // not UTF-8: no job name

  EXPECT_EQ(find_jobs(dir, JobType::Upload), (std::vector<fs::path>{dir / ".upload_job"}));
  EXPECT_EQ(count_job_files(dir, JobType::Upload), 1u);
  EXPECT_TRUE(upload_dir_has_jobs(dir));
  EXPECT_EQ(find_jobs(dir, JobType::Notify), (std::vector<fs::path>{dir / "b.notify_job"}));
  EXPECT_EQ(count_job_files(dir, JobType::Notify), 1u);

  // With the one real upload job gone, all three listers must come to nothing, although the near
  // misses are still there.
  fs::remove(dir / ".upload_job");
  EXPECT_TRUE(find_jobs(dir, JobType::Upload).empty());
  EXPECT_EQ(count_job_files(dir, JobType::Upload), 0u);
  EXPECT_FALSE(upload_dir_has_jobs(dir));
}

TEST(JobListing, OrderMissingDirectoriesAndPoller) {
  TempDir tmp;
  const fs::path up1 = tmp.dir("one"), up2 = tmp.dir("two");
  for (const char* n : {"30.upload_job", "4.upload_job", "100.upload_job"}) write_raw(up1 / n, "");
  write_raw(up2 / "1.upload_job", "");
  fs::create_directory(up2 / "2.upload_job");  // the entry's type does not matter
  write_raw(up2 / "x.notify_job", "");

  // Names are sorted as text and not as numbers, so 100 comes before 30 and 30 before 4.
  EXPECT_EQ(find_jobs(up1, JobType::Upload),
            (std::vector<fs::path>{up1 / "100.upload_job", up1 / "30.upload_job", up1 / "4.upload_job"}));
  const fs::path missing = tmp.path() / "missing";
  EXPECT_TRUE(find_jobs(missing, JobType::Upload).empty());
  EXPECT_FALSE(upload_dir_has_jobs(missing));
  // The other two listers treat a missing directory as one without jobs. Only the count reports
  // ENOENT, which lets a caller tell missing from empty.
  auto counted = count_job_files(missing, JobType::Upload);
  ASSERT_FALSE(counted.has_value());
  EXPECT_EQ(counted.error().code(), ENOENT);

  test_support::LogLines logs;
  JobPoller poller;
  poller.add_directory(up2, JobType::Upload);
  EXPECT_TRUE(logs.has("Polling \"" + up2.string() + "\" for Upload jobs"));
  // The same directory may be added once per job type; polling for one type then leaves out the
  // other's files.
  poller.add_directory(up2, JobType::Notify);
  poller.add_directory(up1, JobType::Upload);
  // Directories are polled in the order they were added, up2 before up1. Sorting applies within a
  // directory and not across them.
  EXPECT_EQ(poller.poll_type(JobType::Upload),
            (std::vector<fs::path>{up2 / "1.upload_job", up2 / "2.upload_job", up1 / "100.upload_job",
                                   up1 / "30.upload_job", up1 / "4.upload_job"}));
  EXPECT_EQ(poller.poll_type(JobType::Notify), (std::vector<fs::path>{up2 / "x.notify_job"}));
}

// A count broken off halfway would be a wrong number, so the read error is passed on. The other
// two listers answer with no jobs instead, although 1.upload_job is there.
TEST(JobListing, CountFailsOnAnEntryReadError) {
  TempDir tmp;
  const fs::path dir = tmp.dir("jobs");
  write_raw(dir / "1.upload_job", "");
  SleepHookEnv env;
  env.fail(utils::sys::Call::Readdir, EIO);
  auto counted = count_job_files(dir, JobType::Upload, env);
  ASSERT_FALSE(counted.has_value());
  EXPECT_EQ(counted.error().code(), EIO);
  EXPECT_FALSE(upload_dir_has_jobs(dir, env));
  EXPECT_TRUE(find_jobs(dir, JobType::Upload, env).empty());

  // A directory stream that cannot be made: the error, and the descriptor
  // is closed again.
  SleepHookEnv no_stream;
  no_stream.fail(utils::sys::Call::Opendir, EMFILE);
  counted = count_job_files(dir, JobType::Upload, no_stream);
  ASSERT_FALSE(counted.has_value());
  EXPECT_EQ(counted.error().code(), EMFILE);
  EXPECT_EQ(no_stream.calls(utils::sys::Call::Open), 1u);
  EXPECT_EQ(no_stream.calls(utils::sys::Call::Close), 1u);
}

}  // namespace
}  // namespace tarnwick::resident
