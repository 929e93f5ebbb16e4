// Match contexts: PCRE2 match context with limits, JIT stack and match data,
// plus the lazily created per-thread contexts.
#include <fmt/format.h>

#include <utility>

#include "pcre2_utils/pcre2_utils.hpp"

namespace tarnwick::pcre2_utils {

std::string_view allocation_error_name(Pcre2AllocationError error) {
  switch (error) {
    case Pcre2AllocationError::MatchContextAllocationFailed:
      return "MatchContextAllocationFailed";
    case Pcre2AllocationError::MatchDataAllocationFailed:
      return "MatchDataAllocationFailed";
  }
  return "Unknown";
}

// The blocks are stored in ctx as soon as they are created, so its destructor frees them on an
// early return. A missing JIT stack is tolerated, while a missing match context or match data is
// an error.
std::expected<Pcre2MatchContext, Pcre2AllocationError> Pcre2MatchContext::try_new(
    uint32_t match_limit, uint32_t depth_limit) {
  Pcre2MatchContext ctx;
  ctx.match_limit_ = match_limit;
  ctx.depth_limit_ = depth_limit;
  ctx.match_context_ = pcre2_match_context_create(nullptr);
  if (ctx.match_context_ == nullptr) {
    return std::unexpected(Pcre2AllocationError::MatchContextAllocationFailed);
  }
  // Without a JIT stack of our own, PCRE2 falls back to its small default one.
  ctx.jit_stack_ = pcre2_jit_stack_create(kJitStackStartBytes, kJitStackMaxBytes, nullptr);
  ctx.match_data_ = pcre2_match_data_create(kMatchDataPairs, nullptr);
  if (ctx.match_data_ == nullptr) {
    return std::unexpected(Pcre2AllocationError::MatchDataAllocationFailed);  // ctx frees the rest
  }
  pcre2_set_match_limit(ctx.match_context_, match_limit);
  pcre2_set_depth_limit(ctx.match_context_, depth_limit);
  if (ctx.jit_stack_ != nullptr) {
    // With no callback given, PCRE2 takes the last argument as the stack itself. The match context
    // then refers to that stack, so the two must live together.
    pcre2_jit_stack_assign(ctx.match_context_, nullptr, ctx.jit_stack_);
  }
  return ctx;
}

Pcre2MatchContext::~Pcre2MatchContext() { release(); }

// Clears each pointer after freeing, so a second call does nothing. wide_pairs_ goes back to 0
// along with its block, or match_data_for would believe a wide block still exists.
void Pcre2MatchContext::release() {
  if (wide_match_data_ != nullptr) pcre2_match_data_free(wide_match_data_);
  if (match_data_ != nullptr) pcre2_match_data_free(match_data_);
  if (jit_stack_ != nullptr) pcre2_jit_stack_free(jit_stack_);
  if (match_context_ != nullptr) pcre2_match_context_free(match_context_);
  wide_match_data_ = nullptr;
  match_data_ = nullptr;
  jit_stack_ = nullptr;
  match_context_ = nullptr;
  wide_pairs_ = 0;
}

// Takes over the blocks and leaves the other object with null pointers, so each block is freed
// once. The JIT stack itself does not move in memory, so its assignment in the match context stays
// valid.
Pcre2MatchContext::Pcre2MatchContext(Pcre2MatchContext&& other) noexcept
    : match_context_(std::exchange(other.match_context_, nullptr)),
      jit_stack_(std::exchange(other.jit_stack_, nullptr)),
      match_data_(std::exchange(other.match_data_, nullptr)),
      match_limit_(other.match_limit_),
      depth_limit_(other.depth_limit_),
      wide_match_data_(std::exchange(other.wide_match_data_, nullptr)),
      wide_pairs_(std::exchange(other.wide_pairs_, 0)) {}

Pcre2MatchContext& Pcre2MatchContext::operator=(Pcre2MatchContext&& other) noexcept {
  // On self-assignment, release would free the very blocks about to be taken.
  if (this != &other) {
    release();
    match_context_ = std::exchange(other.match_context_, nullptr);
    jit_stack_ = std::exchange(other.jit_stack_, nullptr);
    match_data_ = std::exchange(other.match_data_, nullptr);
    match_limit_ = other.match_limit_;
    depth_limit_ = other.depth_limit_;
    wide_match_data_ = std::exchange(other.wide_match_data_, nullptr);
    wide_pairs_ = std::exchange(other.wide_pairs_, 0);
  }
  return *this;
}

// Returns a block owned by this context, so callers must not free it. A later call for a pattern
// with more groups can free and replace the wide block, which ends the use of a pointer got
// earlier.
pcre2_match_data* Pcre2MatchContext::match_data_for(const Pcre2Code& code) {
  // A moved-from context has no match data; the match step reports the null as an error.
  if (match_data_ == nullptr) return nullptr;
  // PCRE2 caps capture groups at 65535, so this block is at most ~1 MiB.
  const uint32_t pairs = code.capture_count() + 1;
  if (pairs <= kMatchDataPairs) return match_data_;
  // The wide block grows but never shrinks. If 301 and 201 pairs both exceed the fixed block, a
  // pattern needing 201 after one needing 301 reuses the larger block.
  if (wide_pairs_ < pairs) {
    if (wide_match_data_ != nullptr) pcre2_match_data_free(wide_match_data_);
    wide_match_data_ = pcre2_match_data_create(pairs, nullptr);
    // A failed allocation records 0 pairs, so the next call tries again instead of trusting a size
    // that has no block.
    wide_pairs_ = wide_match_data_ != nullptr ? pairs : 0;
  }
  return wide_match_data_;
}

// Turns an allocation failure into a thrown Panic, so the accessors below can return a plain
// reference.
Pcre2MatchContext make_context_or_panic(uint32_t match_limit, uint32_t depth_limit) {
  auto ctx = Pcre2MatchContext::try_new(match_limit, depth_limit);
  if (!ctx) {
    throw utils::Panic(fmt::format("PCRE2 allocation failed - system may be out of memory: {}",
                                   allocation_error_name(ctx.error())));
  }
  return std::move(*ctx);
}

// Built on a thread's first call and destroyed when that thread ends. The reference must stay on
// its thread, since matches write into the context's match data.
Pcre2MatchContext& scanning_context() {
  thread_local Pcre2MatchContext ctx =
      make_context_or_panic(kSignatureMatchLimit, kSignatureDepthLimit);
  return ctx;
}

// Has the same limits as scanning_context but its own match data, so a match here leaves the
// offsets of one made there intact.
Pcre2MatchContext& corvane_context() {
  thread_local Pcre2MatchContext ctx =
      make_context_or_panic(kSignatureMatchLimit, kSignatureDepthLimit);
  return ctx;
}

Pcre2MatchContext& filter_context() {
  thread_local Pcre2MatchContext ctx =
      make_context_or_panic(kSignatureMatchLimit, kSignatureDepthLimit);
  return ctx;
}

Pcre2MatchContext& idx_context() {
  // Uses the utility limits where the other three accessors use the signature limits.
  thread_local Pcre2MatchContext ctx = make_context_or_panic(kUtilityMatchLimit, kUtilityDepthLimit);
  return ctx;
}

}  // namespace tarnwick::pcre2_utils
