#pragma once
// goto unwrapper: turns goto-obfuscated PHP back into linear text for
// signature matching.
//
// Obfuscators cut a script into labelled blocks and chain them with gotos in
// a scrambled order. `unwrap_goto` follows the gotos from the start of the
// text and writes each reached block once, in the order control reaches it;
// before the walk it renames labels made of punctuation-like bytes, wraps
// bare `if (...) goto X;` statements in braces, marks block ends with
// synthetic labels ("tmp_spec_label1", "tmp_spec_label2", ...) and rewrites
// recurring two-way branch shapes so that the walk reads like structured
// code. Afterwards short hex2bin('..') and pack("H*", '..') literals are
// folded into plain quoted strings. The result is text for matching, not
// PHP meant to run. `unwrap_goto_in_functions` does the same per function
// body first, for scripts that obfuscate each function on its own.
//
// Ownership: every entry takes a view and returns a new string; nothing is
// kept between calls except the two process-wide compiled patterns.
//
// Thread-safety: all entries are pure functions of their input and may run
// on any number of threads at once. The two process-wide patterns are
// compiled once (without JIT) and shared read-only; each call makes its own
// match contexts for them. Patterns built from label names found in the
// scanned text are compiled per call and dropped when it returns, so they
// never enter the per-thread pattern cache.
//
// Bounds (hostile input is the normal case): inputs over kMaxInputBytes and
// texts with more than kMaxGotos gotos are returned unchanged; the bare
// conditional rewrite runs at most kMaxBareConditionals times, block-end
// marking at most kMaxBlockEndMarks times, at most kMaxCondShapes branch
// shapes are collected, and the walk takes at most
// min(3 x gotos + 100, kMaxWalkSteps) steps. Every pattern runs under the
// utility match limit (4,000,000) and depth limit (40,000); a pattern that
// hits a limit counts as not matching. Nothing here reports an error: every
// failure leaves the text unchanged.
#include <cstddef>
#include <string>
#include <string_view>

#include "pcre2_utils/pcre2_utils.hpp"

namespace tarnwick::deobfuscator::goto_ {

// Larger texts are not goto-obfuscated scripts worth the walk's cost.
inline constexpr std::size_t kMaxInputBytes = 2'000'000;
// More gotos than this is beyond what the walk budget can follow.
inline constexpr std::size_t kMaxGotos = 12'000;
// "goto " occurrences a text or a function body needs before it is unwrapped.
inline constexpr std::size_t kMinFunctionGotos = 3;
// A function body's result shorter than this is taken as a failed unwrap.
inline constexpr std::size_t kMinFunctionResultBytes = 11;
// Rewrites of `if (...) goto X;` into a braced form.
inline constexpr std::size_t kMaxBareConditionals = 100;
// Synthetic labels inserted before a "}" that is followed by a goto.
inline constexpr std::size_t kMaxBlockEndMarks = 2'000;
// Two-way branch shapes collected for rewriting.
inline constexpr std::size_t kMaxCondShapes = 200;
// Upper bound of the walk's step budget.
inline constexpr std::size_t kMaxWalkSteps = 12'000;
// Prefix of the synthetic label names.
inline constexpr std::string_view kSyntheticLabelPrefix = "tmp_spec_label";

// Unwraps the whole text (see the module comment); a copy of the input when
// a gate fails, the first followed goto names no defined label, or nothing
// applies.
std::string unwrap_goto(std::string_view text);

// Unwraps each function body holding at least kMinFunctionGotos "goto ",
// then the rebuilt text when gotos remain; the whole text when no body was
// replaced.
std::string unwrap_goto_in_functions(std::string_view text);

// Places where "goto", in any letter case, is followed by a TAB, LF, FF, CR
// or SPACE (nothing is required before the word, so "xgoto a;" counts).
std::size_t count_gotos(std::string_view text);

// The whole match (group 0) of a group list, or "" when the list is empty
// or group 0 is absent.
std::string get_capture(const pcre2_utils::GroupList& groups);

}  // namespace tarnwick::deobfuscator::goto_
