#pragma once
// The cloud hash lookup: its messages, the client with its shared back-off,
// and the driver that picks, hashes and asks about the files of a batch.
//
// Messages. A request is {"hashes":[hex, ...]}; an answer names files by
// their position in that list. Answers are read with the strict JSON
// reader: a member given twice, a member of the wrong type or a
// vulnerability id that is neither an integer nor a string rejects the
// whole answer. `CloudScanResult` is the merged answer of a lookup run,
// keyed by path (paths that differ only in repeated or trailing separators
// are one key).
//
// Client. `CloudScanClient` sends one POST per list of hashes to
// "{url}?server_id={identity}&indexed=1" (the identity percent-encoded as a
// query value) over the HTTP layer: connect bound 2 s, total bound the
// lookup timeout (which also bounds a stalled answer), answer body capped
// at 16 MiB. Every failure opens a skip window (120, 240, 480, 600 s for
// consecutive failures, on the client's clock); the fifth consecutive one
// marks the client disabled. The URL must be https, or http to a loopback
// host; `CloudScanner::create` refuses any other.
//
// Driver. `CloudScanner::process_files` takes the batch's files as
// `LookupFile`s and reads them only through a `LookupSource`, so the caller
// decides how a file is opened (the scan's file gate). A file whose size
// is over the larger limit is skipped unread; a file over the non-ELF limit
// costs a 4-byte peek before anything is hashed.
//
// Threads: a client serves one caller at a time (the scan holds it behind
// its own lock); the back-off state has no lock of its own.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "http/http.hpp"
#include "utils/error.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::cloudscan {

// Named bounds of the lookup.
inline constexpr uint64_t kHashesPerRequest = 1000;
inline constexpr uint64_t kFilesPerGroup = 5000;
inline constexpr std::chrono::milliseconds kLookupConnectBound{2000};
inline constexpr uint64_t kLookupMaxAnswerBytes = 16ull * 1024 * 1024;
inline constexpr uint64_t kDefaultLookupTimeoutSecs = 60;
// Back-off: first window, cap, and the window the client starts with.
inline constexpr uint64_t kRetryAfterStartSecs = 60;
inline constexpr uint64_t kRetryAfterCapSecs = 600;

// Compares paths component by component: "a//b/" and "a/b" are equal.
struct PathLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};
[[nodiscard]] bool same_lookup_path(std::string_view a, std::string_view b);

using PathSet = std::set<std::string, PathLess>;
template <typename V>
using PathMap = std::map<std::string, V, PathLess>;

// A vulnerability identifier: an integer or a text.
struct VulnId {
  std::variant<int64_t, std::string> value;
  [[nodiscard]] std::string text() const;
  bool operator==(const VulnId&) const = default;
};

struct CloudScanResult {
  std::chrono::nanoseconds hash_time{0};
  std::chrono::nanoseconds api_time{0};
  PathSet white;
  PathSet white_extended;
  PathMap<std::string> black;
  PathMap<std::string> injection;
  PathMap<std::vector<std::string>> vulnerable;
  PathMap<std::string> hashes;
  PathMap<uint64_t> hashed_lens;
  uint64_t white_count = 0;
  uint64_t white_extended_count = 0;
  uint64_t black_count = 0;
  uint64_t injection_count = 0;
  uint64_t unanswered_batches = 0;
  uint64_t unanswered_hashes = 0;
  uint64_t files_asked = 0;
  bool incomplete = false;

  void merge(CloudScanResult other);
  [[nodiscard]] std::optional<uint64_t> get_hashed_len(std::string_view path) const;
};

struct CloudApiResponse {
  std::vector<uint64_t> white;
  std::vector<uint64_t> white_extended;
  std::vector<uint64_t> black;
  std::vector<std::string> verdicts_black;
  std::vector<uint64_t> injection;
  std::vector<std::string> verdicts_injection;
  std::vector<uint64_t> vulnerable;
  std::vector<std::vector<std::string>> vulnerable_paths;
  std::vector<std::vector<VulnId>> vulnerable_vulnerability_ids;

  // Per-file verdicts of one request: position k is paths[k] / hashes[k].
  [[nodiscard]] CloudScanResult to_result(std::span<const std::string> paths,
                                          std::span<const std::string> hashes) const;
};

struct CloudApiResponseWrapper {
  std::string status;
  CloudApiResponse result;
  std::optional<std::string> error;
};

// {"hashes":[...]} written compactly.
[[nodiscard]] std::string serialize_request(std::span<const std::string> hashes);
// The answer envelope, or the reader's error.
[[nodiscard]] utils::Result<CloudApiResponseWrapper> parse_answer(std::string_view text);
// `text` as a URL query value: unreserved bytes stay, the rest become %XX.
[[nodiscard]] std::string percent_encode_query_value(std::string_view text);

struct CloudScanError {
  enum class Kind { Request, Api, RateLimited, Disabled };
  Kind kind = Kind::Request;
  std::string text;         // Request: the HTTP error; Api: the API's text
  uint64_t seconds_left = 0;  // RateLimited
  [[nodiscard]] std::string display() const;
};

// Settings of the lookup as the scan fills them.
struct CloudScanClientSettings {
  std::string token;  // the server identity; never logged
  std::string url;
  uint64_t max_file_size = 0;
  uint64_t max_elf_size = 0;
  uint64_t files_per_batch = kFilesPerGroup;
  uint64_t hashes_per_request = kHashesPerRequest;
  uint64_t timeout_secs = kDefaultLookupTimeoutSecs;
  // Trusted CAs (none: the system's store) and the clock of the bounds and
  // the back-off (null: the process environment's clock).
  std::optional<std::filesystem::path> ca_file;
  utils::sys::Clock* clock = nullptr;
};

struct BatchedOutcome {
  std::vector<std::pair<size_t, CloudApiResponse>> answers;  // request index, answer
  uint64_t unanswered_batches = 0;
  uint64_t unanswered_hashes = 0;
};

class CloudScanClient {
 public:
  [[nodiscard]] static utils::Result<CloudScanClient> create(CloudScanClientSettings settings);

  [[nodiscard]] std::expected<CloudApiResponse, CloudScanError> check_hashes(
      std::span<const std::string> hashes);
  [[nodiscard]] BatchedOutcome check_hashes_batched(std::span<const std::string> hashes);

  [[nodiscard]] bool should_skip();
  void set_error();
  void clear_error();
  [[nodiscard]] bool disabled() const { return disabled_; }
  [[nodiscard]] uint64_t retry_after() const { return retry_after_; }
  [[nodiscard]] const CloudScanClientSettings& settings() const { return settings_; }

 private:
  CloudScanClient(CloudScanClientSettings settings, http::Client http, utils::sys::Clock* clock);
  [[nodiscard]] uint64_t seconds_since_failure();

  CloudScanClientSettings settings_;
  std::unique_ptr<http::Client> http_;
  utils::sys::Clock* clock_;
  std::optional<int64_t> last_failure_ns_;
  uint64_t retry_after_ = kRetryAfterStartSecs;
  bool had_failure_ = false;
  bool disabled_ = false;
};

// What the driver knows of one file of the batch.
struct LookupFile {
  std::string path;
  uint64_t size = 0;  // at discovery
};

// A file's content hash as the driver uses it.
struct LookupHash {
  std::string hex;  // lowercase SHA-256
  uint64_t bytes = 0;
  bool is_elf = false;
};

// How the driver reads the batch's files (index into its list). Errors are
// texts for the debug line; the file is then left to the local scan.
class LookupSource {
 public:
  virtual ~LookupSource() = default;
  // The hash the file's entry already remembers, if any.
  [[nodiscard]] virtual std::optional<LookupHash> known_hash(size_t index) = 0;
  // Whether the first four bytes are 7F "ELF" (a read of 4 bytes).
  [[nodiscard]] virtual utils::Result<bool> starts_with_elf_magic(size_t index) = 0;
  // SHA-256 of at most `limit` bytes; remembers it when `remember` is set.
  [[nodiscard]] virtual utils::Result<LookupHash> hash(size_t index, uint64_t limit,
                                                       bool remember) = 0;
};

class CloudScanner {
 public:
  // Refuses a URL that is not https or loopback http, and a client the
  // HTTP layer cannot build.
  [[nodiscard]] static utils::Result<CloudScanner> create(CloudScanClientSettings settings);

  [[nodiscard]] CloudScanResult process_files(std::span<const LookupFile> files,
                                              LookupSource& source, bool remember_hashes);

  [[nodiscard]] bool disabled() const { return client_->disabled(); }
  [[nodiscard]] CloudScanClient& client() { return *client_; }

 private:
  explicit CloudScanner(CloudScanClient client);
  std::unique_ptr<CloudScanClient> client_;
};

}  // namespace tarnwick::cloudscan
