/*
 * Turns the text of a glob pattern into a Pattern and walks the file system for the directories it
 * names. `compile` checks the whole text with `tokenize`, splits it at "/" and sorts the parts
 * into literal, wildcard and recursive components. `expand_directories` hands the result to a
 * Walker, which pops one WalkState at a time while `step` pushes its successors. Wildcards list a
 * directory and test the names with `matches`; literals are joined and checked without a listing.
 * A directory that cannot be listed goes to the error sink and the walk goes on.
 */
#include "scanner/config/glob_expand.hpp"

#include <fmt/format.h>

#include <system_error>

#include "scanner/config/config.hpp"
#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/log.hpp"
#include "utils/sys/fs.hpp"

namespace tarnwick::scanner::config::glob {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner::config";

// Code points of a text; invalid UTF-8 counts as U+FFFD per maximal subpart.
std::u32string decode(std::string_view bytes) {
  const std::string text = utils::utf8_lossy(bytes);
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte alone gives the length because `utf8_lossy` has already replaced malformed
    // sequences. Example: C3 A9 has length 2, starts as 0x03 and becomes (0x03 << 6) | 0x29 =
    // 0xE9.
    const size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < len && i + k < text.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

// `pos` is a zero-based index in code points, not bytes: in "é[" the bracket is at position 1,
// although its byte offset is 2.
std::unexpected<utils::Error> syntax_error(size_t pos, std::string_view reason) {
  return utils::fail(fmt::format("Pattern syntax error near position {}: {}", pos, reason));
}

// Members of a class body: single characters and "a-z" ranges.
Token make_class(std::u32string_view body, bool negated) {
  Token t;
  t.kind = Token::Kind::Class;
  t.negated = negated;
  for (size_t k = 0; k < body.size();) {
    // A "-" makes a range only with a member on both sides; elsewhere it stands for itself. "a-c-"
    // gives the range a to c and then a single "-".
    if (k + 2 < body.size() && body[k + 1] == U'-') {
      t.ranges.emplace_back(body[k], body[k + 2]);
      k += 3;
    } else {
      t.ranges.emplace_back(body[k], body[k]);
      k += 1;
    }
  }
  return t;
}

// Tokenises a pattern (separators included as Char tokens) and checks its
// syntax; a "**" is kept as one Star token, its component handled apart.
utils::Result<std::vector<Token>> tokenize(const std::u32string& chars) {
  std::vector<Token> tokens;
  const size_t n = chars.size();
  size_t i = 0;
  while (i < n) {
    const char32_t c = chars[i];
    if (c == U'?') {
      tokens.push_back({Token::Kind::AnyChar});
      ++i;
    } else if (c == U'*') {
      const size_t start = i;
      while (i < n && chars[i] == U'*') ++i;
      const size_t count = i - start;
      if (count > 2) return syntax_error(start, "wildcards are either regular `*` or recursive `**`");
      if (count == 2) {
        const bool whole = (start == 0 || chars[start - 1] == U'/') && (i == n || chars[i] == U'/');
        if (!whole) {
          return syntax_error(start, "recursive wildcards must form a single path component");
        }
      }
      tokens.push_back({Token::Kind::Star});
    } else if (c == U'[') {
      const bool negated = i + 1 < n && chars[i + 1] == U'!';
      // The first member may be "]", so the search for the closing bracket
      // starts one character after the class opening.
      const size_t body_start = i + (negated ? 2 : 1);
      // Searching from `body_start + 1` means a class has at least one member: "[]a]" yields the
      // body "]a", while "[]" finds no closing bracket and is an error.
      const size_t close = chars.find(U']', body_start + 1);
      if (body_start >= n || close == std::u32string::npos) {
        return syntax_error(i, "invalid range pattern");
      }
      tokens.push_back(make_class(std::u32string_view(chars).substr(body_start, close - body_start),
                                  negated));
      i = close + 1;
    } else {
      tokens.push_back({Token::Kind::Char, c});
      ++i;
    }
  }
  return tokens;
}

bool has_wildcard(std::string_view s) { return s.find_first_of("*?[") != std::string_view::npos; }

bool single_matches(const Token& t, char32_t c) {
  switch (t.kind) {
    case Token::Kind::Char: return t.ch == c;
    case Token::Kind::AnyChar: return true;
    case Token::Kind::Class: {
      bool in = false;
      // Bounds are inclusive and compared by code point, so a reversed range such as "z-a"
      // contains nothing.
      for (const auto& [lo, hi] : t.ranges) in = in || (c >= lo && c <= hi);
      return in != t.negated;
    }
    // `matches` handles Star before it calls this function, since a star may take any number of
    // characters.
    case Token::Kind::Star: return false;
  }
  return false;
}

utils::Result<Component> compile_component(std::string_view text) {
  Component comp;
  // Tested before `has_wildcard`, which would also accept "**" and make it an ordinary wildcard.
  if (text == "**") {
    comp.kind = Component::Kind::Recursive;
  } else if (!has_wildcard(text)) {
    // Kept as raw bytes without decoding, so a name that is not valid UTF-8 is still looked up
    // exactly.
    comp.literal = std::string(text);
  } else {
    comp.kind = Component::Kind::Wildcard;
    comp.tokens = TW_TRY(tokenize(decode(text)));
  }
  return comp;
}

// One pending position of the walk. `depth` is carried through literal and wildcard components and
// is not reset, so two "**" in a pattern share one `kMaxGlobDepth` budget.
struct WalkState {
  std::filesystem::path dir;
  size_t index;  // next component to match
  size_t depth;  // levels descended by "**"
};

std::filesystem::path join(const std::filesystem::path& dir, const std::filesystem::path& name) {
  return dir.empty() ? name : dir / name;
}

// An empty path stands for the current directory during the walk but is not a result: a relative
// "**" yields subdirectories, not the starting point itself.
bool is_dir(const std::filesystem::path& p) {
  return !p.empty() && utils::sys::is_directory(utils::sys::default_env(), p.string());
}

// The names in `dir` (the current directory for an empty path).
std::vector<std::filesystem::path> list_names(const std::filesystem::path& dir,
                                              const EntryErrorSink& on_error) {
  std::vector<std::filesystem::path> names;
  int err = 0;
  auto entries =
      utils::sys::list_directory(utils::sys::default_env(), dir.empty() ? "." : dir.string(), err);
  if (!entries) {
    // The sink gets the path as the walk holds it, so a failure in the current directory is
    // reported with an empty path, not ".". The empty list then ends only this branch.
    on_error(dir, utils::os_error_text(err));
    return names;
  }
  for (auto& e : *entries) names.emplace_back(std::move(e.name));
  return names;
}

// Depth-first walk over an explicit stack. It keeps references to the pattern and the sink, so
// both must outlive it, and `run` moves the results out, so a Walker serves one call.
class Walker {
 public:
  Walker(const Pattern& pattern, const EntryErrorSink& on_error)
      : pattern_(pattern), on_error_(on_error) {}

  std::vector<std::filesystem::path> run() {
    push({pattern_.absolute ? std::filesystem::path("/") : std::filesystem::path(), 0, 0});
    while (!stack_.empty() && !stopped_) {
      WalkState s = std::move(stack_.back());
      stack_.pop_back();
      step(s);
    }
    return std::move(found_);
  }

 private:
  void push(WalkState s) {
    // Counts states pushed, not matches found, including the start state and the zero-level step
    // of "**".
    if (++visited_ > kMaxGlobMatches) {
      // The listing loops in `step` may keep pushing after the limit is hit; the flag holds the
      // warning to one.
      if (!stopped_) TW_WARN("Glob expansion stopped after {} entries", kMaxGlobMatches);
      stopped_ = true;
      return;
    }
    stack_.push_back(std::move(s));
  }

  void step(const WalkState& s) {
    if (s.index == pattern_.components.size()) {
      if (is_dir(s.dir)) found_.push_back(s.dir);
      return;
    }
    const Component& comp = pattern_.components[s.index];
    switch (comp.kind) {
      case Component::Kind::Literal: {
        std::filesystem::path next = join(s.dir, comp.literal);
        if (is_dir(next)) push({std::move(next), s.index + 1, s.depth});
        break;
      }
      case Component::Kind::Wildcard:
        for (const auto& name : list_names(s.dir, on_error_)) {
          if (!matches(comp.tokens, name.native())) continue;
          std::filesystem::path next = join(s.dir, name);
          if (is_dir(next)) push({std::move(next), s.index + 1, s.depth});
        }
        break;
      case Component::Kind::Recursive:
        // Zero levels: the rest of the pattern from here; one more level: each
        // subdirectory, still at this component.
        if (s.dir.empty() || is_dir(s.dir)) push({s.dir, s.index + 1, s.depth});
        // Checked after the zero-level push, so the rest of the pattern is still tried at the
        // deepest level.
        if (s.depth >= kMaxGlobDepth) break;
        for (const auto& name : list_names(s.dir, on_error_)) {
          std::filesystem::path next = join(s.dir, name);
          if (is_dir(next)) push({std::move(next), s.index, s.depth + 1});
        }
        break;
    }
  }

  const Pattern& pattern_;
  const EntryErrorSink& on_error_;
  std::vector<WalkState> stack_;
  std::vector<std::filesystem::path> found_;
  size_t visited_ = 0;
  bool stopped_ = false;
};

}  // namespace

utils::Result<Pattern> compile(std::string_view text) {
  if (text.size() > kMaxGlobPatternBytes) {
    return utils::fail(fmt::format("pattern longer than {} bytes", kMaxGlobPatternBytes));
  }
  // Whole-pattern syntax first, so positions refer to the text as given.
  TW_TRY(tokenize(decode(text)));
  Pattern pattern;
  pattern.absolute = text.starts_with('/');
  size_t start = 0;
  // Empty parts are skipped, so "/a//b/" becomes an absolute pattern with components "a" and "b".
  // The bound is inclusive because `start` may equal the size after a trailing "/"; the next step
  // then goes past it and ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('/', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(start, end - start);
    if (!part.empty()) pattern.components.push_back(TW_TRY(compile_component(part)));
    start = end + 1;
  }
  return pattern;
}

bool matches(const std::vector<Token>& tokens, std::string_view name) {
  const std::u32string s = decode(name);
  size_t t = 0, i = 0;
  size_t star = std::string::npos, star_i = 0;
  // Iterative matching with one backtrack point: the last "*" seen absorbs
  // one more character whenever the tokens after it fail.
  while (i < s.size()) {
    if (t < tokens.size() && tokens[t].kind == Token::Kind::Star) {
      star = t++;
      // The star first absorbs nothing; `star_i` marks where the name resumes after it.
      star_i = i;
    } else if (t < tokens.size() && single_matches(tokens[t], s[i])) {
      ++t;
      ++i;
    } else if (star != std::string::npos) {
      // Example: "*ab" on "aab" matches the first "a", fails on the second, restarts at index 1
      // with the star holding one character, and then succeeds.
      t = star + 1;
      i = ++star_i;
    } else {
      return false;
    }
  }
  while (t < tokens.size() && tokens[t].kind == Token::Kind::Star) ++t;
  // Tokens left over mean the name was too short, as with "a?" on "a".
  return t == tokens.size();
}

std::vector<std::filesystem::path> expand_directories(const Pattern& pattern,
                                                      const EntryErrorSink& on_error) {
  return Walker(pattern, on_error).run();
}

}  // namespace tarnwick::scanner::config::glob
