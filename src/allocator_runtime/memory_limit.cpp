// Applying the budget asked for on the command line.
#include "allocator_runtime/allocator_runtime.hpp"
#include "utils/log.hpp"

namespace tarnwick::allocator_runtime {
namespace {
// The lines belong to the one-shot run that asks for the budget.
constexpr std::string_view kLogTarget = "tarnwick";
constexpr std::uint64_t kBytesPerMb = 1024 * 1024;

bool try_limit(DiagnosticAllocator& allocator, std::uint64_t limit, std::string_view source) {
  if (allocator.set_limit(limit) == LimitUpdate::Accepted) {
    TW_INFO("Memory limit: {}MB (source: {})", limit / kBytesPerMb, source);
    return true;
  }
  TW_WARN("Cannot set memory limit to {}MB — already allocated {}MB", limit / kBytesPerMb,
          allocator.allocated() / kBytesPerMb);
  return false;
}
}  // namespace

CliLimitOutcome apply_cli_memory_limit(DiagnosticAllocator& allocator, std::uint64_t requested,
                                       bool given) {
  if (requested == kUnlimited) return CliLimitOutcome::LeftUnlimited;
  if (try_limit(allocator, requested, given ? "CLI --memory" : "default")) {
    return CliLimitOutcome::Applied;
  }
  // A value below what start-up already uses must not leave the scan with no
  // budget at all: the default one holds instead. (A refused value above the
  // default means the default is out of reach too.)
  if (requested < kDefaultMemoryLimit && try_limit(allocator, kDefaultMemoryLimit, "default")) {
    return CliLimitOutcome::DefaultApplied;
  }
  return CliLimitOutcome::Refused;
}

}  // namespace tarnwick::allocator_runtime
