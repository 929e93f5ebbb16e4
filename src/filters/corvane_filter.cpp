/*
 * Decides from a path, and from rules cached out of the host's files, whether a file is scanned,
 * and names the rule that settled it. The check tries the admin pattern, then the admin path tree,
 * then the internal pattern, and consults the watched globs only after the internal pattern has
 * matched. Each accessor loads its rule on first need; loading the watched globs can load the base
 * directories in turn, so that dependency must stay one-way. A failed load leaves the cached value
 * empty, which the matching code takes as no rule.
 */
#include "filters/corvane_filter.hpp"

#include <fnmatch.h>
#include <sys/stat.h>

#include <expected>

#include "pcre2_utils/pcre2_utils.hpp"
#include "utils/base64.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/sys.hpp"
#include "utils/text.hpp"

namespace tarnwick::filters {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::filters::corvane";

namespace fs = std::filesystem;

// The whole file as bytes, or the read error's text.
std::expected<std::string, std::string> read_bytes(const fs::path& path) {
  auto read = utils::read_file_bounded(path, kFilterFileMaxBytes);
  if (!read) return std::unexpected(read.error().message);
  return std::move(*read);
}

// The whole file as UTF-8 text; invalid UTF-8 is a read error.
std::expected<std::string, std::string> read_text(const fs::path& path) {
  auto bytes = read_bytes(path);
  // The test covers the whole text, so one bad byte turns off the whole rule. The admin path list
  // is read as bytes instead and tested line by line after decoding.
  if (bytes && !utils::is_valid_utf8(*bytes)) {
    return std::unexpected(std::string("stream did not contain valid UTF-8"));
  }
  return bytes;
}

// Lines split at "\n" with one "\r" before the break removed.
template <class F>
void for_each_line(std::string_view text, F&& f) {
  // A final line break adds no empty line: "a\r\nb\n" yields "a" and "b". Blank lines in the
  // middle are passed on, so callers drop them themselves.
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
}

// Calls `f` for each non-empty piece of `path` between slashes.
template <class F>
void for_each_piece(std::string_view path, F&& f) {
  size_t at = 0;
  while (at < path.size()) {
    size_t end = path.find('/', at);
    if (end == std::string_view::npos) end = path.size();
    // A false return from the callback ends the walk early, which lets a lookup stop at the first
    // deciding component. Empty pieces are not reported, so "/a//b/" yields "a" and "b".
    if (end > at && !f(path.substr(at, end - at))) return;
    at = end + 1;
  }
}

// The views point into the caller's path, which must outlive the result.
std::vector<std::string_view> pieces_of(std::string_view path) {
  std::vector<std::string_view> out;
  for_each_piece(path, [&](std::string_view p) {
    out.push_back(p);
    return true;
  });
  return out;
}

// Returns null on failure and only then sets the error text, so callers test the pointer and log
// the text.
std::shared_ptr<const pcre2_utils::Pcre2Code> compile(std::string_view pattern,
                                                      std::string& error) {
  auto code = pcre2_utils::Pcre2Code::create_shared(pattern, true, true, true, true);
  if (!code) {
    error = code.error().message();
    return nullptr;
  }
  return *code;
}

bool matches(const std::shared_ptr<const pcre2_utils::Pcre2Code>& code, std::string_view path) {
  // A rule that was not loaded and a match that ends in an error both count as no match. The doubt
  // therefore falls on the side of scanning the file.
  return code && code->is_match(path, pcre2_utils::corvane_context()).value_or(false);
}

bool regular_file_at(const fs::path& path) {
  struct stat st {};
  return utils::sys::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

fs::path admin_ignore_paths_file(const fs::path& root) { return root / kAdminPathsFile; }

// ---- The admin path tree ---------------------------------------------------

PathTree::~PathTree() {
  // Move every subtree onto an explicit stack before it is destroyed, so the
  // node destructors below never recurse.
  std::vector<std::unique_ptr<PathTreeNode>> stack;
  // Moving the pointers out leaves nulls in the map, so clearing it destroys no nodes.
  for (auto& [_, node] : root_) stack.push_back(std::move(node));
  root_.clear();
  while (!stack.empty()) {
    std::unique_ptr<PathTreeNode> node = std::move(stack.back());
    stack.pop_back();
    // The children go onto the stack before their parent dies at the end of this pass. Default
    // destruction would instead nest one call per path component, and a long enough path could
    // exhaust the thread's stack.
    for (auto& [_, child] : node->children) stack.push_back(std::move(child));
    node->children.clear();
  }
}

void PathTree::add_path(PathTreeNode::Map& root, std::string_view path) {
  const std::vector<std::string_view> pieces = pieces_of(path);
  // A path made of slashes alone has no pieces and adds nothing, so "/" cannot turn the whole tree
  // into an ignored one.
  if (pieces.empty()) return;
  PathTreeNode::Map* map = &root;
  // Walks every component but the last, creating branches as needed. The last is handled apart
  // because it becomes the terminal node.
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    auto it = map->find(pieces[i]);
    if (it == map->end()) {
      it = map->emplace(std::string(pieces[i]), std::make_unique<PathTreeNode>()).first;
    }
    if (it->second->terminal) return;  // an ancestor already covers the path
    map = &it->second->children;
  }
  auto node = std::make_unique<PathTreeNode>();
  node->terminal = true;
  // The lookup creates a null slot when the component is new. A non-null slot holds either longer
  // paths or the same path added before: after "/a/b/c", adding "/a/b" drops the "c" node, since
  // "/a/b" now covers it.
  auto& slot = (*map)[std::string(pieces.back())];
  if (slot) {
    // Collapse the replaced subtree through a throwaway tree, whose
    // destructor takes it apart without recursion.
    PathTree discard;
    discard.root_.emplace(std::string(), std::move(slot));
  }
  slot = std::move(node);
}

// Compares whole components, so a stored "/a/b" covers "/a/b" and "/a/b/c" but not "/a/bc". A path
// that ends on a branch is not covered: with only "/a/b" stored, "/a" is still scanned. Leading
// slashes play no part, and ".." is compared as an ordinary name.
bool PathTree::covers(std::string_view path) const {
  const PathTreeNode::Map* map = &root_;
  bool covered = false;
  for_each_piece(path, [&](std::string_view piece) {
    if (map->empty()) return false;
    const auto it = map->find(piece);
    if (it == map->end()) return false;
    if (it->second->terminal) {
      covered = true;
      return false;
    }
    map = &it->second->children;
    return true;
  });
  return covered;
}

// ---- Watched globs ---------------------------------------------------------

bool is_valid_watch_glob(std::string_view glob) {
  for (size_t i = 0; i < glob.size(); ++i) {
    if (glob[i] == '\\') {
      // Steps over the escaped character, so "\[" does not open a bracket expression.
      ++i;
      continue;
    }
    if (glob[i] != '[') continue;
    size_t j = i + 1;
    if (j < glob.size() && (glob[j] == '!' || glob[j] == '^')) ++j;
    // In "[]a]" the first "]" is a member and the second closes. In "[!]" the only "]" is taken as
    // a member, so the expression stays open and the glob is rejected.
    if (j < glob.size() && glob[j] == ']') ++j;  // a leading "]" is a member
    bool closed = false;
    while (j < glob.size()) {
      if (glob[j] == '[' && j + 1 < glob.size() &&
          (glob[j + 1] == ':' || glob[j + 1] == '.' || glob[j + 1] == '=')) {
        // A character class such as [:alpha:] ends at its own ":]".
        const char kind = glob[j + 1];
        const size_t end = glob.find(std::string{kind, ']'}, j + 2);
        if (end == std::string_view::npos) return false;
        // Resumes after the two closing characters. In "[[:alpha:]]" the class ends at index 9,
        // and the "]" at index 10 then closes the outer bracket.
        j = end + 2;
        continue;
      }
      if (glob[j] == ']') {
        closed = true;
        break;
      }
      ++j;
    }
    if (!closed) return false;
    i = j;
  }
  return true;
}

bool watch_glob_matches(std::string_view glob, std::string_view path) {
  // The views may lack a terminating NUL, which fnmatch needs, hence the copies. Flags of 0 let
  // wildcards cross slashes, and any non-zero result, an error included, counts as no match.
  const std::string g(glob);
  const std::string p(path);
  return ::fnmatch(g.c_str(), p.c_str(), 0) == 0;
}

// ---- The filter ------------------------------------------------------------

CorvaneFilter::CorvaneFilter(fs::path root, bool enabled) : root_(std::move(root)), enabled_(enabled) {}
CorvaneFilter::~CorvaneFilter() = default;

// Never returns null: without filter files the result is a disabled filter whose check answers
// Scan. The state is fixed here, so a pattern file that appears later does not enable it.
std::shared_ptr<CorvaneFilter> CorvaneFilter::create(fs::path root) {
  const bool admin = regular_file_at(root / kAdminPatternFile);
  const bool internal =
      regular_file_at(root / kInternalFile) || regular_file_at(root / kInternalOptimizedFile);
  const bool enabled = admin || internal;
  if (enabled) {
    TW_DEBUG("CorvaneFilter enabled: admin_pattern={}, internal_pattern={}", admin, internal);
  } else {
    TW_DEBUG("CorvaneFilter disabled: no filter files found");
  }
  // The constructor is private, which rules out std::make_shared. The root is moved only now
  // because the tests above still need it.
  return std::shared_ptr<CorvaneFilter>(new CorvaneFilter(std::move(root), enabled));
}

HostVerdict CorvaneFilter::check(std::string_view path) const {
  if (!enabled_) return HostVerdict::Scan;
  // Both admin rules return before the watched globs are looked at, so a watch rule cannot bring
  // back a file that an administrator excluded.
  if (matches(admin_pattern(), path)) {
    TW_TRACE("File ignored by admin pattern: {}", utils::debug_quote(path));
    return HostVerdict::IgnoredByAdminPattern;
  }
  if (admin_paths().covers(path)) {
    TW_TRACE("File ignored by admin path: {}", utils::debug_quote(path));
    return HostVerdict::IgnoredByAdminPath;
  }
  if (matches(internal_pattern(), path)) {
    for (const auto& glob : watched()) {
      if (watch_glob_matches(glob, path)) {
        TW_TRACE("File matches internal pattern but is watched, scanning: {}", utils::debug_quote(path));
        return HostVerdict::Watched;
      }
    }
    TW_TRACE("File ignored by internal pattern: {}", utils::debug_quote(path));
    return HostVerdict::IgnoredByInternalPattern;
  }
  return HostVerdict::Scan;
}

const CorvaneFilter::Code& CorvaneFilter::admin_pattern() const {
  // An early return still completes the once-flag, so a failed load is not retried and the value
  // stays null. The returned reference is valid as long as the filter lives.
  std::call_once(admin_pattern_.once, [this] {
    auto text = read_text(root_ / kAdminPatternFile);
    if (!text) {
      TW_TRACE("Could not read av-admin.txt: {}", text.error());
      return;
    }
    const std::string_view pattern = utils::trim_unicode_whitespace(*text);
    // An empty regular expression can match at the start of any text, so compiling one would risk
    // ignoring every file.
    if (pattern.empty() || pattern == "^$") {
      TW_DEBUG("av-admin.txt is empty or trivial, no admin pattern");
      return;
    }
    std::string error;
    admin_pattern_.value = compile(pattern, error);
    if (admin_pattern_.value) {
      TW_DEBUG("Loaded admin pattern from av-admin.txt");
    } else {
      TW_WARN("Failed to compile admin pattern from av-admin.txt: {}", error);
    }
  });
  return admin_pattern_.value;
}

const PathTree& CorvaneFilter::admin_paths() const {
  std::call_once(admin_paths_.once, [this] {
    auto bytes = read_bytes(root_ / kAdminPathsFile);
    if (!bytes) {
      TW_TRACE("Could not read av-admin-paths.txt: {}", bytes.error());
      return;
    }
    size_t count = 0;
    // Lines fail one by one: an undecodable entry is skipped and the rest still load. The count is
    // of accepted lines, so duplicates and paths already covered by an ancestor are included.
    for_each_line(*bytes, [&](std::string_view line) {
      line = utils::trim_unicode_whitespace(line);
      if (line.empty()) return;
      auto decoded = utils::base64_decode_strict(line);
      if (!decoded) {
        TW_TRACE("Failed to decode base64 path: {}", decoded.error());
        return;
      }
      if (!utils::is_valid_utf8(*decoded)) return;
      admin_paths_.value.add_path(*decoded);
      ++count;
    });
    if (count != 0) TW_DEBUG("Loaded {} admin paths from av-admin-paths.txt", count);
  });
  return admin_paths_.value;
}

CorvaneFilter::Code CorvaneFilter::load_internal_pattern_from_files(const fs::path& preferred,
                                                                    const fs::path& fallback) {
  // The fallback is used when the preferred file is unreadable, blank or does not compile. Only
  // the last case warns, because there a pattern was present but lost.
  if (auto text = read_text(preferred); text) {
    const std::string_view pattern = utils::trim_unicode_whitespace(*text);
    if (!pattern.empty()) {
      std::string error;
      if (Code code = compile(pattern, error)) {
        TW_DEBUG("Loaded internal pattern from {}", utils::debug_quote(preferred.string()));
        return code;
      }
      TW_WARN("Failed to compile pattern from {}: {}, falling back", utils::debug_quote(preferred.string()), error);
    }
  }
  auto text = read_text(fallback);
  if (!text) {
    TW_TRACE("Could not read {}: {}", utils::debug_quote(fallback.string()), text.error());
    return nullptr;
  }
  const std::string_view pattern = utils::trim_unicode_whitespace(*text);
  if (pattern.empty()) {
    TW_DEBUG("{} is empty, no internal pattern", utils::debug_quote(fallback.string()));
    return nullptr;
  }
  std::string error;
  Code code = compile(pattern, error);
  if (code) {
    TW_DEBUG("Loaded internal pattern from {}", utils::debug_quote(fallback.string()));
  } else {
    TW_WARN("Failed to compile internal pattern from {}: {}", utils::debug_quote(fallback.string()), error);
  }
  return code;
}

const CorvaneFilter::Code& CorvaneFilter::internal_pattern() const {
  std::call_once(internal_pattern_.once, [this] {
    // The optimized file is preferred; the plain one is read only if that yields no pattern.
    internal_pattern_.value =
        load_internal_pattern_from_files(root_ / kInternalOptimizedFile, root_ / kInternalFile);
  });
  return internal_pattern_.value;
}

const std::vector<std::string>& CorvaneFilter::watched() const {
  std::call_once(watched_.once, [this] {
    auto text = read_text(root_ / kWatchedFile);
    if (!text) {
      TW_TRACE("Could not read watched.txt: {}", text.error());
      return;
    }
    auto& globs = watched_.value;
    // A glob is tested in its final form, after any base directory has been joined to it, and a
    // malformed one is dropped without affecting the others.
    auto add = [&](std::string glob) {
      if (is_valid_watch_glob(glob)) globs.push_back(std::move(glob));
    };
    for_each_line(*text, [&](std::string_view line) {
      line = utils::trim_unicode_whitespace(line);
      if (line.empty() || line.front() == '#') return;
      if (line.front() == '+') {
        // Enters the base directories' once-flag while this one is still running. The base
        // directory loader must never call back into watched(), or the thread would wait on
        // itself.
        for (auto& g : resolve_basedirs(line.substr(1))) add(std::move(g));
      } else {
        add(std::string(line));
      }
    });
    if (!globs.empty()) TW_DEBUG("Loaded {} watched patterns from watched.txt", globs.size());
  });
  return watched_.value;
}

const std::vector<std::string>& CorvaneFilter::basedirs() const {
  std::call_once(basedirs_.once, [this] {
    auto text = read_text(root_ / kBasedirsFile);
    if (!text) {
      TW_TRACE("Could not read basedirs-list.txt: {}", text.error());
      return;
    }
    for_each_line(*text, [&](std::string_view line) {
      line = utils::trim_unicode_whitespace(line);
      if (!line.empty()) basedirs_.value.emplace_back(line);
    });
    if (!basedirs_.value.empty()) {
      TW_DEBUG("Loaded {} base directories from basedirs-list.txt", basedirs_.value.size());
    }
  });
  return basedirs_.value;
}

std::vector<std::string> CorvaneFilter::resolve_basedirs(std::string_view pattern) const {
  const auto& dirs = basedirs();
  // Without base directories the pattern is returned as written, with no slash added.
  if (dirs.empty()) return {std::string(pattern)};
  std::string normalised;
  std::string_view rest = pattern;
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  if (!rest.empty() && rest.front() == '/') {
    normalised = std::string(rest);
  } else {
    normalised = "/" + std::string(rest);
  }
  std::vector<std::string> out;
  out.reserve(dirs.size());
  for (const auto& dir : dirs) out.push_back(dir + normalised);
  return out;
}

namespace corvane {

// Reads the file afresh on each call and keeps duplicates and nested paths, unlike the tree, which
// folds them together.
std::vector<std::string> load_admin_ignore_paths_from(const fs::path& file) {
  auto bytes = read_bytes(file);
  if (!bytes) {
    TW_TRACE("Could not read {} for dir prune: {}", utils::debug_quote(file.string()), bytes.error());
    return {};
  }
  std::vector<std::string> out;
  for_each_line(*bytes, [&](std::string_view line) {
    line = utils::trim_unicode_whitespace(line);
    if (line.empty()) return;
    auto decoded = utils::base64_decode_strict(line);
    if (decoded && utils::is_valid_utf8(*decoded)) out.push_back(std::move(*decoded));
  });
  return out;
}

}  // namespace corvane
}  // namespace tarnwick::filters
