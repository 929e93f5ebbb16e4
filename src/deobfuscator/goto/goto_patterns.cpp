// Compiled patterns of the goto unwrapper.
#include "deobfuscator/goto/goto_patterns.hpp"

#include <memory>

namespace tarnwick::deobfuscator::goto_ {

namespace {

namespace p2 = pcre2_utils;

// Compiled once per process behind the function-local static's initialiser;
// the inline "(?msi)" carries every option, and no JIT is asked for.
std::optional<p2::Pcre2Code> compile_process_pattern(std::string_view pattern) {
  auto code = p2::Pcre2Code::create(pattern, false, false, false, false);
  if (!code) return std::nullopt;
  return std::move(*code);
}

}  // namespace

const p2::Pcre2Code* if_goto_bare_re() {
  // The static is initialised once, even when threads race here, and a failed compile is kept as
  // an empty optional: it is not retried, and each later call returns null too. The pointer refers
  // to the static itself, so callers must not free it.
  static const std::optional<p2::Pcre2Code> code = compile_process_pattern(kIfGotoBarePattern);
  return code ? &*code : nullptr;
}

const p2::Pcre2Code* if_cond_goto_re() {
  static const std::optional<p2::Pcre2Code> code = compile_process_pattern(kIfCondGotoPattern);
  return code ? &*code : nullptr;
}

p2::Pcre2MatchContext new_call_context() {
  return p2::make_context_or_panic(p2::kUtilityMatchLimit, p2::kUtilityDepthLimit);
}

std::optional<p2::GroupsWithOffsets> first_match_at(const p2::Pcre2Code& code,
                                                    std::string_view subject, std::size_t start,
                                                    p2::Pcre2MatchContext& ctx) {
  // A start equal to the size is still allowed and searches the empty tail.
  if (start > subject.size()) return std::nullopt;
  auto m = code.captures_with_offsets_at(subject, start, ctx);
  // The outer check covers a match error, the inner one a plain non-match; callers can't tell them
  // apart.
  if (!m || !m->has_value()) return std::nullopt;
  if ((*m)->offsets.empty() || !(*m)->offsets[0]) return std::nullopt;
  return std::move(**m);
}

// The offsets count from the start of the subject that was matched, so the same view must be
// passed here; collect_cond_matches passes its slice to both. The result points into that subject
// and must not outlive it. A span of 3 to 8 gives the 5 bytes from offset 3.
std::string_view group_bytes(std::string_view subject, const p2::GroupsWithOffsets& m,
                             std::size_t i) {
  if (i >= m.offsets.size() || !m.offsets[i]) return {};
  const p2::ByteSpan span = *m.offsets[i];
  return subject.substr(span.start, span.end - span.start);
}

namespace {

std::optional<p2::Pcre2Code> compile_call_pattern(const std::string& pattern) {
  auto code = p2::Pcre2Code::create(pattern, true, true, true, true);
  if (!code) return std::nullopt;
  return std::move(*code);
}

}  // namespace

std::optional<p2::GroupList> CallPatterns::captures(const std::string& pattern,
                                                    std::string_view subject) {
  const auto code = compile_call_pattern(pattern);
  if (!code) return std::nullopt;
  p2::quick::PooledContext ctx;
  auto m = code->captures(subject, ctx.get());
  if (!m || !m->has_value()) return std::nullopt;
  return std::move(**m);
}

bool CallPatterns::is_match(const std::string& pattern, std::string_view subject) {
  const auto code = compile_call_pattern(pattern);
  if (!code) return false;
  p2::quick::PooledContext ctx;
  auto m = code->is_match(subject, ctx.get());
  // An error counts as false, so for run_probes a failed kP1b match means no back-jump.
  return m && *m;
}

std::string escape_literal(std::string_view value) {
  constexpr std::string_view kSpecial = "#$&()*+-.?[\\]^{|}~";
  std::string out;
  // Twice the size covers the worst case, where each byte gets a backslash.
  out.reserve(value.size() * 2);
  for (char c : value) {
    // "a.b" becomes "a\.b", while word bytes pass unchanged.
    if (kSpecial.find(c) != std::string_view::npos) out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

}  // namespace tarnwick::deobfuscator::goto_
