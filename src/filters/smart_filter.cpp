/*
 * Sorts files into full scan, extended-suspicious check or skip, trying the cheapest evidence
 * first: extension, then leading bytes, then content. should_scan_smart returns at the first rule
 * that decides, so the content pattern runs only when the earlier ones leave the question open.
 * Its two patterns and the separate die-guard pattern live in function-local statics, compiled on
 * first use and shared by later calls.
 */
#include "filters/smart_filter.hpp"

#include <array>
#include <memory>

#include "pcre2_utils/pcre2_utils.hpp"
#include "utils/error.hpp"

namespace tarnwick::filters {
namespace {

constexpr std::array<std::string_view, 27> kCriticalExtensions = {
    "php", "htaccess", "cgi", "pl", "o", "so", "py", "sh", "phtml", "php3", "php4", "php5",
    "php6", "php7", "pht", "shtml", "susp", "suspected", "infected", "vir", "ico", "js", "json",
    "com", "html", "htm", "suspicious"};

using SharedCode = std::shared_ptr<const pcre2_utils::Pcre2Code>;

// The failure text goes into the Panic. When this throws during the initialisation of a static,
// that static stays uninitialised and the next call tries again.
SharedCode compile_or_panic(std::string_view pattern, bool multiline, bool dotall,
                            const char* failure) {
  auto code = pcre2_utils::Pcre2Code::create_shared(pattern, true, multiline, dotall, true);
  if (!code) throw utils::Panic(failure);
  return *code;
}

bool matches(const pcre2_utils::Pcre2Code& code, std::string_view subject) {
  return code.is_match(subject, pcre2_utils::filter_context()).value_or(false);
}

bool starts_with_bytes(std::string_view bytes, std::string_view prefix) {
  return bytes.size() >= prefix.size() && bytes.substr(0, prefix.size()) == prefix;
}

}  // namespace

const pcre2_utils::Pcre2Code& interesting_header_regex() {
  // The static keeps its share of the code until process exit, so the returned reference outlives
  // its callers' use. C++ runs this initialisation once even when threads arrive together.
  static const SharedCode kCode = compile_or_panic(kInterestingHeaderPattern, false, false,
                                                   "Failed to compile interesting header regex");
  return *kCode;
}

const pcre2_utils::Pcre2Code& critical_content_regex() {
  static const SharedCode kCode = compile_or_panic(kCriticalContentPattern, false, false,
                                                   "Failed to compile critical content regex");
  return *kCode;
}

const pcre2_utils::Pcre2Code& die_guarded_log_regex() {
  // Multi-line mode does not loosen the guard: \A still matches only at the start of the subject,
  // not after a newline.
  static const SharedCode kCode = compile_or_panic(kDieGuardedLogPattern, true, true,
                                                   "Failed to compile die-guarded-log regex");
  return *kCode;
}

bool is_die_guarded(std::string_view content) {
  // substr clamps to shorter content. The closing semicolon must also fall inside the window, so a
  // guard ending at byte 201 is not recognised.
  return matches(die_guarded_log_regex(), content.substr(0, kDieGuardWindow));
}

std::string_view smart_filter_reason_name(SmartFilterReason reason) {
  switch (reason) {
    case SmartFilterReason::CriticalExtension: return "CriticalExtension";
    case SmartFilterReason::InterestingHeader: return "InterestingHeader";
    case SmartFilterReason::CriticalContent: return "CriticalContent";
    case SmartFilterReason::NotInteresting: return "NotInteresting";
  }
  return "NotInteresting";
}

SmartFilter::SmartFilter() {
  for (std::string_view ext : kCriticalExtensions) critical_extensions_.emplace(ext);
  archive_extensions_.emplace("zip");
}

SmartDecision SmartFilter::should_scan_smart(std::string_view ext, std::string_view head,
                                             std::optional<std::string_view> content,
                                             std::optional<std::string_view> tail) const {
  // The lookup is exact, so "PHP" would miss the "php" entry; this is why the caller must
  // lower-case the extension.
  if (critical_extensions_.contains(ext)) {
    return SmartDecision::scan(SmartFilterReason::CriticalExtension);
  }
  if (archive_extensions_.contains(ext)) return SmartDecision::esus_only();
  // A complete JPEG (start and end of image) is judged by its content alone;
  // one with anything after its end marker may carry an appended payload.
  const bool jpeg = starts_with_bytes(head, "\xFF\xD8");
  // The literal is split because a hex escape takes every hex digit that follows, and "E" would be
  // read as part of \x7F.
  const bool elf = !jpeg && starts_with_bytes(head, "\x7F" "ELF");
  // A missing tail counts as incomplete, so a JPEG too short to have one is scanned. One ending in
  // FF D9 continues to the content rule.
  if (jpeg && !(tail && *tail == "\xFF\xD9")) {
    return SmartDecision::scan(SmartFilterReason::InterestingHeader);
  }
  // The pattern is not anchored, so a tag or ten printable characters in a row count anywhere in
  // head. ELF files and complete JPEGs bypass it and depend on their content.
  if (!jpeg && !elf && matches(interesting_header_regex(), head)) {
    return SmartDecision::scan(SmartFilterReason::InterestingHeader);
  }
  // Without content there is nothing left to judge by, so even an ELF file is skipped here.
  if (!content) return SmartDecision::skip(SmartFilterReason::NotInteresting);
  if (matches(critical_content_regex(), *content)) {
    return SmartDecision::scan(SmartFilterReason::CriticalContent);
  }
  return SmartDecision::skip(SmartFilterReason::NotInteresting);
}

}  // namespace tarnwick::filters
