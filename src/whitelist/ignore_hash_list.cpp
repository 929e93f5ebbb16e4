// The SHA-256 ignore list and its reload on a changed modification time.
//
// A reload never holds the lock while the file is read: the stamp is
// compared under the read lock, the file parsed with no lock, and the write
// lock taken only for the swap. A reader that took a snapshot before the
// swap keeps the old set alive through its shared reference.
#include <cstdlib>
#include <mutex>

#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"
#include "whitelist/list_io.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::whitelist {
namespace {

// Loads a text list of hashes into a set and keeps the current set behind a shared pointer that
// readers copy. Parsing fails as a whole: one bad line, a read error or too many bytes gives an
// error, which `read` turns into an empty list. `load_from` reads once; after that a file change
// is noticed only when `maybe_reload` is called, which compares stamps and goes through the same
// `read`. The set and its stamp share one mutex.
constexpr std::string_view kLogTarget = "tarnwick::whitelist";

// Read size of the line reader: lines are short, the file may be long.
constexpr std::size_t kLineReadBuffer = 8 * 1024;

using utils::Error;

// Adds one line's entry (if it is one) to the set.
void take_line(std::string_view line, HashSet& out) {
  // Trimming comes before the tests, so an indented "  # note" is still a comment and the newline
  // that `load` keeps never becomes part of an entry.
  const std::string_view entry = utils::trim_unicode_whitespace(line);
  if (entry.empty() || entry.front() == '#') return;
  out.emplace(entry);
}

// Any stat failure gives no time, not only a missing file, so a path that cannot be examined also
// ends as an empty list.
std::optional<FileTime> mtime_at(const std::filesystem::path& path) {
  auto st = detail::stat_path(path);
  if (!st) return std::nullopt;
  return detail::mtime_of(*st);
}

std::filesystem::path default_path(const std::optional<std::string>& setting) {
  if (setting && utils::is_valid_utf8(*setting)) return std::filesystem::path(*setting);
  return std::filesystem::path(kIgnoreHashesFile);
}

}  // namespace

utils::Result<IgnoreHashList> IgnoreHashList::load(const std::filesystem::path& path) {
  auto fd = detail::open_regular(path);
  if (!fd) {
    if (fd.error().message() == "not a regular file") {
      TW_WARN("Ignore-hash list {} is not a regular file; not using it", detail::quoted(path));
    }
    return utils::fail(std::move(fd).error().context("Failed to open ignore-hashes file: " +
                                                     detail::quoted(path)));
  }
  const auto over_cap = [&] {
    TW_WARN("Ignore-hash list {} is larger than {} bytes; not using it", detail::quoted(path),
            kIgnoreHashesMaxBytes);
    return utils::fail(fmt::format("Ignore-hashes file {} is larger than {} bytes",
                                   detail::quoted(path), kIgnoreHashesMaxBytes));
  };
  // An early refusal that saves reading a large file. A failed fstat is not an error here, because
  // the running total below enforces the same limit; a file of exactly the limit passes both
  // tests.
  if (auto st = detail::fstat_fd(fd->get());
      st && static_cast<std::uint64_t>(st->st_size) > kIgnoreHashesMaxBytes) {
    return over_cap();
  }
  std::uint64_t total = 0;  // bytes read: the file may grow while it is read
  const auto line_failure = [&](std::string cause) {
    return utils::fail(Error(std::move(cause)).context("Failed to read line from " + detail::quoted(path)));
  };
  HashSet hashes;
  std::string line;  // the line being assembled, newline included once found
  char buf[kLineReadBuffer];
  for (;;) {
    auto got = detail::read_up_to(fd->get(), buf, sizeof buf);
    if (!got) return line_failure(utils::os_error_text(got.error()));
    total += *got;
    if (total > kIgnoreHashesMaxBytes) return over_cap();
    std::string_view block(buf, *got);
    while (!block.empty()) {
      const std::size_t nl = block.find('\n');
      if (nl == std::string_view::npos) {
        line.append(block);
        break;
      }
      // A line may span blocks, so it is checked as UTF-8 only once complete. A multi-byte
      // character split at the 8,192-byte edge is therefore not taken for bad text.
      line.append(block.substr(0, nl + 1));
      block.remove_prefix(nl + 1);
      if (!utils::is_valid_utf8(line)) return line_failure("stream did not contain valid UTF-8");
      take_line(line, hashes);
      line.clear();
    }
    // `read_up_to` comes back short only at the end of the file: 10,000 bytes arrive as 8,192 and
    // then 1,808, which ends the loop. A file of exactly 8,192 bytes takes one more round that
    // reads 0.
    if (*got < sizeof buf) break;
  }
  // A last line without a newline is still an entry.
  if (!line.empty()) {
    if (!utils::is_valid_utf8(line)) return line_failure("stream did not contain valid UTF-8");
    take_line(line, hashes);
  }
  TW_INFO("Loaded {} ignore hashes from {}", hashes.size(), detail::quoted(path));
  return IgnoreHashList(std::move(hashes));
}

ReloadableIgnoreHashList::ReloadableIgnoreHashList(ReloadableIgnoreHashList&& other) noexcept
    : path_(std::move(other.path_)) {
  std::unique_lock lock(other.mutex_);
  set_ = std::move(other.set_);
  stamp_ = other.stamp_;
  // The emptied source gets a fresh empty list, because `size()` dereferences `current()` without
  // a null check.
  other.set_ = std::make_shared<const IgnoreHashList>();
}

ReloadableIgnoreHashList& ReloadableIgnoreHashList::operator=(ReloadableIgnoreHashList&& other) noexcept {
  if (this == &other) return *this;
  // Locks both mutexes without deadlock, even if two threads assign the same pair in opposite
  // directions.
  std::scoped_lock locks(mutex_, other.mutex_);
  path_ = std::move(other.path_);
  set_ = std::move(other.set_);
  stamp_ = other.stamp_;
  other.set_ = std::make_shared<const IgnoreHashList>();
  return *this;
}

ReloadableIgnoreHashList ReloadableIgnoreHashList::load_default(
    const std::optional<std::string>& setting) {
  return load_from(default_path(setting));
}

ReloadableIgnoreHashList ReloadableIgnoreHashList::load_from(const std::filesystem::path& path) {
  ReloadableIgnoreHashList list;
  list.path_ = path;
  auto [set, stamp] = read(path);
  list.set_ = std::make_shared<const IgnoreHashList>(std::move(set));
  list.stamp_ = stamp;
  return list;
}

std::pair<IgnoreHashList, std::optional<FileTime>> ReloadableIgnoreHashList::read(
    const std::filesystem::path& path) {
  // The time is taken before the content. If the file changes during the read, the older stamp is
  // stored, so the next check sees a difference and reads again.
  const std::optional<FileTime> stamp = mtime_at(path);
  if (!stamp) {
    TW_DEBUG("Ignore-hashes file not found at {}, using empty list", detail::quoted(path));
    return {IgnoreHashList(), std::nullopt};
  }
  auto loaded = IgnoreHashList::load(path);
  if (!loaded) {
    TW_DEBUG("Could not load ignore-hashes from {}: {}", detail::quoted(path), loaded.error().message());
    return {IgnoreHashList(), stamp};
  }
  return {std::move(*loaded), stamp};
}

ReloadableIgnoreHashList ReloadableIgnoreHashList::from_hashes(HashSet hashes) {
  ReloadableIgnoreHashList list;
  // Path and stamp stay empty. The stat of an empty path fails, so `maybe_reload` compares none
  // with none and leaves these entries in place.
  list.set_ = std::make_shared<const IgnoreHashList>(std::move(hashes));
  return list;
}

void ReloadableIgnoreHashList::maybe_reload() const {
  const std::optional<FileTime> now = mtime_at(path_);
  {
    std::shared_lock lock(mutex_);
    if (now == stamp_) return;
  }
  auto [set, stamp] = read(path_);
  auto fresh = std::make_shared<const IgnoreHashList>(std::move(set));
  // Counted before the swap, since `fresh` is null once moved from.
  const std::size_t count = fresh->size();
  {
    std::unique_lock lock(mutex_);
    set_ = std::move(fresh);
    stamp_ = stamp;
  }
  TW_INFO("Reloaded ignore-hash list from {}: {} SHA256 hashes", detail::quoted(path_), count);
}

std::shared_ptr<const IgnoreHashList> ReloadableIgnoreHashList::current() const {
  std::shared_lock lock(mutex_);
  return set_;
}

}  // namespace tarnwick::whitelist
