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
// of pcre2_utils on every regular expression. No step recurses on content.
#include <cstddef>
#include <cstdint>
#include <string>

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

// What a detection of the content pipeline carries from its caller.
struct ReportContext {
  std::string report_path;
  uint64_t size = 0;
  int64_t mtime = 0;
  int64_t ctime = 0;
};

}  // namespace tarnwick::scanner
