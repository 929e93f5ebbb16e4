/*
 * Compiles a stripped pattern on RE2, falls back to PCRE2 when RE2 rejects it, and hides the
 * difference behind one search call. A compiled pattern holds one of the two engines, and search
 * picks its path by whether the RE2 pointer is set. Both paths report byte offsets from the start
 * of the subject, so a caller can pass a match's end back as the next `pos`.
 */
#include "php_vm/builtins/regex/engine.hpp"

#include <re2/re2.h>

#include <algorithm>

#include "pcre2_utils/pcre2_utils.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

namespace pcre = pcre2_utils;

// The match state of this thread's PCRE2 searches, made on first use.
pcre::Pcre2MatchContext* pcre_context() {
  thread_local std::optional<pcre::Pcre2MatchContext> ctx;
  if (!ctx) {
    auto made = pcre::Pcre2MatchContext::try_new(pcre::kUtilityMatchLimit, pcre::kUtilityDepthLimit);
    // A failed creation leaves `ctx` empty, so the next call tries again; search reports the null
    // as giving up.
    if (!made) return nullptr;
    ctx.emplace(std::move(*made));
  }
  return &*ctx;
}

std::vector<std::pair<std::string, size_t>> pcre_names(const pcre2_code* code) {
  uint32_t count = 0;
  uint32_t entry_size = 0;
  PCRE2_SPTR table = nullptr;
  std::vector<std::pair<std::string, size_t>> names;
  if (pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count) != 0 || count == 0) return names;
  if (pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entry_size) != 0) return names;
  if (pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table) != 0 || table == nullptr) return names;
  for (uint32_t i = 0; i < count; ++i) {
    const PCRE2_SPTR entry = table + static_cast<size_t>(i) * entry_size;
    // Each entry starts with the group number, high byte first: bytes 1 and 2 give 258. The
    // zero-terminated name follows.
    const size_t number = (static_cast<size_t>(entry[0]) << 8) | entry[1];
    names.emplace_back(std::string(reinterpret_cast<const char*>(entry + 2)), number);
  }
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return names;
}

}  // namespace

// Defaulted here because the header only forward-declares RE2, and destroying the unique_ptr needs
// the complete type.
PhpPattern::PhpPattern(PhpPattern&&) noexcept = default;
PhpPattern& PhpPattern::operator=(PhpPattern&&) noexcept = default;
PhpPattern::~PhpPattern() = default;

std::optional<PhpPattern> PhpPattern::compile(const RegexLiteral& literal, bool dot_nl) {
  PhpPattern p;
  p.utf8_ = literal.utf8;
  RE2::Options options;
  options.set_encoding(literal.utf8 ? RE2::Options::EncodingUTF8 : RE2::Options::EncodingLatin1);
  options.set_case_sensitive(!literal.case_insensitive);
  options.set_dot_nl(dot_nl);
  // A rejection by RE2 is an ordinary outcome that leads to PCRE2, so it is not logged.
  options.set_log_errors(false);
  auto re = std::make_unique<RE2>(re2::StringPiece(literal.expression.data(), literal.expression.size()),
                                  options);
  if (re->ok()) {
    // RE2 does not count the whole match, so "(a)(b)" gives 2 + 1 = 3.
    p.groups_ = static_cast<size_t>(re->NumberOfCapturingGroups()) + 1;
    for (const auto& [name, number] : re->NamedCapturingGroups()) {
      p.names_.emplace_back(name, static_cast<size_t>(number));
    }
    std::sort(p.names_.begin(), p.names_.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    p.re2_ = std::move(re);
    return p;
  }
  auto code = pcre::Pcre2Code::create_shared(literal.expression, literal.case_insensitive,
                                             /*multiline=*/false, dot_nl, /*jit=*/true);
  if (!code) return std::nullopt;
  p.pcre_ = std::move(*code);
  p.groups_ = static_cast<size_t>(p.pcre_->capture_count()) + 1;
  p.names_ = pcre_names(p.pcre_->code());
  return p;
}

std::optional<bool> PhpPattern::search(std::string_view subject, size_t pos, GroupSpans& out) const {
  // Clears spans left from an earlier search, as callers reuse `out`.
  out.assign(groups_, std::nullopt);
  if (pos > subject.size()) return false;
  if (re2_) {
    std::vector<re2::StringPiece> found(groups_);
    // The whole subject goes in with a start offset, not a suffix, so \b at `pos` still sees the
    // byte before it.
    if (!re2_->Match(re2::StringPiece(subject.data(), subject.size()), pos, subject.size(),
                     RE2::UNANCHORED, found.data(), static_cast<int>(groups_))) {
      return false;
    }
    for (size_t g = 0; g < groups_; ++g) {
      // A null pointer marks a group that took no part: "(a)|b" on "b" leaves group 1 unset.
      if (found[g].data() == nullptr) continue;
      const auto start = static_cast<size_t>(found[g].data() - subject.data());
      out[g] = GroupSpan{start, start + found[g].size()};
    }
    return true;
  }
  pcre::Pcre2MatchContext* ctx = pcre_context();
  if (ctx == nullptr) return std::nullopt;
  pcre2_match_data* data = ctx->match_data_for(*pcre_);
  if (data == nullptr) return std::nullopt;
  auto found = pcre::Pcre2Code::captures_offsets_at(pcre_->code(), pcre_->jit(), subject, pos,
                                                    ctx->match_context(), data);
  if (!found) return std::nullopt;
  if (!*found) return false;
  const auto& spans = **found;
  for (size_t g = 0; g < groups_ && g < spans.size(); ++g) {
    if (spans[g]) out[g] = GroupSpan{spans[g]->start, spans[g]->end};
  }
  return true;
}

size_t PhpPattern::step_after_empty(std::string_view subject, size_t at) const {
  // At the end this gives size + 1, which ends a caller's `pos <= size` loop.
  if (!utf8_ || at >= subject.size()) return at + 1;
  const auto lead = static_cast<unsigned char>(subject[at]);
  // The lead byte gives the length: 0xC3 steps 2, 0xE2 steps 3. A stray continuation byte steps 1.
  const size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // A sequence cut off by the end must not step past it: at 4 of 5 bytes, a length of 3 gives 5.
  return std::min(at + n, subject.size());
}

}  // namespace tarnwick::php_vm::builtins
