// Confirming one Hyperscan hit with the PCRE2 expression of its signature,
// inside Hyperscan's match callback.
#include "hyperscan/hyperscan.hpp"
#include "utils/log.hpp"

namespace tarnwick::hyperscan {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::hyperscan::inline_verify";

// PCRE2's "no match".
constexpr int kPcre2NoMatch = -1;

}  // namespace

bool InlineVerifyContext::handle_match(std::uint32_t id) {
  ++hs_matches;
  const signatures::CompiledSignature* sig = lookup.signature(id);
  if (sig == nullptr || !sig->regex) {
    TW_DEBUG("Unknown pattern_id {} in inline verify", id);
    return false;
  }
  if (!want_suspicious && sig->category == detection::DetectionCategory::Suspicious) {
    TW_TRACE("Inline verify: HS pattern {} is a suspicious signature, not wanted in this scan", id);
    return false;
  }
  ++pcre_attempts;
  pcre2_match_data* data = match_context.match_data();
  if (data == nullptr) {
    TW_DEBUG("Inline verify: PCRE2 error for pattern {}: {}", id,
             pcre2_utils::MatchError::other(-1).debug_string());
    return false;
  }
  const auto* subject = reinterpret_cast<PCRE2_SPTR>(content.data());
  const pcre2_code* code = sig->regex->code();
  const int rc = sig->regex->jit()
                     ? pcre2_jit_match(code, subject, content.size(), 0, PCRE2_NO_UTF_CHECK, data,
                                       match_context.match_context())
                     : pcre2_match(code, subject, content.size(), 0, PCRE2_NO_UTF_CHECK, data,
                                   match_context.match_context());
  if (rc >= 0) {  // 0: matched, with more groups than the match data holds
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
    const std::uint64_t start = ov[0];
    const std::uint64_t end = ov[1] >= ov[0] ? ov[1] : ov[0];
    ++pcre_confirms;
    TW_TRACE("Inline verify: HS pattern {} confirmed by PCRE2 (sig: {}) at {}..{}", id, sig->name,
             start, end);
    detection::Detection d;
    d.name = sig->name;
    d.sig_id = static_cast<std::uint32_t>(sig->id);
    d.offset = start;
    d.length = end - start;
    d.category = sig->category;
    detection = std::move(d);
    detection_pass = pass;
    return true;
  }
  if (rc == kPcre2NoMatch) {
    TW_TRACE("Inline verify: HS pattern {} rejected by PCRE2 (false positive)", id);
    return false;
  }
  TW_DEBUG("Inline verify: PCRE2 error for pattern {}: {}", id,
           pcre2_utils::MatchError::from_code(rc).debug_string());
  return false;
}

int inline_verify_callback(unsigned int id, unsigned long long /*from*/,
                           unsigned long long /*to*/, unsigned int /*flags*/, void* ctx) noexcept {
  // Nothing may unwind through Hyperscan: a failure here (an allocation in
  // a first-use compilation, say) drops this hit and the scan goes on.
  try {
    return static_cast<InlineVerifyContext*>(ctx)->handle_match(id) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace tarnwick::hyperscan
