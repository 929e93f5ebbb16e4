// The content pipeline: one file's bytes in, at most one detection out.
//
// Design note. The steps run in a fixed order and the cheap exits come
// first: pure-binary extension, whitelist digest, SHA-256 ignore list, then
// the inline-confirmed multi-pattern pass, whose confirmed PHP or JavaScript
// hit ends the file before any deobfuscation. Obfuscated PHP then goes to
// the interpreter (bounded by size, instruction and time budgets and by the
// number of jobs in flight) and to the goto unwrapper; their texts become
// further content views. Finally the signature families are tried in the
// order of `kFamilyRows` over those views; the first hit is the file's only
// detection. Along the way the thread's timings and decision rows are kept
// and, in content-views mode, the views recorded.
//
// All state of one call lives in `ContentPipeline`; what outlives it goes to
// the file's `FileContext` (timings, decision rows, the content views) or is
// atomic (the content scanner's inline-verify counters).
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "allocator_runtime/allocator_runtime.hpp"
#include "deobfuscator/helpers/decompress.hpp"
#include "deobfuscator/helpers/string_ops.hpp"
#include "filters/filters.hpp"
#include "hash_verdicts/hash_verdicts.hpp"
#include "pcre2_utils/pcre2_utils.hpp"
#include "scanner/content_hash.hpp"
#include "scanner/content_scanner.hpp"
#include "scanner/content_views/content_views.hpp"
#include "scanner/decision_stats/decision_stats.hpp"
#include "scanner/deobf_pool/deobf_pool.hpp"
#include "scanner/family_match/family_match.hpp"
#include "scanner/heuristics/heuristics.hpp"
#include "scanner/normalize/normalize.hpp"
#include "scanner/normalize/unicode_text.hpp"
#include "scanner/normalize_dispatch/normalize_dispatch.hpp"
#include "scanner/php_tokenizer/php_tokenizer.hpp"
#include "scanner/pipeline_hooks.hpp"
#include "state_tracker/state_tracker.hpp"
#include "utils/debug_form.hpp"
#include "utils/digest.hpp"
#include "utils/log.hpp"
#include "utils/sys/env.hpp"
#include "utils/text.hpp"

namespace tarnwick::scanner {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner";

using Clock = std::chrono::steady_clock;

// The environment's monotonic clock, in the pipeline's time points (the
// production form reads CLOCK_MONOTONIC, as steady_clock does).
Clock::time_point now() {
  return Clock::time_point(
      std::chrono::duration_cast<Clock::duration>(utils::sys::default_env().monotonic()));
}
using php_tokenizer::PhpTokenizer;

// PHP open tags are looked for past the classifier's window only in
// contents longer than this.
constexpr size_t kOpenTagScanFrom = 1'024;
// The leading-code evidence looks at this window after leading whitespace.
constexpr size_t kLeadWindowBytes = 200;
// An interpreter text shorter than this on goto-heavy raw text is dropped
// for the goto fallback.
constexpr size_t kTinyVmOutputBytes = 100;
// "goto " this often marks goto spaghetti.
constexpr size_t kGotoSpaghettiCount = 3;

enum class IvOutcome { NotRun, NoMatch, Matched };

bool contains(std::string_view t, std::string_view needle) {
  return utils::contains_bytes(t, needle);
}
double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(now() - start).count();
}

Duration since(Clock::time_point start) {
  return std::chrono::duration_cast<Duration>(now() - start);
}

// Extensions are compared lower-cased with the full Unicode mapping.
std::string lower_extension(std::string_view ext) {
  return utils::unicode_lower(ext);
}

bool is_classic_ws(char c) { return utils::is_php_space(c); }

// Evidence of PHP that the start-of-content classifier misses.
bool has_late_php_evidence(std::string_view content, bool is_php, bool is_html) {
  if (content.size() > kOpenTagScanFrom && !is_php) {
    const std::string_view rest = content.substr(kOpenTagScanFrom);
    if (utils::contains_any_bytes(rest, {"<?php", "<?PHP"})) return true;
  }
  if (content.size() < kMinUsefulDerivedBytes || is_php || is_html) return false;
  size_t i = 0;
  while (i < content.size() && is_classic_ws(content[i])) ++i;
  if (i == content.size()) i = 0;
  const std::string_view window = content.substr(i, kLeadWindowBytes);
  if (window.starts_with("/*!") || window.starts_with("/**/")) return contains(window, "goto ");
  return window.starts_with("$") && contains(window, "eval(");
}

// "eval(" outside any brace block, with something after the "(".
bool has_top_level_eval(std::string_view t) {
  int64_t depth = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      depth = std::max<int64_t>(depth - 1, 0);
    } else if (depth == 0 && c == 'e' && t.substr(i, 5) == "eval(" && i + 5 < t.size()) {
      return true;
    }
  }
  return false;
}

std::string_view family_label(DetectionCategory category) {
  switch (category) {
    case DetectionCategory::JsMalware:
      return "CriticalJS";
    case DetectionCategory::Suspicious:
    case DetectionCategory::IgnoredByHash:
      return "WarningPHP";
    case DetectionCategory::ExtendedSuspicious:
      return "SusExtended";
    default:
      return "CriticalPHP";
  }
}

void add_decision(FileContext& ctx, std::string_view stage, std::string_view decision,
                  std::string_view path, uint64_t size) {
  ctx.decide(stage, decision, path, size);
}

void add_verdict(std::string_view stage, std::string_view label, std::string_view content) {
  hash_verdicts::record(stage, label, hash_verdicts::Content{content});
}

void decision_with_verdict(FileContext& ctx, std::string_view stage, std::string_view label,
                           std::string_view path, std::string_view content) {
  add_decision(ctx, stage, label, path, content.size());
  add_verdict(stage, label, content);
}

using family_match::Family;

// How a family row's view is chosen and matched.
enum class RowView { Normalised, KeptRawNormalised, VmEval, GotoUnwrapped, Raw, StringJoined };

struct FamilyRow {
  Family family;
  RowView view;
  // A hit on this row settles the multi-pattern figures and is counted in
  // the decision rows; hits on derived views (interpreter eval text, goto
  // unwrapped, string-joined) are not.
  bool reported = true;
};

// The fixed family order; the first hit stops the walk.
constexpr FamilyRow kFamilyRows[] = {
    {Family::Php, RowView::Normalised},
    {Family::Php, RowView::KeptRawNormalised},
    {Family::Php, RowView::VmEval, false},
    {Family::Php, RowView::GotoUnwrapped, false},
    {Family::Php, RowView::Raw},
    {Family::Js, RowView::Normalised},
    {Family::Js, RowView::StringJoined, false},
    {Family::Js, RowView::Raw},
    {Family::Adware, RowView::Normalised},
    {Family::Adware, RowView::Raw},
    {Family::Phishing, RowView::Normalised},
    {Family::Phishing, RowView::Raw},
    {Family::Suspicious, RowView::Normalised},
    {Family::Suspicious, RowView::KeptRawNormalised},
    {Family::Suspicious, RowView::Raw},
    {Family::Cron, RowView::Raw},
};

// What the multi-pattern precheck lets through, per family that it gates.
struct FamilyGates {
  bool php = true;
  bool js = true;
  bool sus = true;
};

bool is_html_extension(std::string_view ext) {
  return ext == "htm" || ext == "tpl" || ext == "html" || ext == "shtml" || ext == "xhtml" ||
         ext == "khtml";
}

}  // namespace

struct ContentPipeline {
  const ContentScanner& scanner;
  const config::ScanConfig& cfg;
  const PipelineHooks& hooks;
  const signatures::SignatureDatabase& db;
  std::string_view content;
  std::string_view path;
  std::string ext;
  bool esus_only;
  const ReportContext& report;
  FileContext& ctx;
  InlineVerifyAggregateStats& iv_stats;

  bool is_php = false;
  bool is_html = false;
  bool is_js_ext = false;
  std::string norm;
  std::optional<std::string> kept_raw_norm;
  std::optional<std::string> deobf_text;
  std::optional<std::string> vm_eval;
  std::optional<std::string> goto_text;
  bool raw_is_normalised = false;
  bool deobfuscated = false;
  bool base64_expanded = false;
  IvOutcome iv = IvOutcome::NotRun;
  bool iv_set_aside = true;
  std::optional<std::string> esus_label;
  uint32_t esus_id = 0;
  std::optional<std::string> precheck_label;
  std::optional<HsPrecheck> precheck;
  bool verdict_recorded = false;
  Clock::time_point pipeline_start;
  // Candidates of the working normalised and the raw view, computed when a
  // row first needs them (a file that ends early, or whose gates skip the
  // rows, never pays for the automaton pass over that view).
  std::optional<FamilyCandidates> norm_candidates;
  std::optional<FamilyCandidates> raw_candidates;
  bool norm_candidates_done = false;
  bool raw_candidates_done = false;

  Clock::time_point deadline;
  bool timed_out = false;
  // Family checks run so far (the family rows read the clock again only
  // after one has run).
  size_t family_checks_run = 0;
  // True (and the file's scan error noted) once the file's time is up.
  [[nodiscard]] bool out_of_time(std::string_view stage);

  [[nodiscard]] bool pcre_pass() const { return base64_expanded || iv_set_aside || deobfuscated; }

  FileScanResult run();
  void classify();
  bool whitelisted() const;
  bool ignored() const;
  std::optional<Detection> inline_pass();
  void deobfuscate();
  void interpreter_stage(bool& kept_vm_text, bool& dropped_tiny);
  // Notes the scan error of an interpreter run its memory or time ended.
  void note_vm_limit(const std::optional<std::string>& limit_error);
  // The unwrapped text, or none when unwrapping gives nothing new (the
  // caller keeps the text it has instead of a copy of it).
  std::optional<std::string> goto_unwrap(std::string_view text) const;
  // False when the file's views outgrow its memory allowance.
  [[nodiscard]] bool build_views();
  [[nodiscard]] uint64_t held_bytes() const;
  [[nodiscard]] std::optional<std::string> expand_within_allowance(std::string_view text,
                                                                   uint64_t also_held, bool& over);
  enum class HsStop { GoOn, None, Esus };
  HsStop multi_pattern_stage();
  std::optional<std::pair<Detection, size_t>> match_families();
  std::optional<Detection> match_row(size_t row, const FamilyGates& gates);
  // Whether a family's rows may run on this file, one test per family in
  // the order of `Family`.
  using Admits = bool (ContentPipeline::*)(const FamilyGates&) const;
  bool admits_php(const FamilyGates& g) const { return g.php; }
  bool admits_js(const FamilyGates& g) const { return g.js; }
  bool admits_adware(const FamilyGates&) const { return true; }
  bool admits_phishing(const FamilyGates&) const {
    return filters::FileFilter::is_php_ext(ext) || is_html_extension(ext);
  }
  bool admits_suspicious(const FamilyGates& g) const {
    return g.sus && cfg.with_suspicious && pcre_pass();
  }
  bool admits_cron(const FamilyGates&) const {
    return pcre_pass() && is_crontab_file(path) && !db.cron_db.empty();
  }
  static constexpr Admits kAdmits[] = {
      &ContentPipeline::admits_php,        &ContentPipeline::admits_js,
      &ContentPipeline::admits_adware,     &ContentPipeline::admits_phishing,
      &ContentPipeline::admits_suspicious, &ContentPipeline::admits_cron};
  std::optional<FamilyCandidates> own_candidates(std::string_view view) const;
  void settle_hyperscan(bool with_detection);
  FileScanResult finish(Detection d) const;
  Detection esus_detection() const;
};

FileScanResult ContentPipeline::run() {
  if (is_pure_binary_extension(ext)) return std::optional<std::vector<Detection>>{};
  classify();
  is_js_ext = ext == "js" || ext == "jsx" || ext == "mjs";
  pipeline_start = now();
  deadline = pipeline_start + scanner.file_time_budget();
  if (!esus_only) add_decision(ctx, "checker_before_norm", "SCAN", path, content.size());
  const auto none = [] { return FileScanResult(std::optional<std::vector<Detection>>{}); };

  const auto norm_start = now();
  norm = normalize_dispatch::normalize_content_with_hints(content, false, is_php, is_html);
  state_tracker::record_substate("normalization", seconds_since(norm_start));
  if (out_of_time("normalization")) return none();

  if (whitelisted() || ignored()) return none();
  if (auto hit = inline_pass()) return finish(std::move(*hit));
  if (out_of_time("inline_verify")) return none();

  const auto deobf_start = now();
  deobfuscate();
  if (out_of_time("deobfuscation")) {
    // An over-budget deobfuscation costs only that stage: its texts are
    // dropped, the scan error stays noted, and the file is still matched on
    // its raw and normalised views with the time the stage took given back.
    deobf_text.reset();
    vm_eval.reset();
    goto_text.reset();
    deadline += now() - deobf_start;
    timed_out = false;
  }
  if (!build_views()) {
    // The file's own scan error; the scan goes on with the next file.
    TW_DEBUG("{} exceeds its memory allowance of {} bytes", utils::debug_quote(path),
             ctx.memory_allowance);
    ctx.errors.push_back(ScanError{report.report_path, std::string(kOverAllowanceError)});
    return none();
  }
  if (out_of_time("views")) return none();

  switch (multi_pattern_stage()) {
    case HsStop::None:
      return none();
    case HsStop::Esus:
      return finish(esus_detection());
    case HsStop::GoOn:
      break;
  }
  if (out_of_time("multi_pattern")) return none();

  const auto pcre_start = now();
  auto hit = match_families();
  ctx.timings.scan_time_preg += since(pcre_start);
  state_tracker::record_substate("pcre_matching", seconds_since(pcre_start));
  if (timed_out) return none();
  if (!hit) {
    settle_hyperscan(false);
    if (iv != IvOutcome::NoMatch) decision_with_verdict(ctx, "pcre", "no_match", path, content);
    if (!esus_label) return std::optional<std::vector<Detection>>{};
    return finish(esus_detection());
  }
  auto& [detection, row] = *hit;
  if (kFamilyRows[row].reported) {
    settle_hyperscan(true);
    const RowView view = kFamilyRows[row].view;
    const std::string label =
        fmt::format("{}{}", view == RowView::Raw ? "match_o:1,u:0_" : "match_o:?,u:1_",
                    family_label(detection.category));
    decision_with_verdict(ctx, "pcre", label, path, content);
  }
  return finish(std::move(detection));
}

bool ContentPipeline::out_of_time(std::string_view stage) {
  if (timed_out) return true;
  if (now() <= deadline) return false;
  timed_out = true;
  const auto budget = std::chrono::duration_cast<std::chrono::milliseconds>(scanner.file_time_budget());
  TW_DEBUG("{} ran out of its time budget in stage {}", utils::debug_quote(path), stage);
  ctx.errors.push_back(ScanError{
      report.report_path,
      fmt::format("file exceeds its time budget of {} in stage \"{}\"", utils::debug_duration(budget),
                  stage)});
  return true;
}

void ContentPipeline::classify() {
  is_php = normalize::is_likely_php(content);
  is_html = normalize::is_likely_html(content);
  if (has_late_php_evidence(content, is_php, is_html)) is_php = true;
}

bool ContentPipeline::whitelisted() const {
  const whitelist::WhitelistDb* wl = scanner.whitelist().get();
  if (wl == nullptr) return false;
  const std::string digest = contains(content, std::string_view("\0", 1))
                                 ? utils::sha1_hex(content)
                                 : whitelist_text_hash(content);
  if (!wl->contains(digest)) return false;
  TW_TRACE("Content {} is whitelisted (hash: {})", utils::debug_quote(path), digest);
  return true;
}

bool ContentPipeline::ignored() const {
  const auto set = scanner.ignore_hashes().current();
  if (set->empty()) return false;
  const std::string digest = sha256_hex(content);
  if (!set->contains(digest)) return false;
  TW_DEBUG("Content {} ignored by SHA256 hash ({})", utils::debug_quote(path), digest);
  return true;
}

std::optional<Detection> ContentPipeline::inline_pass() {
  if (!hooks.has_multi_pattern || !hooks.scan_inline_verify) return std::nullopt;
  const auto start = now();
  InlineVerifyOutcome out = hooks.scan_inline_verify(content, norm, path, cfg.with_suspicious);
  ctx.timings.scan_time_hs += since(start);

  InlineVerifyAggregateStats& stats = iv_stats;
  constexpr auto kRelaxed = std::memory_order_relaxed;
  stats.files_scanned.fetch_add(1, kRelaxed);
  stats.hs_matches.fetch_add(out.hs_matches, kRelaxed);
  stats.pcre_attempts.fetch_add(out.pcre_attempts, kRelaxed);
  stats.pcre_confirms.fetch_add(out.pcre_confirms, kRelaxed);
  if (out.detection) stats.files_with_detections.fetch_add(1, kRelaxed);
  if (out.hs_matches == 0) stats.files_without_hs_match.fetch_add(1, kRelaxed);
  if (out.raw_scan_skipped) stats.raw_scans_skipped.fetch_add(1, kRelaxed);

  iv = out.hs_matches != 0 ? IvOutcome::Matched : IvOutcome::NoMatch;
  iv_set_aside = out.detection.has_value();
  if (!out.detection) return std::nullopt;

  const Detection& d = *out.detection;
  const bool critical =
      d.category == DetectionCategory::PhpMalware || d.category == DetectionCategory::JsMalware;
  if (!critical ||
      family_match::exception_covers(norm, d.offset, db, pcre2_utils::scanning_context())) {
    return std::nullopt;  // set aside: the full pipeline decides
  }
  ctx.timings.scan_time_preg += since(pipeline_start);
  state_tracker::record_substate("pcre_matching", seconds_since(pipeline_start));
  record_iv_observations(ctx, path, content, norm.size(), d, out.raw_hit);
  return std::move(out.detection);
}

std::optional<std::string> ContentPipeline::goto_unwrap(std::string_view text) const {
  if (!hooks.unwrap_goto) return std::nullopt;
  const std::string stripped = utils::utf8_lossy(PhpTokenizer::strip_comments_fast(text).view());
  auto out = hooks.unwrap_goto(stripped);
  if (out && out->size() >= kMinUsefulDerivedBytes && *out != text) return out;
  return std::nullopt;
}

void ContentPipeline::note_vm_limit(const std::optional<std::string>& limit_error) {
  if (!limit_error) return;
  TW_DEBUG("VM run of {} ended by its bound: {}", utils::debug_quote(path), *limit_error);
  ctx.errors.push_back(
      ScanError{report.report_path, fmt::format("deobfuscation stopped: {}", *limit_error)});
}

void ContentPipeline::interpreter_stage(bool& kept_vm_text, bool& dropped_tiny) {
  const bool gate = content.size() <= kVmMaxContentBytes && (is_php || is_html) &&
                    cfg.deobfuscate && heuristics::looks_like_obfuscated_php(content) &&
                    !heuristics::is_ioncube_or_binary(content);
  if (!gate) return;
  // A busy pool makes the file wait for a slot, not skip the interpreter:
  // what is found must not depend on how many threads scan. The wait leaves
  // the job its own budget inside the file's.
  const auto slot_deadline =
      deadline - deobf_pool::budget_for(content).time - deobf_pool::kAnswerGrace;
  TW_DEBUG("VM triggered path={} content_len={}", utils::debug_quote(path), content.size());
  VmJobOutcome job = hooks.vm_submit ? hooks.vm_submit(content, slot_deadline, ctx.memory_allowance) : VmJobOutcome{};
  if (job.no_slot) {
    TW_DEBUG("VM skipped (no pending slot within the file's time budget) path={}",
             utils::debug_quote(path));
    add_decision(ctx, "deobfuscator", "vm_no_slot", path, content.size());
    // The file is still matched on its other views; the scan error makes the
    // missed deobfuscation count in the summary and show in the report.
    ctx.errors.push_back(ScanError{report.report_path, std::string(kVmNoSlotError)});
    return;
  }
  note_vm_limit(job.limit_error);
  const bool useful = job.answer && job.answer->main.size() >= kMinUsefulDerivedBytes &&
                      job.answer->main != content;
  if (!useful) {
    TW_DEBUG("VM no useful result path={} vm_ms={}", utils::debug_quote(path), job.waited_ms);
    return;
  }
  std::string t = std::move(job.answer->main);
  vm_eval = std::move(job.answer->eval);
  TW_INFO("VM deobfuscation produced content path={} vm_result_len={} vm_ms={}",
          utils::debug_quote(path), t.size(), job.waited_ms);

  if (has_top_level_eval(t) && t.size() <= kSecondPassMaxBytes &&
      job.waited_ms * 2 < job.budget_ms && hooks.vm_second_pass) {
    TW_DEBUG("VM iterative pass 2 path={}", utils::debug_quote(path));
    // The second pass gets what is left of the job's budget, and never
    // more than the file has left.
    uint64_t left_ms = job.budget_ms - job.waited_ms;
    const auto file_left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now());
    left_ms = std::min<uint64_t>(left_ms, file_left.count() > 0 ? static_cast<uint64_t>(file_left.count()) : 0);
    VmSecondPass second = hooks.vm_second_pass(t, left_ms, job.budget_instructions, ctx.memory_allowance);
    note_vm_limit(second.limit_error);
    if (second.main && second.main->size() >= kMinUsefulDerivedBytes && *second.main != t) {
      TW_INFO("VM pass 2 produced content path={} r2_len={}", utils::debug_quote(path),
              second.main->size());
      t = std::move(*second.main);
      if (second.eval) vm_eval = std::move(second.eval);
    }
  }

  const size_t raw_gotos = utils::count_occurrences(content, "goto ");
  if (t.size() < kTinyVmOutputBytes && raw_gotos >= kGotoSpaghettiCount) {
    TW_INFO("discarding tiny VM output for goto fallback path={} vm_len={}",
            utils::debug_quote(path), t.size());
    dropped_tiny = true;
  } else {
    kept_vm_text = true;
    if (contains(t, "goto ")) {
      std::optional<std::string> unwrapped = goto_unwrap(t);
      deobf_text = unwrapped ? std::move(*unwrapped) : std::move(t);
    } else if (contains(t, "base64_decode") && contains(t, "eval(")) {
      deobf_text = PhpTokenizer::normalize_for_scanning(t);
    } else {
      deobf_text = std::move(t);
    }
  }

  if (content.size() <= kGotoViewMaxBytes && raw_gotos >= kGotoSpaghettiCount) {
    // Unwrapping gives a text of the useful size that differs from the
    // content, or none.
    goto_text = goto_unwrap(content);
  }
}

void ContentPipeline::deobfuscate() {
  const auto start = now();
  bool kept_vm_text = false;
  bool dropped_tiny = false;
  interpreter_stage(kept_vm_text, dropped_tiny);

  if (cfg.deobfuscate && (is_php || is_html) && (!kept_vm_text || dropped_tiny) && !deobf_text &&
      content.size() <= kGotoFallbackMaxBytes) {
    const size_t gotos = utils::count_occurrences(content, "goto ");
    if (gotos >= kGotoSpaghettiCount) {
      // The goto view, when made, is this same unwrapping of the raw text.
      std::optional<std::string> unwrapped = goto_text ? goto_text : goto_unwrap(content);
      if (unwrapped) {
        TW_INFO(
            "goto fallback (with function scope) applied path={} goto_count={} unwrapped_len={}",
            utils::debug_quote(path), gotos, unwrapped->size());
        deobf_text = std::move(*unwrapped);
      }
    }
  }

  ctx.timings.deobfuscate_time += since(start);
  state_tracker::record_substate("deobfuscation", seconds_since(start));
  if (cfg.deobfuscate) {
    add_decision(ctx, "deobfuscator", deobf_text ? "deobfuscated" : "nothing_to_deobfuscate", path,
                 content.size());
  }
}

uint64_t ContentPipeline::held_bytes() const {
  uint64_t n = content.size() + norm.size();
  for (const auto* v : {&kept_raw_norm, &deobf_text, &vm_eval, &goto_text}) {
    if (*v) n += (*v)->size();
  }
  return n;
}

// The expansion of `text` with its content cap lowered to what the file's
// allowance still covers. Sets `over` when that lower cap refused a literal
// the ordinary cap might have taken: the file then outgrows its allowance.
std::optional<std::string> ContentPipeline::expand_within_allowance(std::string_view text,
                                                                    uint64_t also_held,
                                                                    bool& over) {
  base64_expand::ExpansionLimits limits;
  limits.deadline = deadline;
  const uint64_t allowance = ctx.memory_allowance;
  if (allowance != 0) {
    const uint64_t held = held_bytes() + also_held;
    const uint64_t room = allowance > held ? (allowance - held) / kExpansionCopies : 0;
    limits.max_content_bytes = static_cast<size_t>(std::min<uint64_t>(limits.max_content_bytes, room));
  }
  base64_expand::ExpansionStats stats;
  std::string expanded = hooks.expand_inline_base64(text, limits, &stats);
  if (stats.deadline_reached) (void)out_of_time("base64_expansion");
  if (limits.max_content_bytes < base64_expand::kMaxExpandedBytes && stats.refused_for_room > 0) {
    over = true;
    return std::nullopt;
  }
  return expanded;
}

bool ContentPipeline::build_views() {
  bool over = false;
  if (deobf_text) {
    std::string d = std::move(*deobf_text);
    deobf_text.reset();
    if (hooks.expand_inline_base64) {
      std::optional<std::string> expanded = expand_within_allowance(d, d.size(), over);
      if (over) return false;
      if (expanded->size() != d.size()) d = std::move(*expanded);
    }
    deobfuscated = true;
    kept_raw_norm = std::move(norm);
    norm = normalize_dispatch::normalize_content_with_hints(d, true, false, false);
    raw_is_normalised = false;
  } else {
    deobfuscated = false;
    raw_is_normalised = norm == content;
  }
  if (ctx.memory_allowance != 0 && held_bytes() > ctx.memory_allowance) return false;
  content_views::record_main(
      ctx.views_capture(), is_php, is_html, deobfuscated,
      kept_raw_norm ? std::optional<std::string_view>(*kept_raw_norm) : std::nullopt, norm);
  if (is_php && hooks.expand_inline_base64 && contains(norm, "base64_decode") &&
      contains(norm, "eval(")) {
    std::optional<std::string> expanded = expand_within_allowance(norm, 0, over);
    if (over) return false;
    if (expanded->size() != norm.size()) {
      norm = std::move(*expanded);
      base64_expanded = true;
      content_views::record_deobfuscated_normalized(ctx.views_capture(), norm);
    }
  }
  return ctx.memory_allowance == 0 || held_bytes() <= ctx.memory_allowance;
}

ContentPipeline::HsStop ContentPipeline::multi_pattern_stage() {
  if (!hooks.has_multi_pattern) return HsStop::GoOn;
  const auto start = now();
  add_decision(ctx, "files_submitted_to_scan_hs", "original", path, content.size());
  add_decision(ctx, "files_submitted_to_scan_hs", "unwrapped", path, norm.size());

  if (hooks.esus_scan) {
    if (auto id = hooks.esus_scan(norm)) {
      esus_label = "match_o:?,u:1_sus_extended";
      esus_id = *id;
    } else if (auto raw_id = hooks.esus_scan(content)) {
      esus_label = "match_o:1,u:0_sus_extended";
      esus_id = *raw_id;
    }
  }

  if (hooks.scan_inline_verify) {
    const bool settle = ctx.collect_decisions || hash_verdicts::ENABLED.load();
    if (settle && esus_label) {
      decision_with_verdict(ctx, "hyperscan", *esus_label, path, content);
      verdict_recorded = true;
      iv = IvOutcome::Matched;
    } else if (settle && iv == IvOutcome::NoMatch) {
      decision_with_verdict(ctx, "hyperscan", "no_match", path, content);
      verdict_recorded = true;
    } else if (settle && iv == IvOutcome::Matched && ctx.collect_decisions &&
               hooks.precheck) {
      const HsPrecheck pre = hooks.precheck(content, norm, cfg.with_suspicious);
      if (pre.any()) {
        precheck_label = pre.first_hit_tag;
      } else {
        decision_with_verdict(ctx, "hyperscan", "no_match", path, content);
        verdict_recorded = true;
        iv = IvOutcome::NoMatch;
      }
    }
  } else if (hooks.precheck) {
    precheck = hooks.precheck(content, norm, cfg.with_suspicious);
    if (precheck->any()) {
      precheck_label = precheck->first_hit_tag;
      iv = IvOutcome::Matched;
    } else {
      decision_with_verdict(ctx, "hyperscan", esus_label.value_or("no_match"), path, content);
      verdict_recorded = true;
      iv = IvOutcome::NoMatch;
      const bool txt_like = ext == "txt" || ext == "htaccess";
      if (!base64_expanded && !(txt_like && cfg.mode != 0)) {
        return esus_label ? HsStop::Esus : HsStop::None;
      }
    }
  }
  ctx.timings.scan_time_hs += since(start);
  if (esus_only) add_decision(ctx, "checker_before_norm", "SCAN", path, content.size());
  return HsStop::GoOn;
}

std::optional<FamilyCandidates> ContentPipeline::own_candidates(std::string_view view) const {
  if (cfg.disable_prefilter || !hooks.find_candidates) return std::nullopt;
  return hooks.find_candidates(view);
}

std::optional<std::pair<Detection, size_t>> ContentPipeline::match_families() {
  const bool txt_like = ext == "txt" || ext == "htaccess";
  FamilyGates gates;
  if (precheck) {
    gates.php = precheck->php || is_html || is_php || (txt_like && cfg.mode != 0);
    gates.js = precheck->js || is_html;
    gates.sus = precheck->sus;
  }
  if (iv != IvOutcome::NoMatch) {
    add_decision(ctx, "files_submitted_to_scan_pcre", "original", path, content.size());
    add_decision(ctx, "files_submitted_to_scan_pcre", "unwrapped", path, norm.size());
  }
  // The clock is read before the first row and again only after a row has
  // run a family check: a row whose conditions fail costs no time to skip.
  size_t checks_seen = static_cast<size_t>(-1);
  for (size_t row = 0; row < std::size(kFamilyRows); ++row) {
    if (family_checks_run != checks_seen) {
      checks_seen = family_checks_run;
      if (out_of_time("pcre_matching")) return std::nullopt;
    }
    if (auto d = match_row(row, gates)) {
      return std::make_pair(std::move(*d), row);
    }
  }
  // A row cut short by the deadline found nothing it can vouch for.
  (void)out_of_time("pcre_matching");
  return std::nullopt;
}

std::optional<Detection> ContentPipeline::match_row(size_t row, const FamilyGates& gates) {
  const FamilyRow r = kFamilyRows[row];
  const bool pcre = pcre_pass();
  // Families without prefilter candidates (adware, phishing) run on the
  // normalised and raw views whether or not the regex pass is on.
  const bool uses_candidates = family_match::uses_candidates(r.family);
  auto check = [&](std::string_view view, const FamilyCandidates* c) -> std::optional<Detection> {
    ++family_checks_run;
    auto res = family_match::check_family(r.family, view, db,
                                          family_match::candidates_for(r.family, c), deadline);
    return res ? std::move(*res) : std::nullopt;
  };
  auto with_own = [&](std::string_view view) {
    auto c = own_candidates(view);
    return check(view, c ? &*c : nullptr);
  };
  auto norm_set = [&]() -> const FamilyCandidates* {
    if (pcre && uses_candidates && !norm_candidates_done) {
      norm_candidates = own_candidates(norm);
      norm_candidates_done = true;
    }
    return norm_candidates ? &*norm_candidates : nullptr;
  };
  auto raw_set = [&]() -> const FamilyCandidates* {
    if (pcre && uses_candidates && !raw_is_normalised && !raw_candidates_done) {
      raw_candidates = own_candidates(content);
      raw_candidates_done = true;
    }
    return raw_candidates ? &*raw_candidates : nullptr;
  };

  if (!(this->*kAdmits[static_cast<size_t>(r.family)])(gates)) return std::nullopt;

  switch (r.view) {
    case RowView::Normalised:
      if (uses_candidates && !pcre) return std::nullopt;
      return check(norm, norm_set());
    case RowView::KeptRawNormalised:
      if (!deobfuscated || !kept_raw_norm) return std::nullopt;
      return with_own(*kept_raw_norm);
    case RowView::VmEval: {
      if (!vm_eval) return std::nullopt;
      const std::string view =
          normalize_dispatch::normalize_content_with_hints(*vm_eval, true, false, false);
      content_views::record_vm_eval_normalized(ctx.views_capture(), view);
      return with_own(view);
    }
    case RowView::GotoUnwrapped: {
      if (!goto_text) return std::nullopt;
      const std::string view =
          normalize_dispatch::normalize_content_with_hints(*goto_text, true, false, false);
      content_views::record_goto_unwrapped_normalized(ctx.views_capture(), view);
      return with_own(view);
    }
    case RowView::Raw:
      if (raw_is_normalised || (uses_candidates && !pcre)) return std::nullopt;
      return check(content, raw_set());
    case RowView::StringJoined: {
      if (!is_html || (!contains(content, "\"") && !contains(content, "'"))) return std::nullopt;
      // Valid UTF-8 (nearly every file) is joined straight from the content,
      // without a copy of it first.
      std::string joined = deobfuscator::helpers::string_ops::concat_strings_in_content(
          utils::utf8_lossy_view(content).view());
      if (auto stripped = normalize::strip_multibyte_utf8(joined)) joined = std::move(*stripped);
      return with_own(joined);
    }
  }
  return std::nullopt;
}

void ContentPipeline::settle_hyperscan(bool with_detection) {
  if (verdict_recorded) return;
  const std::optional<std::string>& label =
      with_detection ? precheck_label : (esus_label ? esus_label : precheck_label);
  if (label) decision_with_verdict(ctx, "hyperscan", *label, path, content);
}

Detection ContentPipeline::esus_detection() const {
  Detection d;
  d.name = fmt::format("SMW-ESUS-{}", esus_id);
  d.sig_id = esus_id;
  d.category = DetectionCategory::ExtendedSuspicious;
  return d;
}

FileScanResult ContentPipeline::finish(Detection d) const {
  d.sha256 = sha256_hex(content);
  d.sha1 = compute_sha1(content);
  d.path = report.report_path;
  d.size = report.size;
  d.mtime = report.mtime;
  d.ctime = report.ctime;
  if (d.category == DetectionCategory::PhpMalware && is_js_ext) {
    d.category = DetectionCategory::JsMalware;
  }
  std::vector<Detection> out;
  out.push_back(std::move(d));
  return std::optional<std::vector<Detection>>(std::move(out));
}

uint64_t file_memory_allowance(uint64_t limit, uint64_t in_use, size_t threads) {
  if (limit == allocator_runtime::kUnlimited) return 0;
  const uint64_t left = limit > in_use ? limit - in_use : 0;
  // At least one byte, so that a budget already spent still reads as one.
  return std::max<uint64_t>(1, left / (std::max<size_t>(threads, 1) + kSpareAllowanceShares));
}

ContentScanner::ContentScanner(Parts parts)
    : config_(std::move(parts.config)),
      engines_(std::move(parts.engines)),
      whitelist_(std::move(parts.whitelist)),
      ignore_hashes_(std::move(parts.ignore_hashes)),
      inline_verify_stats_(std::move(parts.inline_verify_stats)) {}

ContentScanner::~ContentScanner() = default;

void ContentScanner::set_pipeline_hooks_for_tests(std::shared_ptr<const PipelineHooks> hooks) {
  hooks_.store(std::move(hooks), std::memory_order_release);
}

void ContentScanner::set_whitelist_for_tests(whitelist::OptionalWhitelist whitelist) {
  whitelist_ = std::make_shared<const whitelist::OptionalWhitelist>(std::move(whitelist));
}

void ContentScanner::set_ignore_hashes_for_tests(whitelist::ReloadableIgnoreHashList list) {
  ignore_hashes_ = std::move(list);
}

std::shared_ptr<const PipelineHooks> ContentScanner::pipeline_hooks(
    const engines::EngineSet& set) const {
  std::shared_ptr<const PipelineHooks> hooks = hooks_.load(std::memory_order_acquire);
  if (hooks) return hooks;
  // Built once for the scanner's engine set; a racing builder's copy is
  // dropped in favour of the one stored first.
  auto built =
      std::make_shared<const PipelineHooks>(default_pipeline_hooks(set, config_->max_decompress_size,
                                                              config_->env.trace_global_reads));
  if (hooks_.compare_exchange_strong(hooks, built, std::memory_order_acq_rel)) return built;
  return hooks;
}

FileScanResult ContentScanner::scan(std::string_view content, std::string_view path,
                                    std::string_view extension, bool esus_only,
                                    const ReportContext& report, FileContext& context) const {
  auto set = engines_->get();
  if (!set) return std::unexpected(std::move(set).error());
  const std::shared_ptr<const PipelineHooks> hooks = pipeline_hooks(**set);
  // The decoding helpers this thread calls for the file keep to the scan's cap.
  const deobfuscator::helpers::safe_exec::ScopedMaxDecompressSize cap(config_->max_decompress_size);
  ContentPipeline pipeline{*this,     *config_, *hooks,  *(*set)->db,          content,
                           path,      lower_extension(extension), esus_only, report, context,
                           *inline_verify_stats_};
  return pipeline.run();
}

void record_iv_observations(FileContext& ctx, std::string_view path, std::string_view content,
                            uint64_t normalised_len, const Detection& detection,
                            std::optional<bool> raw_hit) {
  const bool stats_on = ctx.collect_decisions;
  const bool verdicts_on = hash_verdicts::ENABLED.load();
  if (!stats_on && !verdicts_on) return;
  const std::string_view tag = raw_hit.value_or(false) ? "o:1,u:0" : "o:?,u:1";
  std::string_view db_label = "php";
  switch (detection.category) {
    case DetectionCategory::JsMalware:
      db_label = "js";
      break;
    case DetectionCategory::Suspicious:
    case DetectionCategory::IgnoredByHash:
      db_label = "sus";
      break;
    case DetectionCategory::ExtendedSuspicious:
      db_label = "sus_extended";
      break;
    default:
      break;
  }
  const std::string l1 = fmt::format("match_{}_{}", tag, db_label);
  const std::string l2 = fmt::format("match_{}_{}", tag, family_label(detection.category));
  if (verdicts_on) {
    hash_verdicts::record("hyperscan", l1, hash_verdicts::Content{content});
    hash_verdicts::record("pcre", l2, hash_verdicts::Content{content});
  }
  if (!stats_on) return;
  add_decision(ctx, "files_submitted_to_scan_hs", "original", path, content.size());
  add_decision(ctx, "files_submitted_to_scan_hs", "unwrapped", path, normalised_len);
  add_decision(ctx, "hyperscan", l1, path, content.size());
  add_decision(ctx, "files_submitted_to_scan_pcre", "original", path, content.size());
  add_decision(ctx, "files_submitted_to_scan_pcre", "unwrapped", path, normalised_len);
  add_decision(ctx, "pcre", l2, path, content.size());
}

}  // namespace tarnwick::scanner
