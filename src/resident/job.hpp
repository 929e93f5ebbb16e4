#pragma once
// Job files and the daemon's job queue.
//
// Work reaches the daemon as small JSON files in two directories: upload
// jobs ("<pid>.upload_job", from any local user, in a world-writable
// directory) and notify jobs ("<uuid>.notify_job", from the host agent).
// `Job::parse` reads one; `find_jobs` and `JobPoller` list them; `JobQueue`
// hands out upload jobs before notify jobs.
//
// The reader treats every job file as hostile. It opens read-only without
// following a final symbolic link and without blocking (a FIFO answers at
// once), checks that the open file is a regular file with one link (a
// second hard link could pass another user's file off as one's own job),
// reads at most `kMaxJobFileBytes`, and never writes, truncates, renames or
// deletes. A file that is empty or whose JSON stops early is retried for a
// grace time counted from the file's last change, so a writer that has just
// created it can finish, while a file that has sat unfinished for longer
// fails at once. The JSON reader is strict (duplicate members are errors)
// and its nesting is bounded.
//
// Everything here runs on the daemon thread; nothing is shared.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "resident/resident_error.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::resident {

// Largest job file accepted, and the most bytes ever read of one.
inline constexpr uint64_t kMaxJobFileBytes = 4 * 1024 * 1024;
// An empty or unfinished job file is retried until this long after its last
// change (and never longer than this after the first attempt).
inline constexpr std::chrono::milliseconds kJobWriteGrace{200};
// Pause between two attempts.
inline constexpr std::chrono::milliseconds kJobRetryPause{5};
// Largest initial capacity of the decoded lists; they grow beyond it.
inline constexpr size_t kMaxJobListReserve = 4096;
// Deepest nesting of arrays and objects in a job body: a real one nests
// two levels, so this only stops hostile input from costing memory.
inline constexpr size_t kMaxJobJsonDepth = 128;

enum class JobType : uint8_t { Upload = 0, Notify = 1 };

// "Upload", "Notify".
[[nodiscard]] std::string_view job_type_name(JobType type);
// "upload_job", "notify_job": the file-name suffix after the dot.
[[nodiscard]] std::string_view job_type_extension(JobType type);

// The body of a job file as read, before decoding.
struct JobJson {
  std::vector<std::string> files;
  std::vector<std::string> dest_paths;
};

struct JobJsonError {
  std::string message;
  // The text ended before the document did (inside a list, an object, a
  // string or a value): a writer may still be adding to it.
  bool ended_early = false;
};

// Reads a job body: an object with "files" (required) and "dest_paths"
// (optional), both arrays of strings, other members ignored; or an array of
// one or two such arrays in the same order.
[[nodiscard]] std::expected<JobJson, JobJsonError> parse_job_json(std::string_view text);

// A "files" entry that did not decode to a path: kept so that the job
// answers for it instead of losing it.
struct UndecodableEntry {
  size_t index = 0;      // position in "files"
  std::string encoded;   // the entry as written
  std::string_view reason;  // why it did not decode (a fixed text)
  bool operator==(const UndecodableEntry&) const = default;
};

class Job {
 public:
  Job(std::filesystem::path path, JobType type) : path_(std::move(path)), type_(type) {}

  // Reads and decodes the job file at `path`, through `env` for the file
  // and the clock. Every failure is a ParseJob error naming the path.
  [[nodiscard]] static std::expected<Job, ResidentError> parse(
      const std::filesystem::path& path, JobType type,
      utils::sys::Env& env = utils::sys::default_env());
  // As `parse`, but every pause between attempts is taken from `pauses`,
  // one budget shared by all the reads of a poll: once it is spent, a
  // retryable failure comes back at once with `deferred` set, so a flood
  // of unfinished files costs one poll no more than the budget. A deferred
  // file is neither used nor bad yet; it is read again at a later poll.
  struct ParseFailure {
    ResidentError error;
    bool deferred = false;
  };
  [[nodiscard]] static std::expected<Job, ParseFailure> parse_with_pause_budget(
      const std::filesystem::path& path, JobType type, utils::sys::Env& env,
      std::chrono::nanoseconds& pauses);
  // The decoding step alone: the lists of a read body.
  [[nodiscard]] static Job from_json(std::filesystem::path path, JobType type, const JobJson& json);

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] JobType type() const { return type_; }
  // The entries of "files" that decoded, in their order.
  [[nodiscard]] const std::vector<std::filesystem::path>& files() const { return files_; }
  // One destination per decoded file, in the same order, or empty.
  [[nodiscard]] const std::vector<std::filesystem::path>& dest_paths() const { return dest_paths_; }
  [[nodiscard]] const std::vector<UndecodableEntry>& undecodable() const { return undecodable_; }
  // Bytes of the job file as read (0 for a job not read from a file).
  [[nodiscard]] uint64_t source_bytes() const { return source_bytes_; }
  void set_source_bytes(uint64_t bytes) { source_bytes_ = bytes; }
  // No entry at all, decoded or not.
  [[nodiscard]] bool has_no_entries() const { return files_.empty() && undecodable_.empty(); }

  // The waiting process of an upload job: the file stem as a decimal
  // unsigned 32-bit number ("+" allowed); none otherwise.
  [[nodiscard]] std::optional<uint32_t> upload_pid() const;
  // The job id of a notify job: the file stem when it is valid UTF-8.
  [[nodiscard]] std::optional<std::string> notify_uuid() const;

  // The same job: path, type and lists (how many bytes it was read from
  // does not matter).
  bool operator==(const Job& other) const {
    return path_ == other.path_ && type_ == other.type_ && files_ == other.files_ &&
           dest_paths_ == other.dest_paths_ && undecodable_ == other.undecodable_;
  }

 private:
  std::filesystem::path path_;
  JobType type_;
  std::vector<std::filesystem::path> files_;
  std::vector<std::filesystem::path> dest_paths_;
  std::vector<UndecodableEntry> undecodable_;
  uint64_t source_bytes_ = 0;
};

// The job files of one type in `directory`, in file-name order. An entry
// counts when its name is valid UTF-8 and ends with "." and the type's
// suffix; its file type does not matter here. A directory that cannot be
// listed lists nothing; entries that cannot be read are skipped.
[[nodiscard]] std::vector<std::filesystem::path> find_jobs(
    const std::filesystem::path& directory, JobType type,
    utils::sys::Env& env = utils::sys::default_env());

class JobPoller {
 public:
  explicit JobPoller(utils::sys::Env& env = utils::sys::default_env()) : env_(&env) {}
  void add_directory(std::filesystem::path directory, JobType type);
  // Every job file of `type` in the registered directories, in
  // registration order.
  [[nodiscard]] std::vector<std::filesystem::path> poll_type(JobType type) const;

 private:
  utils::sys::Env* env_;
  std::vector<std::pair<std::filesystem::path, JobType>> dirs_;
};

// Jobs in arrival order; upload jobs leave first.
class JobQueue {
 public:
  void push(Job job);
  // The first upload job, else the first job; none when empty.
  [[nodiscard]] std::optional<Job> pop_next();
  [[nodiscard]] size_t upload_count() const { return uploads_; }
  [[nodiscard]] size_t notify_count() const { return jobs_.size() - uploads_; }
  [[nodiscard]] bool has_upload_jobs() const { return uploads_ != 0; }
  [[nodiscard]] bool has_notify_jobs() const { return notify_count() != 0; }
  [[nodiscard]] size_t size() const { return jobs_.size(); }
  [[nodiscard]] bool empty() const { return jobs_.empty(); }

 private:
  std::vector<Job> jobs_;
  size_t uploads_ = 0;
};

}  // namespace tarnwick::resident
