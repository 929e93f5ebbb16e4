// Compiling and matching one pattern.
//
// Every operation runs the same match step (JIT matcher when the code was
// JIT-compiled, else the interpreter; PCRE2_NO_UTF_CHECK; the context's
// limits) and then copies what it needs out of the offset vector before it
// returns or calls a replacer, so a replacer may reuse the same context.
// Loops over successive matches advance by one byte after an empty match and
// never try a match at the very end of the subject.
#include <fmt/format.h>

#include <cstring>

#include "pcre2_utils/pcre2_utils.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::pcre2_utils {

namespace {

// PCRE2 10.42 rejects a null subject even with length 0.
constexpr char kEmptySubject[1] = {0};

PCRE2_SPTR subject_ptr(std::string_view subject) {
  return reinterpret_cast<PCRE2_SPTR>(subject.data() != nullptr ? subject.data() : kEmptySubject);
}

// The match step: the number of offset pairs set, no match, or the error.
MatchResult<int> run_match(const pcre2_code* code, bool jit, std::string_view subject,
                           std::size_t start, pcre2_match_context* match_context,
                           pcre2_match_data* match_data) {
  if (match_data == nullptr) return std::unexpected(MatchError::other(-1));
  if (start > subject.size()) return std::unexpected(MatchError::other(PCRE2_ERROR_BADOFFSET));
  const int rc = jit ? pcre2_jit_match(code, subject_ptr(subject), subject.size(), start,
                                       PCRE2_NO_UTF_CHECK, match_data, match_context)
                     : pcre2_match(code, subject_ptr(subject), subject.size(), start,
                                   PCRE2_NO_UTF_CHECK, match_data, match_context);
  if (rc == PCRE2_ERROR_NOMATCH) return std::nullopt;
  if (rc < 0) return std::unexpected(MatchError::from_code(rc));
  return rc;
}

// A pair is usable when both ends are set, inside the subject, and ordered
// (\K can put the end before the start).
std::optional<ByteSpan> usable_pair(const PCRE2_SIZE* ovector, int i, std::size_t subject_len) {
  const PCRE2_SIZE start = ovector[2 * i];
  const PCRE2_SIZE end = ovector[2 * i + 1];
  if (start == PCRE2_UNSET || end == PCRE2_UNSET || end > subject_len || end < start) {
    return std::nullopt;
  }
  return ByteSpan{start, end};
}

// Fills `out` with one match's groups and offsets, reusing the storage an
// earlier match left in it (a replace loop then allocates nothing per
// match for short groups).
void fill_groups(GroupsWithOffsets& out, std::string_view subject, const PCRE2_SIZE* ovector,
                 int pairs) {
  const auto count = static_cast<std::size_t>(pairs);
  out.groups.resize(count);
  out.offsets.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    auto span = usable_pair(ovector, static_cast<int>(i), subject.size());
    out.offsets[i] = span;
    std::optional<std::string>& slot = out.groups[i];
    if (!span) {
      slot.reset();
      continue;
    }
    const std::string_view piece = subject.substr(span->start, span->end - span->start);
    if (!slot) slot.emplace();
    if (utils::is_valid_utf8(piece)) {
      slot->assign(piece);
    } else {
      *slot = utils::utf8_lossy(piece);
    }
  }
}

// Runs the match step and copies groups and offsets into `out`: whether it
// matched, or the error.
std::expected<bool, MatchError> match_groups_into(const Pcre2Code& code,
                                                  std::string_view subject, std::size_t start,
                                                  Pcre2MatchContext& ctx, GroupsWithOffsets& out) {
  pcre2_match_data* md = ctx.match_data_for(code);
  auto rc = run_match(code.code(), code.jit(), subject, start, ctx.match_context(), md);
  if (!rc) return std::unexpected(rc.error());
  if (!*rc) return false;
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(md);
  if (ovector == nullptr) return std::unexpected(MatchError::other(-2));
  if (static_cast<uint32_t>(**rc) > pcre2_get_ovector_count(md)) {
    return std::unexpected(MatchError::other(-3));
  }
  fill_groups(out, subject, ovector, **rc);
  return true;
}

MatchResult<GroupsWithOffsets> match_groups(const Pcre2Code& code, std::string_view subject,
                                            std::size_t start, Pcre2MatchContext& ctx) {
  GroupsWithOffsets out;
  auto matched = match_groups_into(code, subject, start, ctx, out);
  if (!matched) return std::unexpected(matched.error());
  if (!*matched) return std::nullopt;
  return std::optional<GroupsWithOffsets>(std::move(out));
}

// The subject with every match replaced, or none when the first match step
// found nothing (or failed): the caller keeps its text then, uncopied.
std::optional<std::string> replaced_all(const Pcre2Code& code, std::string_view subject,
                                        Pcre2MatchContext& ctx, const Replacer& replacer) {
  std::optional<std::string> out;
  GroupsWithOffsets found;
  std::size_t copy = 0;
  std::size_t search = 0;
  while (search < subject.size()) {
    auto matched = match_groups_into(code, subject, search, ctx, found);
    if (!matched || !*matched) break;
    if (found.offsets.empty() || !found.offsets[0]) break;
    const ByteSpan whole = *found.offsets[0];
    if (whole.start < copy) break;  // cannot go backwards over copied text
    if (!out) {
      out.emplace();
      out->reserve(subject.size());
    }
    out->append(subject.substr(copy, whole.start - copy));
    out->append(replacer(found.groups));
    copy = whole.end;
    search = whole.end + (whole.start == whole.end ? 1 : 0);
  }
  if (out) out->append(subject.substr(copy));
  return out;
}

}  // namespace

MatchError MatchError::from_code(int code) {
  switch (code) {
    case PCRE2_ERROR_MATCHLIMIT:
      return MatchError(Kind::MatchLimitExceeded, code);
    case PCRE2_ERROR_DEPTHLIMIT:
      return MatchError(Kind::DepthLimitExceeded, code);
    default:
      return MatchError(Kind::Other, code);
  }
}

std::string MatchError::to_string() const {
  switch (kind_) {
    case Kind::MatchLimitExceeded:
      return "PCRE2 match limit exceeded";
    case Kind::DepthLimitExceeded:
      return "PCRE2 depth limit exceeded";
    case Kind::Other:
      break;
  }
  return fmt::format("PCRE2 error: {}", code_);
}

std::string MatchError::debug_string() const {
  switch (kind_) {
    case Kind::MatchLimitExceeded:
      return "MatchLimitExceeded";
    case Kind::DepthLimitExceeded:
      return "DepthLimitExceeded";
    case Kind::Other:
      break;
  }
  return fmt::format("Other({})", code_);
}

namespace {

// Length of a leading "(*UTF)" or "(*UTF8)" (the older spelling, which
// PCRE2 itself no longer knows); none when the pattern opens otherwise.
std::optional<std::size_t> utf_request_length(std::string_view pattern) {
  for (std::string_view verb : {std::string_view("(*UTF)"), std::string_view("(*UTF8)")}) {
    if (pattern.starts_with(verb)) return verb.size();
  }
  return std::nullopt;
}

}  // namespace

utils::Result<Pcre2Code> Pcre2Code::create(std::string_view pattern, bool caseless, bool multiline,
                                           bool dotall, bool jit) {
  // Subjects are raw bytes matched without UTF checks. A pattern that asks
  // for UTF mode gets it together with PCRE2_MATCH_INVALID_UTF, under which
  // invalid UTF-8 in a subject simply never matches a character; every
  // other pattern is held to byte mode.
  uint32_t options = PCRE2_NEVER_UTF;
  if (const auto utf = utf_request_length(pattern)) {
    pattern.remove_prefix(*utf);
    options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
  }
  if (caseless) options |= PCRE2_CASELESS;
  if (multiline) options |= PCRE2_MULTILINE;
  if (dotall) options |= PCRE2_DOTALL;
  int error_code = 0;
  PCRE2_SIZE error_offset = 0;
  pcre2_code* code = pcre2_compile(subject_ptr(pattern), pattern.size(), options, &error_code,
                                   &error_offset, nullptr);
  if (code == nullptr) {
    PCRE2_UCHAR buffer[256] = {};
    pcre2_get_error_message(error_code, buffer, sizeof buffer);
    buffer[sizeof buffer - 1] = 0;
    const std::string_view message(reinterpret_cast<const char*>(buffer),
                                   std::strlen(reinterpret_cast<const char*>(buffer)));
    return utils::fail(fmt::format("PCRE2 compile error at offset {}: {}", error_offset,
                                   utils::utf8_lossy(message)));
  }
  const bool jit_ok = jit && pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) == 0;
  uint32_t capture_count = 0;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &capture_count);
  return Pcre2Code(code, jit_ok, capture_count);
}

utils::Result<SharedPcre2Code> Pcre2Code::create_shared(std::string_view pattern, bool caseless,
                                                        bool multiline, bool dotall, bool jit) {
  auto code = create(pattern, caseless, multiline, dotall, jit);
  if (!code) return std::unexpected(std::move(code).error());
  return std::make_shared<const Pcre2Code>(std::move(*code));
}

Pcre2Code::~Pcre2Code() {
  if (code_ != nullptr) pcre2_code_free(code_);
}

Pcre2Code::Pcre2Code(Pcre2Code&& other) noexcept
    : code_(std::exchange(other.code_, nullptr)),
      jit_(other.jit_),
      capture_count_(other.capture_count_) {}

Pcre2Code& Pcre2Code::operator=(Pcre2Code&& other) noexcept {
  if (this != &other) {
    if (code_ != nullptr) pcre2_code_free(code_);
    code_ = std::exchange(other.code_, nullptr);
    jit_ = other.jit_;
    capture_count_ = other.capture_count_;
  }
  return *this;
}

MatchResult<GroupList> Pcre2Code::captures(std::string_view subject, Pcre2MatchContext& ctx) const {
  auto m = match_groups(*this, subject, 0, ctx);
  if (!m) return std::unexpected(m.error());
  if (!*m) return std::nullopt;
  return std::move((*m)->groups);
}

MatchResult<GroupsWithOffsets> Pcre2Code::captures_with_offsets_at(std::string_view subject,
                                                                   std::size_t start,
                                                                   Pcre2MatchContext& ctx) const {
  return match_groups(*this, subject, start, ctx);
}

MatchResult<OffsetList> Pcre2Code::captures_offsets_at(const pcre2_code* code, bool jit,
                                                       std::string_view subject, std::size_t start,
                                                       pcre2_match_context* match_context,
                                                       pcre2_match_data* match_data) {
  auto rc = run_match(code, jit, subject, start, match_context, match_data);
  if (!rc) return std::unexpected(rc.error());
  if (!*rc) return std::nullopt;
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match_data);
  const int pairs = std::min<int>(**rc, static_cast<int>(pcre2_get_ovector_count(match_data)));
  OffsetList out;
  out.reserve(pairs);
  for (int i = 0; i < pairs; ++i) {
    const PCRE2_SIZE s = ovector[2 * i];
    const PCRE2_SIZE e = ovector[2 * i + 1];
    if (s == PCRE2_UNSET || e == PCRE2_UNSET) {
      out.emplace_back(std::nullopt);
    } else {
      out.emplace_back(ByteSpan{s, e});
    }
  }
  return out;
}

std::expected<bool, MatchError> Pcre2Code::is_match(std::string_view subject,
                                                    Pcre2MatchContext& ctx) const {
  auto rc = run_match(code_, jit_, subject, 0, ctx.match_context(), ctx.match_data_for(*this));
  if (!rc) return std::unexpected(rc.error());
  return rc->has_value();
}

std::vector<GroupList> Pcre2Code::captures_iter(std::string_view subject,
                                                Pcre2MatchContext& ctx) const {
  std::vector<GroupList> out;
  std::size_t offset = 0;
  while (offset < subject.size()) {
    auto m = match_groups(*this, subject, offset, ctx);
    if (!m || !*m) break;
    GroupsWithOffsets& found = **m;
    if (found.offsets.empty() || !found.offsets[0]) break;
    const ByteSpan whole = *found.offsets[0];
    out.push_back(std::move(found.groups));
    offset = whole.end + (whole.start == whole.end ? 1 : 0);
  }
  return out;
}

MatchResult<CapturedGroups> Pcre2Code::find_with_captured_groups(std::string_view subject,
                                                                 Pcre2MatchContext& ctx) const {
  return find_with_captured_groups(subject, ctx, 0);
}

MatchResult<CapturedGroups> Pcre2Code::find_with_captured_groups(std::string_view subject,
                                                                 Pcre2MatchContext& ctx,
                                                                 std::size_t start) const {
  pcre2_match_data* md = ctx.match_data_for(*this);
  auto rc = run_match(code_, jit_, subject, start, ctx.match_context(), md);
  if (!rc) return std::unexpected(rc.error());
  if (!*rc) return std::nullopt;
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(md);
  CapturedGroups out;
  out.span = ByteSpan{ovector[0], ovector[1]};
  // Pairs past the returned count are unset; a count of 0 (data too small)
  // cannot happen here since the data is sized for the pattern, but then
  // every pair the data holds is read.
  const uint32_t pairs = **rc > 0 ? static_cast<uint32_t>(**rc) : pcre2_get_ovector_count(md);
  const uint32_t last = std::min(capture_count_, pairs - 1);
  for (uint32_t i = 1; i <= last; ++i) {
    if (ovector[2 * i] != PCRE2_UNSET) out.groups.push_back(i);
  }
  return out;
}

std::string Pcre2Code::replace_all(std::string_view subject, Pcre2MatchContext& ctx,
                                   const Replacer& replacer) const {
  auto out = replaced_all(*this, subject, ctx, replacer);
  return out ? std::move(*out) : std::string(subject);
}

bool Pcre2Code::replace_all_in_place(std::string& text, Pcre2MatchContext& ctx,
                                     const Replacer& replacer) const {
  auto out = replaced_all(*this, text, ctx, replacer);
  if (!out) return false;
  text = std::move(*out);
  return true;
}

std::string Pcre2Code::replace_all_str_fast(std::string_view subject, Pcre2MatchContext& ctx,
                                            std::string_view replacement) const {
  pcre2_match_data* md = ctx.match_data_for(*this);
  if (md == nullptr) return std::string(subject);
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(md);
  std::string out;
  bool replaced = false;
  std::size_t copy = 0;
  std::size_t search = 0;
  while (search < subject.size()) {
    auto rc = run_match(code_, jit_, subject, search, ctx.match_context(), md);
    if (!rc || !*rc) break;
    auto whole = usable_pair(ovector, 0, subject.size());
    if (!whole || whole->start < copy) break;
    if (!replaced) out.reserve(subject.size());
    out.append(subject.substr(copy, whole->start - copy));
    out.append(replacement);
    replaced = true;
    copy = whole->end;
    search = whole->end + (whole->start == whole->end ? 1 : 0);
  }
  if (!replaced) return std::string(subject);
  out.append(subject.substr(copy));
  return out;
}

Pcre2VersionInfo pcre2_version_info() {
  Pcre2VersionInfo info;
  char version[64] = {};
  if (pcre2_config(PCRE2_CONFIG_VERSION, version) > 0) {
    version[sizeof version - 1] = 0;
    info.version = utils::utf8_lossy(std::string_view(version, std::strlen(version)));
  }
  uint32_t jit = 0;
  pcre2_config(PCRE2_CONFIG_JIT, &jit);
  info.jit_available = jit != 0;
  if (info.jit_available) {
    char target[128] = {};
    if (pcre2_config(PCRE2_CONFIG_JITTARGET, target) > 0) {
      target[sizeof target - 1] = 0;
      info.jit_target = utils::utf8_lossy(std::string_view(target, std::strlen(target)));
    }
  }
  return info;
}

}  // namespace tarnwick::pcre2_utils
