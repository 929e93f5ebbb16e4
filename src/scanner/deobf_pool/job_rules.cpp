/*
 * Turns one interpreter run into the texts handed back to the caller. Both run bodies install the
 * output cap, prepare the borrowed interpreter, execute, and then read results from that same
 * instance, so it must not be reset or reused until they return. The main text comes from a chain
 * of fallbacks, while the eval text is derived separately from the longest capture.
 */
#include "scanner/deobf_pool/job_rules.hpp"

#include "deobfuscator/helpers/decompress.hpp"

#include <chrono>

#include "utils/log.hpp"

namespace tarnwick::scanner::deobf_pool {
namespace {
constexpr std::string_view kLogTarget = "tarnwick::scanner::deobf_pool";

std::optional<std::string> owned(std::optional<std::string_view> text) {
  // The view does not own its bytes, so they are copied before the interpreter can be reset for
  // another run.
  if (!text) return std::nullopt;
  return std::string(*text);
}

// The inline fallback's text; its failure is logged and counts as no text.
std::optional<std::string> inline_source_or_none(Deobfuscator& vm, std::string_view content) {
  utils::Result<std::optional<std::string>> resolved = vm.resolve_inline_source(content);
  if (!resolved) {
    TW_DEBUG("inline source fallback failed: {}", resolved.error().message());
    return std::nullopt;
  }
  return std::move(*resolved);
}

// Sets up `vm` for one run: fresh state, then this run's limits.
void prepare(Deobfuscator& vm, const Budget& budget) {
  vm.reset();
  // The deadline starts counting when the limits are built, so this belongs directly before
  // execute; earlier, the wait would eat into the run's time.
  vm.set_limits(limits_for(budget));
}

}  // namespace

php_vm::VmLimits limits_for(const Budget& budget) {
  php_vm::VmLimits limits =
      php_vm::VmLimits::for_job(budget.instructions, php_vm::VmDeadline::after(budget.time));
  limits.memory_limit = budget.memory;
  limits.library_output_cap = budget.output_cap;
  limits.trace_global_reads = budget.trace_global_reads;
  return limits;
}

const std::string* longest_capture(const std::vector<std::string>& captures) {
  const std::string* longest = nullptr;
  for (const std::string& c : captures) {
    // The result points into the vector and lasts only while that is unchanged. With sizes 120,
    // 300, 300, the third wins.
    if (longest == nullptr || c.size() >= longest->size()) longest = &c;
  }
  return longest;
}

std::optional<std::string> eval_text_from(const std::vector<std::string>& captures) {
  const std::string* longest = longest_capture(captures);
  // The size is tested before the prefix is cut: 100 bytes give nothing, while 101 bytes starting
  // with "?>" pass and leave 99.
  if (longest == nullptr || longest->size() <= kMinEvalTextBytes) return std::nullopt;
  std::string_view text = *longest;
  if (text.starts_with("?>")) text.remove_prefix(2);
  if (text.starts_with("<?")) return std::string(text);
  std::string out = "<?php ";
  out.append(text);
  return out;
}

void append_large_capture(std::string& main, const std::vector<std::string>& captures,
                          std::optional<std::string_view> best) {
  const std::string* c = longest_capture(captures);
  if (c == nullptr || c->size() <= kLargeCaptureBytes) return;
  // Only when the best result is missing or far smaller than the capture,
  // i.e. the rebuilt text probably lost the capture's payload.
  if (best && 4 * best->size() >= c->size()) return;
  const std::string_view head = std::string_view(*c).substr(0, kCaptureHeadBytes);
  // A main text under 64 bytes cannot contain the full head, so the search is skipped and the
  // capture appended.
  if (main.size() >= kCaptureHeadBytes && main.find(head) != std::string::npos) return;
  main.append("\n<?php\n");
  main.append(*c);
}

std::optional<std::string> limit_error_of(const std::optional<php_vm::VmError>& error) {
  if (!error) return std::nullopt;
  const php_vm::VmErrorKind kind = error->kind();
  if (kind != php_vm::VmErrorKind::MemoryLimit && kind != php_vm::VmErrorKind::Timeout) {
    return std::nullopt;
  }
  return error->message();
}

std::optional<Answer> run_job(Deobfuscator& vm, std::string_view content, const Budget& budget,
                              std::optional<std::string>* limit_error) {
  // Stays in force until return, so it also covers the rebuild and the inline fallback.
  const deobfuscator::helpers::safe_exec::ScopedMaxDecompressSize cap(budget.output_cap);
  prepare(vm, budget);
  vm.execute(content);  // errors end the run early; its captures still count
  // Stored before the early return below, so a caller learns of the bound even without an answer.
  if (limit_error != nullptr) *limit_error = limit_error_of(vm.last_run_error());
  std::optional<std::string> main = vm.reconstruct_source(content);
  if (!main) main = owned(vm.best_deobfuscation_result());
  if (!main) main = inline_source_or_none(vm, content);
  if (!main) return std::nullopt;
  Answer answer{std::move(*main), eval_text_from(vm.eval_captures())};
  append_large_capture(answer.main, vm.eval_captures(), vm.best_deobfuscation_result());
  return answer;
}

SecondPassOutcome run_second_pass(Deobfuscator& vm, std::string_view text, const Budget& budget) {
  const deobfuscator::helpers::safe_exec::ScopedMaxDecompressSize cap(budget.output_cap);
  prepare(vm, budget);
  vm.execute(text);
  SecondPassOutcome out;
  out.limit_error = limit_error_of(vm.last_run_error());
  out.main = vm.reconstruct_source(text);
  // Unlike a job, this pass has no inline fallback and appends no capture, and its eval text can
  // exist without a main text.
  if (!out.main) out.main = owned(vm.best_deobfuscation_result());
  out.eval = eval_text_from(vm.eval_captures());
  return out;
}

}  // namespace tarnwick::scanner::deobf_pool
