// The ignore-path list: loading, trusted link resolution and the ancestor
// test, and the cache resident mode keeps of it.
//
// Why resolve at all: an upload destination is matched against the listed
// directories by its real location, so a listed directory reached through a
// link still counts. Why trust only root's links: a user who could plant a
// link inside a listed path's chain, or point a listed entry through a link
// of their own, could steer which directories escape scanning. So a link is
// followed only when the link and the directory holding it are both owned by
// uid 0; any other link makes the path unresolvable (an entry is dropped, a
// destination is scanned). Nothing is ever opened through a link: each
// component is examined with lstat and readlink.
#include <cerrno>
#include <deque>

#include "utils/base64.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"
#include "whitelist/list_io.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::whitelist {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::whitelist";

using utils::Error;

// The components of `path` that matter to resolution: names and "..", in
// order ("/", "." and empty pieces vanish).
std::vector<std::string> components(std::string_view path) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i <= path.size()) {
    std::size_t j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    const std::string_view piece = path.substr(i, j - i);
    if (!piece.empty() && piece != ".") out.emplace_back(piece);
    i = j + 1;
  }
  return out;
}

std::string join(const std::string& dir, std::string_view name) {
  std::string out = dir;
  if (out.back() != '/') out.push_back('/');
  out.append(name);
  return out;
}

void pop_last(std::string& resolved) {
  if (resolved == "/") return;
  const std::size_t slash = resolved.rfind('/');
  resolved.erase(slash == 0 ? 1 : slash);
}

// An entry that is absolute and free of ".." components.
bool acceptable_entry(std::string_view path) {
  if (path.empty() || path.front() != '/') return false;
  for (const auto& c : components(path)) {
    if (c == "..") return false;
  }
  return true;
}

// Handles one decoded line of the list file.
void take_entry(const std::string& decoded, const std::filesystem::path& file,
                std::unordered_set<std::string>& out) {
  if (!acceptable_entry(decoded)) {
    TW_WARN("Dropping ignore-path entry {} from {}: not an absolute path without . or .. components",
            utils::debug_quote(decoded), detail::quoted(file));
    return;
  }
  auto resolved = resolve_trusted(decoded);
  if (!resolved) {
    TW_WARN(
        "Dropping ignore-path entry {} from {}: crosses a symlink that is not root-owned in a "
        "root-owned directory",
        utils::debug_quote(decoded), detail::quoted(file));
    return;
  }
  out.insert(std::move(*resolved));
}

}  // namespace

std::optional<std::string> resolve_trusted(std::string_view path) {
  if (path.empty() || path.front() != '/') return std::nullopt;
  std::deque<std::string> queue;
  for (auto& c : components(path)) queue.push_back(std::move(c));
  std::string resolved = "/";
  bool exists = true;
  int links = 0;
  while (!queue.empty()) {
    std::string name = std::move(queue.front());
    queue.pop_front();
    if (name == "..") {
      pop_last(resolved);
      if (!exists) exists = detail::lstat_path(resolved).has_value();
      continue;
    }
    if (!exists) {
      resolved = join(resolved, name);
      continue;
    }
    const std::string candidate = join(resolved, name);
    auto st = detail::lstat_path(candidate);
    if (!st) {
      if (st.error() != ENOENT) return std::nullopt;
      resolved = candidate;
      exists = false;
      continue;
    }
    if (!S_ISLNK(st->st_mode)) {
      resolved = candidate;
      continue;
    }
    if (++links > kMaxTrustedLinks) return std::nullopt;
    auto dir = detail::lstat_path(resolved);
    if (!dir || st->st_uid != 0 || dir->st_uid != 0) return std::nullopt;
    auto target = detail::read_link(candidate);
    if (!target) return std::nullopt;
    if (!target->empty() && target->front() == '/') resolved = "/";
    const auto parts = components(*target);
    queue.insert(queue.begin(), parts.begin(), parts.end());
  }
  return resolved;
}

utils::Result<IgnorePathList> IgnorePathList::load(const std::filesystem::path& path) {
  return load_capped(path, kIgnorePathsReadCap);
}

utils::Result<IgnorePathList> IgnorePathList::load_capped(const std::filesystem::path& path,
                                                          std::size_t cap) {
  auto fd = detail::open_regular(path);
  if (!fd) {
    return utils::fail(std::move(fd).error().context("Failed to open ignore-paths file: " +
                                                     detail::quoted(path)));
  }
  std::string content(cap, '\0');
  auto got = detail::read_up_to(fd->get(), content.data(), cap);
  if (!got) {
    return utils::fail(
        Error(utils::os_error_text(got.error())).context("Failed to read " + detail::quoted(path)));
  }
  content.resize(*got);

  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t nl; (nl = content.find('\n', start)) != std::string::npos; start = nl + 1) {
    pieces.emplace_back(std::string_view(content).substr(start, nl - start));
  }
  // The piece after the last newline; cut in two when the cap ended the read.
  const bool cut = *got == cap && cap > 0 && content.back() != '\n';
  if (!cut) pieces.emplace_back(std::string_view(content).substr(start));

  IgnorePathList list;
  for (std::string_view piece : pieces) {
    if (!utils::is_valid_utf8(piece)) continue;
    const std::string_view text = utils::trim_unicode_whitespace(piece);
    if (text.empty() || text.front() == '#') continue;
    auto decoded = utils::base64_decode_strict(text);
    if (!decoded) {
      TW_DEBUG("Skipping undecodable ignore-path line in {}: {}", detail::quoted(path), decoded.error());
      continue;
    }
    take_entry(*decoded, path, list.paths_);
  }
  TW_INFO("Loaded {} ignore paths from {}", list.paths_.size(), detail::quoted(path));
  return list;
}

bool IgnorePathList::is_ignored(std::string_view path) const {
  if (paths_.empty()) return false;
  auto resolved = resolve_trusted(path);
  if (!resolved) {
    TW_DEBUG("Destination {} crosses an untrusted symlink, scanning", utils::debug_quote(path));
    return false;
  }
  std::string at = std::move(*resolved);
  for (;;) {
    if (paths_.contains(at)) return true;
    if (at == "/") return false;
    pop_last(at);
  }
}

const IgnorePathList& CachedIgnorePathList::get() {
  refresh();
  return list_;
}

void CachedIgnorePathList::refresh() {
  auto st = detail::stat_path(path_);
  if (!st) {
    if (loaded_ && !stamp_) return;
  } else {
    const Stamp now{static_cast<std::uint64_t>(st->st_size), static_cast<std::uint64_t>(st->st_ino),
                    detail::mtime_of(*st)};
    if (loaded_ && stamp_ && *stamp_ == now) return;
  }
  reload();
}

void CachedIgnorePathList::reload() {
  auto st = detail::stat_path(path_);
  if (!st) {
    list_ = IgnorePathList();
    stamp_.reset();
    loaded_ = true;
    return;
  }
  const Stamp now{static_cast<std::uint64_t>(st->st_size), static_cast<std::uint64_t>(st->st_ino),
                  detail::mtime_of(*st)};
  auto loaded = IgnorePathList::load(path_);
  if (!loaded) {
    TW_DEBUG("Could not load ignore-paths from {}: {}", detail::quoted(path_), loaded.error().message());
    list_ = IgnorePathList();
    stamp_.reset();
    loaded_ = false;
    return;
  }
  list_ = std::move(*loaded);
  stamp_ = now;
  loaded_ = true;
}

}  // namespace tarnwick::whitelist
