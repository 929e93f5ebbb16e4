// Quick pattern API: per-thread cache of compiled pattern texts and a small
// per-thread pool of utility match contexts.
//
// Neither the cache nor the pool is held across a match, so a replacer may
// call back into this API: the nested call finds its pattern in the cache and
// takes another context from the pool (or creates one).
#include <functional>
#include <string>
#include <unordered_map>

#include "pcre2_utils/pcre2_utils.hpp"

namespace tarnwick::pcre2_utils::quick {

namespace {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

struct ThreadState {
  // Null value: the pattern failed to compile on this thread.
  std::unordered_map<std::string, SharedPcre2Code, TextHash, std::equal_to<>> cache;
  std::size_t cache_key_bytes = 0;
  std::vector<Pcre2MatchContext> pool;  // last in, first out
  std::size_t compiles = 0;
};

ThreadState& state() {
  thread_local ThreadState s;
  return s;
}

void remember(ThreadState& s, std::string_view pattern, SharedPcre2Code code) {
  // A text larger than the whole key budget is used once and not kept.
  if (pattern.size() > kCacheMaxKeyBytes) return;
  if (s.cache.size() >= kCacheMaxEntries || s.cache_key_bytes + pattern.size() > kCacheMaxKeyBytes) {
    // Clearing rather than evicting keeps the map simple; holders of codes
    // taken from it keep them alive through their own references.
    s.cache.clear();
    s.cache_key_bytes = 0;
  }
  s.cache.emplace(std::string(pattern), std::move(code));
  s.cache_key_bytes += pattern.size();
}

}  // namespace

SharedPcre2Code compiled(std::string_view pattern) {
  ThreadState& s = state();
  if (auto it = s.cache.find(pattern); it != s.cache.end()) return it->second;
  auto code = Pcre2Code::create_shared(pattern, true, true, true, true);
  ++s.compiles;
  SharedPcre2Code shared = code ? std::move(*code) : nullptr;
  remember(s, pattern, shared);
  return shared;
}

PooledContext::PooledContext() {
  ThreadState& s = state();
  if (!s.pool.empty()) {
    ctx_.emplace(std::move(s.pool.back()));
    s.pool.pop_back();
  } else {
    ctx_.emplace(make_context_or_panic(kUtilityMatchLimit, kUtilityDepthLimit));
  }
}

PooledContext::~PooledContext() {
  ThreadState& s = state();
  if (ctx_ && s.pool.size() < kPoolMaxContexts) s.pool.push_back(std::move(*ctx_));
}

std::string replace_all(std::string_view pattern, std::string_view subject,
                        const Replacer& replacer) {
  SharedPcre2Code code = compiled(pattern);
  if (!code) return std::string(subject);
  PooledContext ctx;
  return code->replace_all(subject, ctx.get(), replacer);
}

bool replace_all_in_place(std::string_view pattern, std::string& text, const Replacer& replacer) {
  SharedPcre2Code code = compiled(pattern);
  if (!code) return false;
  PooledContext ctx;
  return code->replace_all_in_place(text, ctx.get(), replacer);
}

std::string replace_all_str(std::string_view pattern, std::string_view subject,
                            std::string_view replacement) {
  SharedPcre2Code code = compiled(pattern);
  if (!code) return std::string(subject);
  PooledContext ctx;
  return code->replace_all_str_fast(subject, ctx.get(), replacement);
}

std::vector<GroupList> captures_iter(std::string_view pattern, std::string_view subject) {
  SharedPcre2Code code = compiled(pattern);
  if (!code) return {};
  PooledContext ctx;
  return code->captures_iter(subject, ctx.get());
}

std::optional<GroupsWithOffsets> captures_with_offsets(std::string_view pattern,
                                                       std::string_view subject) {
  SharedPcre2Code code = compiled(pattern);
  if (!code) return std::nullopt;
  PooledContext ctx;
  auto m = code->captures_with_offsets_at(subject, 0, ctx.get());
  if (!m) return std::nullopt;
  return std::move(*m);
}

std::optional<GroupList> captures(std::string_view pattern, std::string_view subject) {
  SharedPcre2Code code = compiled(pattern);
  if (!code) return std::nullopt;
  PooledContext ctx;
  auto m = code->captures(subject, ctx.get());
  if (!m) return std::nullopt;
  return std::move(*m);
}

bool is_match(std::string_view pattern, std::string_view subject) {
  SharedPcre2Code code = compiled(pattern);
  if (!code) return false;
  PooledContext ctx;
  auto m = code->is_match(subject, ctx.get());
  return m && *m;
}

std::string escape(std::string_view text) {
  static constexpr std::string_view kMeta = "$()*+.?[\\]^{|}";
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    if (kMeta.find(c) != std::string_view::npos) out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

ThreadStats thread_stats() {
  const ThreadState& s = state();
  return ThreadStats{s.cache.size(), s.cache_key_bytes, s.pool.size(), s.compiles};
}

}  // namespace tarnwick::pcre2_utils::quick
