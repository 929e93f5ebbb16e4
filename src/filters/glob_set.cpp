/*
 * Turns shell globs into RE2 expressions over raw bytes and matches whole paths against a compiled
 * set of them. glob_to_regex walks the glob once, handing each "[" to translate_class, which moves
 * the shared index past the closing "]". Literal bytes leave as letters, digits or hex escapes, so
 * glob text is not read as regex syntax. GlobSet::build adds each translated glob, compiles the
 * set once, then publishes it as immutable; matches only reads it. glob_escape prepares literal
 * text to be embedded in a glob before this translation.
 */
#include "filters/glob_set.hpp"

#include <re2/re2.h>
#include <re2/set.h>

#include <fmt/format.h>

namespace tarnwick::filters {

namespace {

// Any run of bytes, "/" included.
constexpr std::string_view kAnyRun = "[\\x00-\\xff]*";
// One character: a whole multi-byte UTF-8 sequence, or any single byte (which
// covers ASCII and bytes that are not valid UTF-8).
constexpr std::string_view kOneMultibyte =
    "[\\xc2-\\xdf][\\x80-\\xbf]|[\\xe0-\\xef][\\x80-\\xbf]{2}|[\\xf0-\\xf4][\\x80-\\xbf]{3}";

// Hex escapes keep regex metacharacters literal both inside and outside a class: "." becomes \x2e,
// while "a" stays as it is.
void append_byte(std::string& out, unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
    out.push_back(static_cast<char>(c));
  } else {
    out += fmt::format("\\x{:02x}", c);
  }
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when none is.
size_t utf8_sequence_length(std::string_view s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  size_t n = 0;
  if (c < 0x80) return 1;
  if (c >= 0xc2 && c <= 0xdf) n = 2;
  else if (c >= 0xe0 && c <= 0xef) n = 3;
  else if (c >= 0xf0 && c <= 0xf4) n = 4;
  else return 0;
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const auto cc = static_cast<unsigned char>(s[i + k]);
    if (cc < 0x80 || cc > 0xbf) return 0;
  }
  return n;
}

// Translates the class starting at glob[i] == '['; advances i past its ']'.
utils::Result<std::string> translate_class(std::string_view glob, size_t& i) {
  size_t j = i + 1;
  bool negated = false;
  if (j < glob.size() && (glob[j] == '!' || glob[j] == '^')) {
    negated = true;
    ++j;
  }
  std::string ascii;                    // members as an RE2 class body
  std::vector<std::string> multibyte;  // non-ASCII members, as literal sequences
  bool first = true;
  while (true) {
    if (j >= glob.size()) return utils::fail("unclosed character class");
    // "first" makes a leading "]" a member, so "[]a]" holds "]" and "a", and "[]" alone runs off
    // the end and fails. A closed class therefore has at least one member.
    if (glob[j] == ']' && !first) break;
    first = false;
    const size_t len = utf8_sequence_length(glob, j);
    if (len == 0) return utils::fail("invalid UTF-8 in character class");
    if (len > 1) {
      // Latin-1 matching works on single bytes and cannot express a range between multi-byte
      // characters. A "-" directly before the closing "]" is still a plain member.
      if (j + len < glob.size() && glob[j + len] == '-' && j + len + 1 < glob.size() &&
          glob[j + len + 1] != ']') {
        return utils::fail("non-ASCII range in character class");
      }
      std::string seq;
      for (size_t k = 0; k < len; ++k) append_byte(seq, static_cast<unsigned char>(glob[j + k]));
      multibyte.push_back(std::move(seq));
      j += len;
      continue;
    }
    const auto lo = static_cast<unsigned char>(glob[j]);
    // A range needs an end other than "]": "[a-c]" gives \x61-\x63, but "[a-]" yields "a" and "-"
    // as separate members.
    if (j + 2 < glob.size() && glob[j + 1] == '-' && glob[j + 2] != ']') {
      const auto hi = static_cast<unsigned char>(glob[j + 2]);
      if (hi >= 0x80) return utils::fail("non-ASCII range in character class");
      if (hi < lo) return utils::fail("reversed range in character class");
      ascii += fmt::format("\\x{:02x}-\\x{:02x}", lo, hi);
      j += 3;
      continue;
    }
    ascii += fmt::format("\\x{:02x}", lo);
    ++j;
  }
  i = j + 1;
  if (negated) {
    // A byte class cannot exclude a multi-byte sequence as a unit, so the glob is refused.
    if (!multibyte.empty()) return utils::fail("non-ASCII member in negated class");
    // One ASCII byte outside the class, or one character that is not ASCII.
    return fmt::format("(?:[^{}\\x80-\\xff]|{}|[\\x80-\\xff])", ascii, kOneMultibyte);
  }
  std::string out = "(?:";
  bool any = false;
  if (!ascii.empty()) {
    out += "[" + ascii + "]";
    any = true;
  }
  // Multi-byte members become alternatives because a class would accept their bytes separately:
  // "[aé]" becomes (?:[\x61]|\xc3\xa9).
  for (const auto& seq : multibyte) {
    if (any) out += "|";
    out += seq;
    any = true;
  }
  out += ")";
  return out;
}

}  // namespace

// depth counts the open brace groups and decides whether "," and "}" are syntax or text: "{a,b}.c"
// becomes (?:a|b)\x2ec, while "a,b" becomes a\x2cb.
utils::Result<std::string> glob_to_regex(std::string_view glob) {
  if (glob.size() > kMaxGlobLength) return utils::fail("glob too long");
  std::string out;
  out.reserve(glob.size() * 2);
  size_t depth = 0;
  size_t i = 0;
  while (i < glob.size()) {
    const char c = glob[i];
    // A component starts at the beginning, after "/" and at the start of a
    // brace alternative.
    const bool component_start =
        i == 0 || glob[i - 1] == '/' || (depth > 0 && (glob[i - 1] == '{' || glob[i - 1] == ','));
    switch (c) {
      case '*': {
        size_t n = 0;
        while (i + n < glob.size() && glob[i + n] == '*') ++n;
        if (n >= 2 && component_start && i + n < glob.size() && glob[i + n] == '/') {
          // "**/" spans zero or more whole components.
          out += "(?:";
          out += kAnyRun;
          out += "/)?";
          i += n + 1;
        } else {
          out += kAnyRun;
          i += n;
        }
        break;
      }
      case '?':
        out += "(?:";
        out += kOneMultibyte;
        out += "|[\\x00-\\xff])";
        ++i;
        break;
      case '[':
        out += TW_TRY(translate_class(glob, i));
        break;
      case '{':
        if (++depth > kMaxBraceDepth) return utils::fail("braces nested too deeply");
        out += "(?:";
        ++i;
        break;
      case '}':
        if (depth > 0) {
          --depth;
          out += ")";
        } else {
          append_byte(out, '}');
        }
        ++i;
        break;
      case ',':
        if (depth > 0) out += "|";
        else append_byte(out, ',');
        ++i;
        break;
      case '\\':
        if (i + 1 >= glob.size()) return utils::fail("dangling backslash");
        // For a quoted multi-byte character only its first byte is taken here; the rest pass
        // through the default case and stay literal too.
        append_byte(out, static_cast<unsigned char>(glob[i + 1]));
        i += 2;
        break;
      default:
        append_byte(out, static_cast<unsigned char>(c));
        ++i;
    }
  }
  if (depth != 0) return utils::fail("unclosed brace");
  return out;
}

std::string glob_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      // "a*b" becomes "a[*]b". The form also works for "]", since translate_class takes a leading
      // "]" as a member.
      case '*': case '?': case '[': case ']': case '{': case '}': case '\\': case ',':
        // Inside a class every one of these is an ordinary member.
        out += '[';
        out += c;
        out += ']';
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The set is anchored at both ends here because glob_to_regex emits no anchors; without this a
// glob could match just part of a path.
struct GlobSet::Compiled {
  explicit Compiled(const RE2::Options& options) : set(options, RE2::ANCHOR_BOTH) {}
  RE2::Set set;
};

GlobSet GlobSet::build(const std::vector<std::string>& globs) {
  RE2::Options options;
  // Latin-1 makes one byte one character, which the \x80-\xff ranges rely on and which lets paths
  // that are not valid UTF-8 match.
  options.set_encoding(RE2::Options::EncodingLatin1);
  options.set_log_errors(false);
  options.set_max_mem(kMaxGlobSetMemory);
  options.set_case_sensitive(true);
  auto compiled = std::make_shared<Compiled>(options);
  size_t added = 0;
  for (const auto& glob : globs) {
    auto regex = glob_to_regex(glob);
    if (!regex) continue;
    if (compiled->set.Add(*regex, nullptr) < 0) continue;
    ++added;
  }
  GlobSet result;
  // RE2 requires Compile after the last Add and before any Match. The count is stored only
  // together with the compiled set, so empty() and matches() agree after a failure.
  if (added == 0 || !compiled->set.Compile()) return result;
  result.compiled_ = std::move(compiled);
  result.count_ = added;
  return result;
}

bool GlobSet::matches(std::string_view path) const {
  if (!compiled_) return false;
  // The explicit length keeps NUL bytes in the subject, and the null vector asks only whether some
  // glob matched, not which.
  return compiled_->set.Match(re2::StringPiece(path.data(), path.size()), nullptr);
}

}  // namespace tarnwick::filters
