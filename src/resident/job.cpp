#include "resident/job.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "resident/env_fd.hpp"
#include "resident/job_dir.hpp"
#include "resident/resident_config.hpp"
#include "utils/base64.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"

namespace tarnwick::resident {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::resident";
// Read size of one read call; a one-file job fits the first.
constexpr size_t kReadChunk = 64 * 1024;

// ---- the JSON body ------------------------------------------------------

using Json = nlohmann::json;

// The parser's message without its "[json.exception...] " tag.
std::string parser_message(const std::string& what) {
  const size_t close = what.find("] ");
  return what.starts_with("[json.exception.") && close != std::string::npos ? what.substr(close + 2)
                                                                            : what;
}

// Builds a JobJson from parser events, refusing what the body may not hold.
// Depth 0 is the document, depth 1 the members of the object (or elements
// of the array) form, depth 2 the entries of a list being read.
class JobJsonSax final : public nlohmann::json_sax<Json> {
 public:
  JobJson out;
  std::string error;  // set when this handler stopped the parse
  std::string syntax_error;  // set when the parser met bad syntax
  size_t syntax_position = 0;

  bool null() override { return scalar("null"); }
  bool boolean(bool) override { return scalar("boolean"); }
  bool number_integer(number_integer_t) override { return scalar("integer"); }
  bool number_unsigned(number_unsigned_t) override { return scalar("integer"); }
  bool number_float(number_float_t, const string_t&) override { return scalar("floating point"); }
  bool binary(binary_t&) override { return scalar("byte array"); }

  bool string(string_t& s) override {
    if (!begin_value("string")) return false;
    if (reading_list()) list_->push_back(std::move(s));
    return true;
  }

  bool start_object(std::size_t) override {
    if (!begin_value("map")) return false;
    if (frames_.empty()) root_ = Root::Object;
    return push(true);
  }

  bool key(string_t& k) override {
    Frame& top = frames_.back();
    if (!top.keys.insert(k).second) return stop(fmt::format("duplicate field `{}`", k));
    if (frames_.size() == 1) {
      if (k == "files") {
        pending_ = &out.files;
        files_seen_ = true;
      } else if (k == "dest_paths") {
        pending_ = &out.dest_paths;
      } else {
        pending_ = nullptr;
      }
    }
    return true;
  }

  bool end_object() override {
    frames_.pop_back();
    if (frames_.empty() && !files_seen_) return stop("missing field `files`");
    return true;
  }

  bool start_array(std::size_t) override {
    if (!begin_value("sequence")) return false;
    if (frames_.empty()) root_ = Root::Array;
    return push(false);
  }

  bool end_array() override {
    frames_.pop_back();
    if (frames_.size() == 1) list_ = nullptr;
    if (frames_.empty() && root_ == Root::Array && elements_ == 0) {
      return stop("invalid length 0, expected struct JobJson with 2 elements");
    }
    return true;
  }

  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& e) override {
    syntax_position = position;
    syntax_error = parser_message(e.what());
    return false;
  }

 private:
  enum class Root : uint8_t { None, Object, Array };
  struct Frame {
    bool object;
    std::unordered_set<std::string> keys;
  };

  bool stop(std::string message) {
    error = std::move(message);
    return false;
  }

  bool push(bool object) {
    if (frames_.size() >= kMaxJobJsonDepth) return stop("recursion limit exceeded");
    frames_.push_back(Frame{object, {}});
    return true;
  }

  bool reading_list() const { return list_ != nullptr && frames_.size() == 2; }

  bool scalar(std::string_view kind) { return begin_value(kind); }

  // Checks a value of `kind` that starts at the current place.
  bool begin_value(std::string_view kind) {
    if (frames_.empty()) {
      if (kind == "map" || kind == "sequence") return true;
      return stop(fmt::format("invalid type: {}, expected struct JobJson", kind));
    }
    if (frames_.size() == 1) return begin_member(kind);
    if (reading_list() && kind != "string") {
      return stop(fmt::format("invalid type: {}, expected a string", kind));
    }
    return true;
  }

  // A member value of the object form or an element of the array form.
  bool begin_member(std::string_view kind) {
    std::vector<std::string>* target = pending_;
    if (root_ == Root::Array) {
      const size_t index = elements_++;
      if (index >= 2) return stop("invalid length 3, expected struct JobJson with 2 elements");
      target = index == 0 ? &out.files : &out.dest_paths;
      if (index == 0) files_seen_ = true;
    }
    pending_ = nullptr;
    if (target == nullptr) return true;  // an ignored member
    if (kind != "sequence") return stop(fmt::format("invalid type: {}, expected a sequence", kind));
    list_ = target;
    return true;
  }

  std::vector<Frame> frames_;
  Root root_ = Root::None;
  size_t elements_ = 0;                          // of the array form
  bool files_seen_ = false;
  std::vector<std::string>* pending_ = nullptr;  // list of the member whose key came last
  std::vector<std::string>* list_ = nullptr;     // list being read
};

// ---- one attempt --------------------------------------------------------

struct Attempt {
  enum class Kind : uint8_t { Done, Final, Retry } kind;
  std::string message;
  // For a retry: when the file last changed, if known.
  std::optional<std::chrono::nanoseconds> changed;
  std::optional<Job> job;
};

Attempt final_error(std::string message) { return {Attempt::Kind::Final, std::move(message), {}, {}}; }

// A failed system call: retried only when it was interrupted.
Attempt read_failure(int err) {
  Attempt a = final_error(fmt::format("Failed to read file: {}", OsError::from_errno(err).text()));
  if (err == EINTR) a.kind = Attempt::Kind::Retry;
  return a;
}

// The file's last change as wall-clock nanoseconds since the epoch.
std::chrono::nanoseconds change_time(const struct stat& st) {
  return std::chrono::seconds(st.st_ctim.tv_sec) + std::chrono::nanoseconds(st.st_ctim.tv_nsec);
}

// Up to kMaxJobFileBytes of the open file; the size from fstat sizes the
// first read.
std::expected<std::string, int> read_bounded(utils::sys::Env& env, int fd, uint64_t size_hint) {
  std::string text;
  text.resize(static_cast<size_t>(std::min<uint64_t>(size_hint + 1, kMaxJobFileBytes)));
  if (text.empty()) text.resize(1);
  size_t have = 0;
  for (;;) {
    if (have == text.size()) {
      if (have >= kMaxJobFileBytes) break;
      text.resize(std::min<size_t>(have + kReadChunk, kMaxJobFileBytes));
    }
    const ssize_t n = env.read(fd, text.data() + have, text.size() - have);
    if (n < 0) return std::unexpected(errno);
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  text.resize(have);
  return text;
}

Attempt attempt_once(utils::sys::Env& env, const std::filesystem::path& path, JobType type) {
  EnvFd fd(env, env.open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
  if (!fd.valid()) return read_failure(errno);

  struct stat st {};
  if (env.fstat(fd.get(), &st) != 0) {
    return final_error(
        fmt::format("Failed to read file metadata: {}", OsError::from_errno(errno).text()));
  }
  const std::string quoted = utils::debug_quote(path.string());
  if (!S_ISREG(st.st_mode)) {
    TW_WARN("Rejecting job file {}: not a regular file", quoted);
    return final_error("job file is not a regular file");
  }
  if (st.st_nlink != 1) {
    TW_WARN("Rejecting job file {}: {} hard links", quoted, st.st_nlink);
    return final_error(fmt::format("job file has {} hard links, expected 1", st.st_nlink));
  }
  const auto size = static_cast<uint64_t>(st.st_size);
  if (size > kMaxJobFileBytes) {
    TW_WARN("Rejecting job file {}: size {} exceeds {}-byte limit", quoted, size, kMaxJobFileBytes);
    return final_error(fmt::format("file size {} exceeds {}-byte limit", size, kMaxJobFileBytes));
  }

  auto text = read_bounded(env, fd.get(), size);
  if (!text) return read_failure(text.error());
  if (!utils::is_valid_utf8(*text)) {
    return final_error("Failed to read file: stream did not contain valid UTF-8");
  }
  if (text->empty()) {
    return {Attempt::Kind::Retry, "Empty file (writer not finished)", change_time(st), {}};
  }
  auto json = parse_job_json(*text);
  if (!json) {
    Attempt a = final_error(fmt::format("Invalid JSON: {}", json.error().message));
    if (json.error().ended_early) {
      a.kind = Attempt::Kind::Retry;
      a.changed = change_time(st);
    }
    return a;
  }
  Job job = Job::from_json(path, type, *json);
  job.set_source_bytes(text->size());
  return {Attempt::Kind::Done, {}, {}, std::move(job)};
}

// ---- decoding ------------------------------------------------------------

// A listed path: canonical base64 of at least one byte, none of them NUL.
// The reasons are fixed texts, so a body of many bad entries costs no
// message per entry.
std::expected<std::string, std::string_view> decode_path(std::string_view encoded) {
  auto bytes = utils::base64_decode_strict(encoded);
  if (!bytes) return std::unexpected(std::string_view("not canonical base64"));
  if (bytes->empty()) return std::unexpected(std::string_view("empty path"));
  if (bytes->find('\0') != std::string::npos) {
    return std::unexpected(std::string_view("path holds a NUL byte"));
  }
  return std::move(*bytes);
}

}  // namespace

std::string_view job_type_name(JobType type) {
  return type == JobType::Upload ? "Upload" : "Notify";
}

std::string_view job_type_extension(JobType type) {
  return type == JobType::Upload ? "upload_job" : "notify_job";
}

std::expected<JobJson, JobJsonError> parse_job_json(std::string_view text) {
  JobJsonSax sax;
  try {
    if (Json::sax_parse(text.begin(), text.end(), &sax)) return std::move(sax.out);
  } catch (const nlohmann::detail::exception& e) {
    // sax_parse reports through the handler; nothing should throw here.
    return std::unexpected(JobJsonError{parser_message(e.what()), false});
  }
  if (!sax.error.empty()) return std::unexpected(JobJsonError{std::move(sax.error), false});
  // The parser's position counts one past the last byte when the input ran
  // out: the error lies at the text's end.
  return std::unexpected(JobJsonError{std::move(sax.syntax_error), sax.syntax_position > text.size()});
}

Job Job::from_json(std::filesystem::path path, JobType type, const JobJson& json) {
  Job job(std::move(path), type);
  bool aligned = json.dest_paths.size() == json.files.size();
  job.files_.reserve(std::min(json.files.size(), kMaxJobListReserve));
  if (aligned) job.dest_paths_.reserve(std::min(json.files.size(), kMaxJobListReserve));
  for (size_t i = 0; i < json.files.size(); ++i) {
    auto file = decode_path(json.files[i]);
    if (!file) {
      job.undecodable_.push_back({i, json.files[i], file.error()});
      continue;
    }
    job.files_.emplace_back(std::move(*file));
    if (!aligned) continue;
    auto dest = decode_path(json.dest_paths[i]);
    if (dest) {
      job.dest_paths_.emplace_back(std::move(*dest));
    } else {
      aligned = false;
    }
  }
  if (!aligned || job.dest_paths_.size() != job.files_.size()) job.dest_paths_.clear();
  return job;
}

std::expected<Job, ResidentError> Job::parse(const std::filesystem::path& path, JobType type,
                                             utils::sys::Env& env) {
  // One file alone never pauses longer than the grace time, which bounds
  // this budget before it runs out.
  std::chrono::nanoseconds pauses = kJobWriteGrace;
  auto job = parse_with_pause_budget(path, type, env, pauses);
  if (!job) return std::unexpected(std::move(job.error().error));
  return std::move(*job);
}

std::expected<Job, Job::ParseFailure> Job::parse_with_pause_budget(
    const std::filesystem::path& path, JobType type, utils::sys::Env& env,
    std::chrono::nanoseconds& pauses) {
  const auto give_up = env.monotonic() + kJobWriteGrace;
  for (;;) {
    Attempt a = attempt_once(env, path, type);
    if (a.kind == Attempt::Kind::Done) return std::move(*a.job);
    auto failure = [&](bool deferred) {
      return std::unexpected(ParseFailure{ResidentError::parse_job(path, a.message), deferred});
    };
    if (a.kind == Attempt::Kind::Final) return failure(false);
    // A writer is given the grace time from its last change to the file,
    // and the reader never waits longer than the grace time in all.
    const bool writer_may_finish = !a.changed || env.wall() < *a.changed + kJobWriteGrace;
    if (!writer_may_finish || env.monotonic() >= give_up) return failure(false);
    if (pauses < kJobRetryPause) return failure(true);
    pauses -= kJobRetryPause;
    env.sleep(kJobRetryPause);
  }
}

std::optional<uint32_t> Job::upload_pid() const {
  if (type_ != JobType::Upload) return std::nullopt;
  const std::string stem = path_.stem().native();
  if (!utils::is_valid_utf8(stem)) return std::nullopt;
  const auto value = parse_plus_decimal_u64(stem);
  if (!value || *value > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(*value);
}

std::optional<std::string> Job::notify_uuid() const {
  if (type_ != JobType::Notify) return std::nullopt;
  std::string stem = path_.stem().native();
  if (!utils::is_valid_utf8(stem)) return std::nullopt;
  return stem;
}

std::vector<std::filesystem::path> find_jobs(const std::filesystem::path& directory, JobType type,
                                             utils::sys::Env& env) {
  // Names go into one buffer and are sorted as views: a listing of
  // thousands of entries costs a handful of allocations before the paths.
  std::string names;
  std::vector<std::pair<size_t, size_t>> spans;  // offset, length in `names`
  (void)for_each_job_name(env, directory, type, EntryErrors::Skip, [&](std::string_view name) {
    spans.emplace_back(names.size(), name.size());
    names.append(name);
    return true;
  });
  std::vector<std::string_view> sorted;
  sorted.reserve(spans.size());
  for (const auto& [at, len] : spans) sorted.emplace_back(names.data() + at, len);
  std::sort(sorted.begin(), sorted.end());

  std::string prefix = directory.native();
  if (!prefix.empty() && prefix.back() != '/') prefix.push_back('/');
  std::vector<std::filesystem::path> out;
  out.reserve(sorted.size());
  std::string full;
  for (const std::string_view name : sorted) {
    full.assign(prefix).append(name);
    out.emplace_back(full);
  }
  return out;
}

void JobPoller::add_directory(std::filesystem::path directory, JobType type) {
  TW_DEBUG("Polling {} for {} jobs", utils::debug_quote(directory.string()), job_type_name(type));
  dirs_.emplace_back(std::move(directory), type);
}

std::vector<std::filesystem::path> JobPoller::poll_type(JobType type) const {
  std::vector<std::filesystem::path> out;
  for (const auto& [dir, dir_type] : dirs_) {
    if (dir_type != type) continue;
    auto found = find_jobs(dir, type, *env_);
    out.insert(out.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  }
  return out;
}

void JobQueue::push(Job job) {
  if (job.type() == JobType::Upload) ++uploads_;
  jobs_.push_back(std::move(job));
}

std::optional<Job> JobQueue::pop_next() {
  if (jobs_.empty()) return std::nullopt;
  auto it = jobs_.begin();
  if (uploads_ != 0) {
    it = std::find_if(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.type() == JobType::Upload; });
    --uploads_;
  }
  Job job = std::move(*it);
  jobs_.erase(it);
  return job;
}

}  // namespace tarnwick::resident
