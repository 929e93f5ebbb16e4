#pragma once
// The content scanner: the stage of a file's road after the file gate and
// the prescan, and the whole road of a buffer.
//
// Contract. In: the bytes of one file or buffer (already bounded by the
// read cap or --cloudscan-size), its path, its lower-case extension, the
// hint that only the extended-suspicious check is wanted, and the
// `ReportContext` its detection carries; plus the file's `FileContext`,
// which receives the timings, decision rows and content views. Out: an
// error when the engine set is unavailable, else no detection or exactly
// one (`Scanner::scan_content_core`, the pipeline in content_pipeline.cpp).
// It never opens or reads a file: the bytes come from the file gate's
// descriptor or from the caller.
//
// What it owns: the engine set (built at once or on first need, then kept)
// and the pipeline's services built from it (`PipelineHooks`, built at the
// first file and kept for every later one). Both are shared read-only by
// every scanning thread.
//
// Bounds: the named sizes below, the output cap of decoding helpers and
// interpreter jobs (the scan's --max-decompress-size), and the match limits
// of pcre2_utils on every regular expression; per file, a memory allowance
// for its views (a share of the budget) and a time budget (each ends the
// file with its own scan error, and the scan goes on); per family check, a
// budget of restarts after exception-covered matches. No step recurses on
// content.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarnwick::scanner {

// The interpreter runs only on texts this small: larger ones take seconds of
// budget for little gain, and the worker copies the content.
inline constexpr size_t kVmMaxContentBytes = 1'048'576;
// The second interpreter pass and the goto-unwrapped view run only on texts
// under 100 KiB: both are whole-text rewrites on the scanning thread.
inline constexpr size_t kSecondPassMaxBytes = 102'399;
inline constexpr size_t kGotoViewMaxBytes = 102'400;
// The goto fallback rewrites the whole raw text; past 2 MiB it is not worth
// the time.
inline constexpr size_t kGotoFallbackMaxBytes = 2'097'152;
// Derived texts shorter than this carry no payload worth matching.
inline constexpr size_t kMinUsefulDerivedBytes = 21;
// Each scanning thread's file may hold 1 / (threads + kSpareAllowanceShares)
// of what the memory budget has left when the scan starts; the spare share
// covers the scan's own structures (batches, results, the interpreter pool).
inline constexpr uint64_t kSpareAllowanceShares = 1;
// An inline base64 expansion holds up to this many copies of the content it
// may grow to (the current pass, the next one with its growth slack, the
// result), so its content cap is the room left divided by it.
inline constexpr uint64_t kExpansionCopies = 4;
// The text of the scan error of a file whose views outgrow their allowance.
inline constexpr std::string_view kOverAllowanceError = "file exceeds its memory allowance";

// The per-file allowance for a budget of `limit` bytes with `in_use` spent,
// shared by `threads` scanning threads; 0 (none) without a budget.
uint64_t file_memory_allowance(uint64_t limit, uint64_t in_use, size_t threads);

// Time one file may spend in the content pipeline, checked between its
// stages and between the family rows; past it the file gets a scan error
// naming the stage. The interpreter keeps its own, shorter budgets.
inline constexpr std::chrono::seconds kFileTimeBudget{30};

// Restarts after exception-covered matches on one view, per family check:
// a real file has a handful of covered occurrences; thousands mean text
// built to make the search quadratic.
inline constexpr size_t kMaxExceptionRestarts = 4'096;
// Bytes the restarted searches of one family check may cover, as a multiple
// of the view, plus a floor for small views: covered matches of ordinary
// length are all searched, one covered match that spans the rest of a large
// view is searched again a few times only.
inline constexpr size_t kRestartSearchBytesPerViewByte = 4;
inline constexpr size_t kMinRestartSearchBytes = 1'048'576;
// An exception run that ends at a PCRE2 limit costs about as much as
// searching this many bytes; a restarted match pays it from the same budget.
inline constexpr size_t kRestartSearchBytesPerFailedRun = 256 * 1024;

// What a detection of the content pipeline carries from its caller.
struct ReportContext {
  std::string report_path;
  uint64_t size = 0;
  int64_t mtime = 0;
  int64_t ctime = 0;
};

}  // namespace tarnwick::scanner
