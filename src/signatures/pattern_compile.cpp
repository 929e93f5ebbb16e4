// Compiling signature patterns: the delimited form, the single-signature
// marker, the two list compilers and the member scan.
#include "signatures/pattern_compile.hpp"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>

#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick::signatures {

namespace {

constexpr std::string_view kLogTarget = "tarnwick::signatures::compiler";

// Compiled texts are logged cut to this many bytes.
constexpr std::size_t kLoggedPatternBytes = 60;

constexpr std::string_view kDelimiters = "!#%/~";
// Flags after the closing delimiter that keep the delimited reading.
constexpr std::string_view kAcceptedFlags = "ADJSUXimnsux";
// Flags that let the single-signature marker go before the closing delimiter
// (no 'n': such a text is compiled whole, so the marker goes at the end).
constexpr std::string_view kMarkerFlags = "ADJSUXimsux";

struct Options {
  bool caseless = true;
  bool multiline = true;
  bool dotall = true;
};

struct Reading {
  std::string_view text;  // what is compiled
  Options options;
};

bool only_chars_of(std::string_view text, std::string_view allowed) {
  return std::all_of(text.begin(), text.end(),
                     [&](char c) { return allowed.find(c) != std::string_view::npos; });
}

// Position of the closing delimiter when `pattern` opens with a delimiter
// that is not doubled and occurs again later; npos otherwise.
std::size_t closing_delimiter(std::string_view pattern) {
  if (pattern.empty() || kDelimiters.find(pattern[0]) == std::string_view::npos) {
    return std::string_view::npos;
  }
  if (pattern.size() > 1 && pattern[1] == pattern[0]) return std::string_view::npos;
  const std::size_t last = pattern.rfind(pattern[0]);
  return last == 0 ? std::string_view::npos : last;
}

Reading read_delimited(std::string_view pattern) {
  const std::size_t last = closing_delimiter(pattern);
  if (last == std::string_view::npos) return {pattern, {}};
  const std::string_view flags = pattern.substr(last + 1);
  if (!only_chars_of(flags, kAcceptedFlags)) return {pattern, {}};
  Reading r{pattern.substr(1, last - 1), {}};
  if (!flags.empty()) {
    r.options.caseless = flags.find('i') != std::string_view::npos;
    r.options.multiline = flags.find('m') != std::string_view::npos;
    r.options.dotall = flags.find('s') != std::string_view::npos;
  }
  return r;
}

// The first bytes of `text`, never ending inside a UTF-8 sequence.
std::string_view log_prefix(std::string_view text) {
  if (text.size() <= kLoggedPatternBytes) return text;
  std::size_t cut = kLoggedPatternBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

bool is_hex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "X" followed by exactly 8 hex digits: a member marker's group name.
std::optional<std::uint64_t> marker_id(std::string_view name) {
  if (name.size() != 9 || name[0] != 'X') return std::nullopt;
  if (!std::all_of(name.begin() + 1, name.end(), is_hex)) return std::nullopt;
  return std::stoull(std::string(name.substr(1)), nullptr, 16);
}

// How the "(" at the start of `t` takes part in group numbering.
// A reference condition such as "(?(1)" or "(?(<n>)" holds a parenthesised
// name or number that is no group; an assertion condition "(?(?=" is left to
// the lookaround rule.
enum class Paren { Capturing, NonCapturing, Comment, ReferenceCondition };

Paren classify_paren(std::string_view t) {
  if (t.starts_with("(*")) return Paren::NonCapturing;  // (*VERB), (*pla:...)
  if (!t.starts_with("(?")) return Paren::Capturing;
  if (t.starts_with("(?#")) return Paren::Comment;
  if (t.starts_with("(?(") && t.size() > 3 && t[3] != '?' && t[3] != '*') {
    return Paren::ReferenceCondition;
  }
  if (t.starts_with("(?<=") || t.starts_with("(?<!")) return Paren::NonCapturing;
  if (t.starts_with("(?<") || t.starts_with("(?'") || t.starts_with("(?P<")) {
    return Paren::Capturing;  // named groups
  }
  // Option settings, (?: (?= (?! (?> (?| (?( (?P= (?P> (?& (?R (?1 (?+1 (?-1 (?C
  return Paren::NonCapturing;
}

std::optional<std::uint64_t> marker_at(std::string_view t) {
  if (!t.starts_with("(?<X")) return std::nullopt;
  const std::size_t close = t.find('>', 4);
  if (close != 12) return std::nullopt;
  return marker_id(t.substr(3, 9));
}

// Skips a character class starting at `i` ("["); returns the index after it.
// A "]" right after "[" or "[^" is a literal member of the class.
std::size_t skip_class(std::string_view body, std::size_t i) {
  std::size_t j = i + 1;
  if (j < body.size() && body[j] == '^') ++j;
  if (j < body.size() && body[j] == ']') ++j;
  while (j < body.size()) {
    if (body[j] == '\\' && j + 1 < body.size()) {
      j += 2;
    } else if (body[j] == '[' && j + 1 < body.size() && body[j + 1] == ':') {
      const std::size_t end = body.find(":]", j + 2);  // POSIX class [:name:]
      j = end == std::string_view::npos ? j + 1 : end + 2;
    } else if (body[j] == ']') {
      return j + 1;
    } else {
      ++j;
    }
  }
  return j;
}

// Skips an escape at `i` ("\"); \Q...\E quotes everything up to \E.
std::size_t skip_escape(std::string_view body, std::size_t i) {
  if (i + 1 >= body.size()) return i + 1;
  if (body[i + 1] != 'Q') return i + 2;
  const std::size_t end = body.find("\\E", i + 2);
  return end == std::string_view::npos ? body.size() : end + 2;
}

// Bytes that stand for themselves outside a class, whatever the options the
// compilers set (no extended mode: a space is a space, '#' no comment).
bool plain_literal_byte(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("_<>'\"=:;,@!%&/~-# `").find(c) != std::string_view::npos;
}

bool is_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The end of the group opening at `i` ("("), or npos when it does not close.
std::size_t group_end(std::string_view t, std::size_t i) {
  int depth = 0;
  for (std::size_t j = i; j < t.size();) {
    if (t[j] == '\\') {
      j = skip_escape(t, j);
    } else if (t[j] == '[') {
      j = skip_class(t, j);
    } else {
      if (t[j] == '(') ++depth;
      if (t[j] == ')' && --depth == 0) return j;
      ++j;
    }
  }
  return std::string_view::npos;
}

// The branches of `t` at its top level.
std::vector<std::string_view> top_level_branches(std::string_view t) {
  std::vector<std::string_view> out;
  std::size_t from = 0;
  for (std::size_t j = 0; j < t.size();) {
    if (t[j] == '\\') {
      j = skip_escape(t, j);
    } else if (t[j] == '[') {
      j = skip_class(t, j);
    } else if (t[j] == '(') {
      const std::size_t end = group_end(t, j);
      if (end == std::string_view::npos) return {};
      j = end + 1;
    } else if (t[j] == '|') {
      out.push_back(t.substr(from, j - from));
      from = ++j;
    } else {
      ++j;
    }
  }
  out.push_back(t.substr(from));
  return out;
}

// Whether the byte at `i` makes what stands before it optional or counted.
bool quantifier_at(std::string_view t, std::size_t i) {
  return i < t.size() && (t[i] == '?' || t[i] == '*' || t[i] == '+' || t[i] == '{');
}

// Adds the leading texts of `t` to `out`; false when some branch has none.
bool collect_leading(std::string_view t, std::vector<std::string>& out, int depth) {
  if (depth > 4) return false;
  const std::vector<std::string_view> branches = top_level_branches(t);
  if (branches.empty()) return false;
  for (std::string_view b : branches) {
    std::size_t i = 0;
    while (b.substr(i).starts_with("\\b")) i += 2;
    if (i < b.size() && b[i] == '(') {
      // A group the match must pass through first: plain "(" or "(?:"
      // (never a verb or option setting such as "(*UTF)" or "(?i)").
      if (b.substr(i).starts_with("(*")) return false;
      const bool capturing = !b.substr(i).starts_with("(?");
      if (!capturing && !b.substr(i).starts_with("(?:")) return false;
      const std::size_t end = group_end(b, i);
      if (end == std::string_view::npos) return false;
      if (quantifier_at(b, end + 1) && b[end + 1] != '+') return false;
      const std::size_t open = i + (capturing ? 1 : 3);
      if (!collect_leading(b.substr(open, end - open), out, depth + 1)) return false;
      continue;
    }
    std::string run;
    std::size_t last_start = i;  // where the run's last byte was read
    while (i < b.size()) {
      last_start = i;
      if (b[i] == '\\' && i + 1 < b.size() && !is_alnum(b[i + 1]) &&
          static_cast<unsigned char>(b[i + 1]) < 0x80) {
        run.push_back(b[i + 1]);
        i += 2;
      } else if (plain_literal_byte(b[i])) {
        run.push_back(b[i]);
        ++i;
      } else {
        break;
      }
    }
    // A quantifier binds to the run's last byte alone.
    if (!run.empty() && quantifier_at(b, i)) {
      run.pop_back();
      i = last_start;
    }
    if (run.size() < kMinLeadingBytes) return false;
    out.push_back(std::move(run));
  }
  return true;
}

}  // namespace

LeadingTexts leading_texts(std::string_view body, bool caseless) {
  LeadingTexts out;
  out.caseless = caseless;
  if (!collect_leading(body, out.texts, 0)) return {};
  // Texts as the compiled code compares them.
  const auto key = [&](const std::string& t) { return caseless ? utils::ascii_lower(t) : t; };
  // Shortest first, so that a text another begins with is kept alone.
  std::stable_sort(out.texts.begin(), out.texts.end(),
                   [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  std::vector<std::string> kept;
  std::vector<std::string> kept_keys;
  for (std::string& t : out.texts) {
    std::string k = key(t);
    const bool covered = std::any_of(kept_keys.begin(), kept_keys.end(),
                                     [&](const std::string& shorter) { return k.starts_with(shorter); });
    if (covered) continue;
    kept.push_back(std::move(t));
    kept_keys.push_back(std::move(k));
  }
  if (kept.size() > kMaxLeadingTexts) return {};
  out.texts = std::move(kept);
  return out;
}

std::uint64_t pattern_crc32(std::string_view pattern) {
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32_z(crc, reinterpret_cast<const Bytef*>(pattern.data()), pattern.size());
  return static_cast<std::uint64_t>(crc);
}

std::string member_marker(std::uint64_t member_id) {
  return fmt::format("(?<X{:08x}>)", member_id);
}

utils::Result<pcre2_utils::SharedPcre2Code> compile_quellor_pattern_impl(std::string_view pattern,
                                                                         bool jit) {
  if (pattern.empty()) return utils::fail("Empty pattern");
  const Reading r = read_delimited(pattern);
  auto code = pcre2_utils::Pcre2Code::create_shared(r.text, r.options.caseless,
                                                    r.options.multiline, r.options.dotall, jit);
  if (!code) {
    return utils::fail(fmt::format("Failed to compile pattern: {}", code.error().message()));
  }
  TW_TRACE("Compiled pattern with JIT={}: {}", (*code)->jit(), utils::utf8_lossy(log_prefix(r.text)));
  return std::move(*code);
}

utils::Result<CompiledSignature> compile_signature_with_id(std::string_view pattern,
                                                           std::uint64_t id,
                                                           std::optional<std::string> name,
                                                           detection::DetectionCategory category) {
  const std::string marker = fmt::format("(?<X{}>)", id);
  std::string marked(pattern);
  const std::size_t last = pattern.size() > 1 ? closing_delimiter(pattern) : std::string_view::npos;
  if (last != std::string_view::npos && only_chars_of(pattern.substr(last + 1), kMarkerFlags)) {
    marked.insert(last, marker);
  } else {
    marked.append(marker);
  }
  auto code = TW_TRY(compile_quellor_pattern_impl(marked, true));
  CompiledSignature sig;
  sig.name = name ? std::move(*name) : std::string("unknown");
  sig.pattern = std::string(pattern);
  sig.regex = std::move(code);
  // Read as the compiler read it.
  const Reading compiled = read_delimited(marked);
  LeadingTexts leading = leading_texts(compiled.text, compiled.options.caseless);
  sig.leading = std::move(leading.texts);
  sig.leading_caseless = leading.caseless;
  sig.id = id;
  sig.category = category;
  return sig;
}

std::vector<CompiledSignature> compile_patterns_with_ids(const std::vector<std::string>& patterns,
                                                         detection::DetectionCategory category) {
  std::vector<CompiledSignature> out;
  out.reserve(patterns.size());
  for (const std::string& pattern : patterns) {
    const std::uint64_t id = pattern_crc32(pattern);
    auto sig = compile_signature_with_id(pattern, id, std::nullopt, category);
    if (!sig) {
      TW_DEBUG("Failed to compile pattern (id {:08x}): {}", id, sig.error().message());
      continue;
    }
    out.push_back(std::move(*sig));
  }
  return out;
}

std::vector<CompiledSignature> compile_cached_patterns(const std::vector<std::string>& patterns,
                                                       const SignatureNameLookup& name_of,
                                                       detection::DetectionCategory category) {
  std::vector<CompiledSignature> out;
  out.reserve(patterns.size());
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    const std::string& text = patterns[i];
    if (text.size() < 3 || text[0] != '~' || text.find('~', 1) == std::string::npos) continue;
    const std::size_t last = text.rfind('~');
    const std::string_view body = std::string_view(text).substr(1, last - 1);
    const std::string_view flags = std::string_view(text).substr(last + 1);
    auto code = pcre2_utils::Pcre2Code::create_shared(
        body, flags.find('i') != std::string_view::npos, flags.find('m') != std::string_view::npos,
        flags.find('s') != std::string_view::npos, true);
    if (!code) {
      TW_TRACE("Failed to compile cached pattern {}: {}", i, code.error().message());
      continue;
    }
    CompiledSignature sig;
    sig.members = member_groups(**code);
    sig.id = sig.members.empty() ? i : sig.members.front().member_id;
    auto name = name_of ? name_of(sig.id) : std::nullopt;
    sig.name = name ? std::move(*name) : fmt::format("cached_{}", i);
    sig.pattern = text;
    sig.regex = std::move(*code);
    LeadingTexts leading = leading_texts(body, flags.find('i') != std::string_view::npos);
    sig.leading = std::move(leading.texts);
    sig.leading_caseless = leading.caseless;
    sig.category = category;
    out.push_back(std::move(sig));
  }
  return out;
}

std::vector<CompiledSignature> compile_cached_patterns(const std::vector<std::string>& patterns,
                                                       const SignatureNameTable& names,
                                                       detection::DetectionCategory category) {
  return compile_cached_patterns(
      patterns,
      [&names](std::uint64_t id) -> std::optional<std::string> {
        auto it = names.find(id);
        if (it == names.end()) return std::nullopt;
        return it->second;
      },
      category);
}

std::vector<SignatureMember> extract_all_sig_ids(std::string_view body) {
  std::vector<SignatureMember> out;
  std::size_t next_group = 1;
  std::size_t i = 0;
  while (i < body.size()) {
    const char c = body[i];
    if (c == '\\') {
      i = skip_escape(body, i);
    } else if (c == '[') {
      i = skip_class(body, i);
    } else if (c == '(' && i + 1 < body.size()) {
      const std::string_view t = body.substr(i);
      switch (classify_paren(t)) {
        case Paren::Capturing:
          if (auto id = marker_at(t)) out.push_back({next_group, *id});
          ++next_group;
          ++i;
          break;
        case Paren::NonCapturing:
          ++i;
          break;
        case Paren::Comment: {
          const std::size_t end = body.find(')', i);
          i = end == std::string_view::npos ? body.size() : end + 1;
          break;
        }
        case Paren::ReferenceCondition: {
          const std::size_t end = body.find(')', i + 3);
          i = end == std::string_view::npos ? body.size() : end + 1;
          break;
        }
      }
    } else {
      ++i;
    }
  }
  return out;
}

std::vector<SignatureMember> member_groups(const pcre2_utils::Pcre2Code& code) {
  uint32_t count = 0;
  uint32_t entry_size = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(code.code(), PCRE2_INFO_NAMECOUNT, &count);
  pcre2_pattern_info(code.code(), PCRE2_INFO_NAMEENTRYSIZE, &entry_size);
  pcre2_pattern_info(code.code(), PCRE2_INFO_NAMETABLE, &table);
  std::vector<SignatureMember> out;
  if (count == 0 || table == nullptr) return out;
  for (uint32_t e = 0; e < count; ++e) {
    // Each entry: the group number in two bytes (big-endian), then the name,
    // NUL-terminated and padded to the entry size.
    const unsigned char* entry = table + static_cast<std::size_t>(e) * entry_size;
    const std::size_t group = (static_cast<std::size_t>(entry[0]) << 8) | entry[1];
    const char* name = reinterpret_cast<const char*>(entry + 2);
    const std::string_view name_view(name, strnlen(name, entry_size - 2));
    if (auto id = marker_id(name_view)) out.push_back({group, *id});
  }
  // The table is sorted by name; members are wanted in group (marker) order.
  std::stable_sort(out.begin(), out.end(),
                   [](const SignatureMember& a, const SignatureMember& b) { return a.group < b.group; });
  return out;
}

}  // namespace tarnwick::signatures
