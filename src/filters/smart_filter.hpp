#pragma once
// Smart-mode triage: which files are worth a full scan, which go only to the
// extended-suspicious check, and which none; and the die-guard test with
// which the prescan skips PHP files that do nothing but exit.
//
// Files with a critical extension are always scanned, ZIP archives only by
// the extended-suspicious check; other files are scanned when their first
// bytes look like text, a PHP or HTML tag or a script, or when their content
// names one of a list of risky functions and markup.
//
// Thread-safety: the filter is built once per scanner and read-only after;
// the three patterns are compiled once per process on first use and matched
// through the calling thread's own match context, so triage takes no lock.
// A match error (an exceeded match or depth limit included) is no match.
//
// Bounds: the header rule sees at most kSmartHeaderBytes, the die guard at
// most kDieGuardWindow bytes; only files that pass neither the extension nor
// the header rule pay for the content pattern over their bounded content.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace tarnwick::pcre2_utils {
class Pcre2Code;
}

namespace tarnwick::filters {

// The header the prescan hands to triage: this many leading bytes at most.
inline constexpr size_t kSmartHeaderBytes = 17;
// A die guard must stand at the very start: only this prefix is matched.
inline constexpr size_t kDieGuardWindow = 200;

// Leading bytes that make a file interesting: a PHP or HTML tag, a shebang
// or a run of ten printable characters.
inline constexpr std::string_view kInterestingHeaderPattern =
    R"re(<(?:\?|html)|#!/|[\x09\x0A\x0D\x20-\x7E]{10})re";
// Risky functions and markup anywhere in the content.
inline constexpr std::string_view kCriticalContentPattern =
    R"re((?i)\bcurl_exec\b|\blmp_block_info\b|\bmail\s*\(|\bfputs\b|EICAR-STANDARD-ANTIVIRUS-TEST-FILE|bank|chr\b|create_function|fsockopen|popen|<\s*html|eval\b|setInterval|setTimeou|account|assert|<(?:object|script)|<\s*body|copy\b|print|<\s*form|system[\s\(]|exec\b|array_|mysql|file_(?:get|put)_|RewriteCond|<embed|navigator\.|document\.|location\.|window\.|\$this\.|\$(?:GLOBALS|_FILES|_SERVER|_GET|_POST|_REQUEST)|<\?(?:php|=)|base64_dec|fromCharCod|<\s*title|<iframe|move_|fwrit|reg_replac)re";
// A PHP file that opens with exit or die (bare, with a number or a short
// quoted message) and a semicolon: a log protected from being served.
inline constexpr std::string_view kDieGuardedLogPattern =
    R"re(\A\s*<\?(?:php)?\s*(?:exit|die)(?:\s*\(\s*(?:(?:\d+|(['"])[^'"$]{0,199}\1)\s*)?\))?\s*;)re";

// The compiled patterns (caseless and JIT; the die guard also multi-line
// and dot-all). A compile failure is a programming error: utils::Panic.
[[nodiscard]] const pcre2_utils::Pcre2Code& interesting_header_regex();
[[nodiscard]] const pcre2_utils::Pcre2Code& critical_content_regex();
[[nodiscard]] const pcre2_utils::Pcre2Code& die_guarded_log_regex();

// Whether the die guard matches the first kDieGuardWindow bytes of `content`.
[[nodiscard]] bool is_die_guarded(std::string_view content);

enum class SmartFilterReason : uint8_t {
  CriticalExtension = 0,
  InterestingHeader = 1,
  CriticalContent = 2,
  NotInteresting = 3,
};
// The reason's name as logs show it ("CriticalExtension", ...).
[[nodiscard]] std::string_view smart_filter_reason_name(SmartFilterReason reason);

// Scan(reason), EsusOnly or Skip(reason).
struct SmartDecision {
  enum class Kind : uint8_t { Scan = 0, EsusOnly = 1, Skip = 2 };
  Kind kind = Kind::Scan;
  std::optional<SmartFilterReason> reason;  // none for EsusOnly

  static SmartDecision scan(SmartFilterReason r) { return {Kind::Scan, r}; }
  static SmartDecision esus_only() { return {Kind::EsusOnly, std::nullopt}; }
  static SmartDecision skip(SmartFilterReason r) { return {Kind::Skip, r}; }
  bool operator==(const SmartDecision&) const = default;
};

class SmartFilter {
 public:
  // The 27 critical extensions and the archive extension "zip".
  SmartFilter();

  // `ext` is the file's extension, lower-cased by the caller; `head` its
  // first bytes (up to kSmartHeaderBytes), `content` the bounded content and
  // `tail` its last two bytes (none for a shorter content).
  [[nodiscard]] SmartDecision should_scan_smart(std::string_view ext, std::string_view head,
                                                std::optional<std::string_view> content,
                                                std::optional<std::string_view> tail) const;

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using TextSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

  TextSet critical_extensions_;
  TextSet archive_extensions_;
};

}  // namespace tarnwick::filters
