#pragma once
// How one interpreter run becomes an answer (private to the deobfuscation
// pool): the limits of a run, the eval-text rule, the large-capture append
// rule, and the bodies of a pool job and of the second pass. Everything here
// works on a borrowed `Deobfuscator` and holds no state of its own.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scanner/deobf_pool/deobf_pool.hpp"

namespace tarnwick::scanner::deobf_pool {

// The limits of a run with `budget`, its deadline `budget.time` from now.
[[nodiscard]] php_vm::VmLimits limits_for(const Budget& budget);

// The longest capture (the last of equally long ones), or null when none.
[[nodiscard]] const std::string* longest_capture(const std::vector<std::string>& captures);

// The eval text: the longest capture when it is longer than
// kMinEvalTextBytes, without a leading "?>", with "<?php " in front unless it
// then starts with "<?".
[[nodiscard]] std::optional<std::string> eval_text_from(const std::vector<std::string>& captures);

// Appends a large capture the main text lacks: when the longest capture C is
// longer than kLargeCaptureBytes and the best result is absent or under a
// quarter of C, and `main` is short or does not hold C's first
// kCaptureHeadBytes, `main` gets "\n<?php\n" and C.
void append_large_capture(std::string& main, const std::vector<std::string>& captures,
                          std::optional<std::string_view> best);

// A pool job's run over `content`: none when the run gave no main text.
// `limit_error`, when given, gets the message of the memory or time bound
// that ended the run (limit_error_of).
[[nodiscard]] std::optional<Answer> run_job(Deobfuscator& vm, std::string_view content,
                                            const Budget& budget,
                                            std::optional<std::string>* limit_error = nullptr);

// The message of `error` when it is the run's memory or time bound, the
// bounds a planted file is built to reach; none for other errors.
[[nodiscard]] std::optional<std::string> limit_error_of(const std::optional<php_vm::VmError>& error);

// The second pass over `text`: main text and eval text, each optional.
[[nodiscard]] SecondPassOutcome run_second_pass(Deobfuscator& vm, std::string_view text,
                                                const Budget& budget);

}  // namespace tarnwick::scanner::deobf_pool
