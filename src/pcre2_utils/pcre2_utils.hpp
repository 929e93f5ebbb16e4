#pragma once
// The scanner's only gateway to PCRE2 (8-bit library, JIT).
//
// What it is for: compiling pattern texts into `Pcre2Code`, running bounded
// matches with a caller-supplied `Pcre2MatchContext`, copying groups and byte
// offsets out of PCRE2's offset vector, replacing matches, and the quick API
// (`quick::`) that compiles a pattern text once per thread and caches it.
//
// Ownership: a `Pcre2Code` owns its compiled code and never changes after
// `create`; holders share it as `SharedPcre2Code` (reference counted). A
// `Pcre2MatchContext` owns its PCRE2 match context, JIT stack and match data;
// it is move-only and used by one thread at a time. Every operation copies
// what it returns out of the match data before returning, so results never
// point into a context.
//
// Thread-safety: compiled codes are shared read-only by any number of
// threads. Match state is never shared: the per-thread contexts
// (`scanning_context()` and friends) and the quick API's cache and context
// pool live in thread-local storage, and no lock is taken on a matching path.
// A per-thread context serves one operation at a time; code that may start a
// second match meanwhile (a replacer, a nested call) uses another context.
//
// Bounds: every match runs under its context's match limit and depth limit
// and a JIT stack of at most 1 MiB; the quick API's per-thread cache is bounded
// in entries and key bytes (its keys can come from scanned content) and is
// cleared, not grown, when full; its context pool keeps at most 4 contexts.
//
// Byte mode: patterns are compiled with PCRE2_NEVER_UTF, so every byte is one
// character; subjects are matched with PCRE2_NO_UTF_CHECK and never copied
// or validated. A pattern that opens with "(*UTF)" or "(*UTF8)" is compiled
// in UTF mode with PCRE2_MATCH_INVALID_UTF instead (the leading verb
// removed), which is safe on subjects that are not valid UTF-8; offsets stay
// byte offsets. Captured text is handed out as UTF-8 with every invalid
// sequence replaced by U+FFFD.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pcre2.h>

#include "utils/error.hpp"

namespace tarnwick::pcre2_utils {

// Limits of the contexts that match signatures against file content: signature
// sets are large, so each single match gets a smaller budget.
inline constexpr uint32_t kSignatureMatchLimit = 1'000'000;
inline constexpr uint32_t kSignatureDepthLimit = 200'000;
// Limits of every other user (normalisation, quick API, cache reader, VM).
inline constexpr uint32_t kUtilityMatchLimit = 4'000'000;
inline constexpr uint32_t kUtilityDepthLimit = 40'000;
// JIT stack: small to start, bounded so a runaway JIT match fails with a code.
inline constexpr std::size_t kJitStackStartBytes = 32 * 1024;
inline constexpr std::size_t kJitStackMaxBytes = 1024 * 1024;
// Offset pairs of a context's own match data: group 0 and 255 capture groups.
// Patterns with more groups (merged signatures) get match data sized from
// their own capture count, so late groups are still reported.
inline constexpr uint32_t kMatchDataPairs = 256;

// A failed match (PCRE2's "no match", -1, is not an error: it is no match).
class MatchError {
 public:
  enum class Kind : uint8_t { MatchLimitExceeded, DepthLimitExceeded, Other };

  // Maps a negative PCRE2 result other than -1.
  static MatchError from_code(int code);
  static MatchError other(int32_t code) { return MatchError(Kind::Other, code); }

  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] int32_t code() const { return code_; }
  // "PCRE2 match limit exceeded", "PCRE2 depth limit exceeded", "PCRE2 error: {}".
  [[nodiscard]] std::string to_string() const;
  // "MatchLimitExceeded", "DepthLimitExceeded", "Other(-46)".
  [[nodiscard]] std::string debug_string() const;

  bool operator==(const MatchError&) const = default;

 private:
  MatchError(Kind kind, int32_t code) : kind_(kind), code_(code) {}
  Kind kind_;
  int32_t code_;
};

enum class Pcre2AllocationError : uint8_t {
  MatchContextAllocationFailed,
  MatchDataAllocationFailed,
};
// The variant name, e.g. "MatchDataAllocationFailed".
std::string_view allocation_error_name(Pcre2AllocationError error);

// Byte offsets into the subject passed in (also when matching started later).
struct ByteSpan {
  std::size_t start = 0;
  std::size_t end = 0;
  bool operator==(const ByteSpan&) const = default;
};

// One entry per offset pair PCRE2 reports (entry 0 = whole match); an entry
// is empty when its group did not take part or its offsets are unusable.
using GroupList = std::vector<std::optional<std::string>>;
using OffsetList = std::vector<std::optional<ByteSpan>>;

// Error, or no match (nullopt), or the value.
template <typename T>
using MatchResult = std::expected<std::optional<T>, MatchError>;

struct GroupsWithOffsets {
  GroupList groups;
  OffsetList offsets;
};

// The whole match and, ascending, the capture groups that took part.
struct CapturedGroups {
  ByteSpan span;
  std::vector<std::size_t> groups;
  bool operator==(const CapturedGroups&) const = default;
};

// Gives the replacement text of one match from its group list. It must not
// throw; it may run other matches (with another context).
using Replacer = std::function<std::string(const GroupList&)>;

class Pcre2Code;

// One user's match state. Move-only; one thread at a time.
class Pcre2MatchContext {
 public:
  static std::expected<Pcre2MatchContext, Pcre2AllocationError> try_new(uint32_t match_limit,
                                                                        uint32_t depth_limit);
  ~Pcre2MatchContext();
  Pcre2MatchContext(Pcre2MatchContext&& other) noexcept;
  Pcre2MatchContext& operator=(Pcre2MatchContext&& other) noexcept;
  Pcre2MatchContext(const Pcre2MatchContext&) = delete;
  Pcre2MatchContext& operator=(const Pcre2MatchContext&) = delete;

  // Raw handles for callers that drive PCRE2 themselves.
  [[nodiscard]] pcre2_match_context* match_context() const { return match_context_; }
  [[nodiscard]] pcre2_match_data* match_data() const { return match_data_; }
  // Match data with room for every group of `code`: the context's own
  // 256-pair data, or, for a pattern with more groups, a larger block kept in
  // the context and reused. Null when the context has no match data or the
  // larger block cannot be allocated.
  [[nodiscard]] pcre2_match_data* match_data_for(const Pcre2Code& code);
  [[nodiscard]] bool has_jit_stack() const { return jit_stack_ != nullptr; }
  [[nodiscard]] uint32_t match_limit() const { return match_limit_; }
  [[nodiscard]] uint32_t depth_limit() const { return depth_limit_; }

 private:
  Pcre2MatchContext() = default;
  void release();

  pcre2_match_context* match_context_ = nullptr;
  pcre2_jit_stack* jit_stack_ = nullptr;
  pcre2_match_data* match_data_ = nullptr;
  uint32_t match_limit_ = 0;
  uint32_t depth_limit_ = 0;
  pcre2_match_data* wide_match_data_ = nullptr;  // for patterns over 255 groups
  uint32_t wide_pairs_ = 0;
};

// A compiled pattern. Immutable; share it as SharedPcre2Code.
class Pcre2Code {
 public:
  // Compiles in byte mode with exactly the asked options; the error text is
  // "PCRE2 compile error at offset {}: {}". A failed JIT compilation is no
  // error: the code is then matched by the interpreter (`jit()` false).
  [[nodiscard]] static utils::Result<Pcre2Code> create(std::string_view pattern, bool caseless,
                                                       bool multiline, bool dotall, bool jit);
  [[nodiscard]] static utils::Result<std::shared_ptr<const Pcre2Code>> create_shared(
      std::string_view pattern, bool caseless, bool multiline, bool dotall, bool jit);

  ~Pcre2Code();
  Pcre2Code(Pcre2Code&& other) noexcept;
  Pcre2Code& operator=(Pcre2Code&& other) noexcept;
  Pcre2Code(const Pcre2Code&) = delete;
  Pcre2Code& operator=(const Pcre2Code&) = delete;

  [[nodiscard]] const pcre2_code* code() const { return code_; }
  [[nodiscard]] bool jit() const { return jit_; }
  // Number of capture groups in the pattern (PCRE2_INFO_CAPTURECOUNT).
  [[nodiscard]] uint32_t capture_count() const { return capture_count_; }

  // One match from offset 0.
  MatchResult<GroupList> captures(std::string_view subject, Pcre2MatchContext& ctx) const;
  // One match from `start` (at most the subject's length; checked).
  MatchResult<GroupsWithOffsets> captures_with_offsets_at(std::string_view subject,
                                                          std::size_t start,
                                                          Pcre2MatchContext& ctx) const;
  // Low-level form on raw handles; an entry is empty only when the group's
  // start or end is unset. `match_data` must be sized for the code.
  static MatchResult<OffsetList> captures_offsets_at(const pcre2_code* code, bool jit,
                                                     std::string_view subject, std::size_t start,
                                                     pcre2_match_context* match_context,
                                                     pcre2_match_data* match_data);
  // Whether the pattern matches anywhere from offset 0.
  std::expected<bool, MatchError> is_match(std::string_view subject, Pcre2MatchContext& ctx) const;
  // All successive matches; a match error ends the list silently.
  std::vector<GroupList> captures_iter(std::string_view subject, Pcre2MatchContext& ctx) const;
  // One match from offset 0: its span and the numbers of the groups that took
  // part (how the scanner tells which member of a merged signature matched).
  MatchResult<CapturedGroups> find_with_captured_groups(std::string_view subject,
                                                        Pcre2MatchContext& ctx) const;
  // The same from `start` (at most the subject's length; checked): bytes
  // before it are still seen by lookbehinds and "\b".
  MatchResult<CapturedGroups> find_with_captured_groups(std::string_view subject,
                                                        Pcre2MatchContext& ctx,
                                                        std::size_t start) const;
  // Every match replaced by the replacer's text; a match error keeps the
  // replacements so far and copies the rest unchanged.
  std::string replace_all(std::string_view subject, Pcre2MatchContext& ctx,
                          const Replacer& replacer) const;
  // The same on `text` itself; a text without a match is neither copied nor
  // touched. True when a match was replaced.
  bool replace_all_in_place(std::string& text, Pcre2MatchContext& ctx,
                            const Replacer& replacer) const;
  // Every match replaced by `replacement`, inserted literally ("$1" stays).
  std::string replace_all_str_fast(std::string_view subject, Pcre2MatchContext& ctx,
                                   std::string_view replacement) const;

 private:
  Pcre2Code(pcre2_code* code, bool jit, uint32_t capture_count)
      : code_(code), jit_(jit), capture_count_(capture_count) {}

  pcre2_code* code_ = nullptr;
  bool jit_ = false;
  uint32_t capture_count_ = 0;
};

using SharedPcre2Code = std::shared_ptr<const Pcre2Code>;

struct Pcre2VersionInfo {
  std::string version;     // e.g. "10.42 2022-12-11"
  bool jit_available = false;
  std::string jit_target;  // empty when JIT is unavailable
};
Pcre2VersionInfo pcre2_version_info();

// Per-thread contexts, created on a thread's first use and freed when it
// ends. A creation failure stops the thread with a utils::Panic
// "PCRE2 allocation failed - system may be out of memory: <variant>".
//   scanning_context: the scanner core's signature-family matching
//   corvane_context:  the host product's ignore filter
//   filter_context:   file-selection filters and the prescan die-guard test
//   idx_context:      the signature-cache reader's array extraction
Pcre2MatchContext& scanning_context();
Pcre2MatchContext& corvane_context();
Pcre2MatchContext& filter_context();
Pcre2MatchContext& idx_context();

// Creates a context or throws the allocation Panic described above.
Pcre2MatchContext make_context_or_panic(uint32_t match_limit, uint32_t depth_limit);

// Quick API: patterns given as text on every call, compiled once per thread
// (caseless, multiline, dotall, JIT) and cached; failures read as no match.
namespace quick {

// Cache bounds: keys can be built from scanned content (label names), so the
// cache is cleared when one more entry or key would pass either bound.
inline constexpr std::size_t kCacheMaxEntries = 1024;
inline constexpr std::size_t kCacheMaxKeyBytes = 4 * 1024 * 1024;
// Idle contexts kept per thread; more are freed when they come back.
inline constexpr std::size_t kPoolMaxContexts = 4;

// The thread's compiled form of `pattern`, or null when it does not compile
// (remembered: a failing text is not compiled again while cached).
SharedPcre2Code compiled(std::string_view pattern);

// A utility context borrowed from the thread's pool for one scope.
class PooledContext {
 public:
  PooledContext();
  ~PooledContext();
  PooledContext(const PooledContext&) = delete;
  PooledContext& operator=(const PooledContext&) = delete;
  Pcre2MatchContext& get() { return *ctx_; }

 private:
  std::optional<Pcre2MatchContext> ctx_;
};

std::string replace_all(std::string_view pattern, std::string_view subject,
                        const Replacer& replacer);
// replace_all on `text` itself: untouched and uncopied without a match; true
// when a match was replaced.
bool replace_all_in_place(std::string_view pattern, std::string& text, const Replacer& replacer);
std::string replace_all_str(std::string_view pattern, std::string_view subject,
                            std::string_view replacement);
std::vector<GroupList> captures_iter(std::string_view pattern, std::string_view subject);
std::optional<GroupsWithOffsets> captures_with_offsets(std::string_view pattern,
                                                       std::string_view subject);
std::optional<GroupList> captures(std::string_view pattern, std::string_view subject);
bool is_match(std::string_view pattern, std::string_view subject);
// Backslash before each of $ ( ) * + . ? [ \ ] ^ { | }; all else unchanged.
std::string escape(std::string_view text);

// Diagnostics of the calling thread's quick state.
struct ThreadStats {
  std::size_t cache_entries = 0;
  std::size_t cache_key_bytes = 0;
  std::size_t pooled_contexts = 0;
  std::size_t compiles = 0;  // pattern compilations by this thread so far
};
ThreadStats thread_stats();

}  // namespace quick

}  // namespace tarnwick::pcre2_utils
