#pragma once
// Turning signature pattern texts into compiled signatures.
//
// Patterns come in the delimited form of PHP regular expressions
// ("/body/flags", also with '#', '~', '!' or '%'); a text that is not of that
// form is compiled whole. The list compilers never fail as a whole: a pattern
// that does not compile is logged and left out, so one bad signature never
// stops a load. Member markers, the empty named groups "(?<X" + 8 hex digits
// + ">)" that end every prepared pattern, tell which member of a merged
// pattern matched; `extract_all_sig_ids` maps them to capture group numbers.
//
// Stateless and thread-safe; compiled codes are shared read-only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pcre2_utils/pcre2_utils.hpp"
#include "detection/detection.hpp"
#include "signatures/compiled_signature.hpp"
#include "utils/error.hpp"

namespace tarnwick::signatures {

// CRC-32 (IEEE, as zlib computes it) of a pattern's bytes: the identifier of a
// built-in pattern and the member id of a prepared one.
std::uint64_t pattern_crc32(std::string_view pattern);

// "(?<X" + the id as exactly 8 lower-case hex digits + ">)", appended by the
// loader to every pattern of a list it prepares.
std::string member_marker(std::uint64_t member_id);

// Reads the delimited form and compiles (caseless/multiline/dotall as the
// flags say). Errors: "Empty pattern", "Failed to compile pattern: {}".
[[nodiscard]] utils::Result<pcre2_utils::SharedPcre2Code> compile_quellor_pattern_impl(
    std::string_view pattern, bool jit);

// Compiles one signature with the marker "(?<X{id}>)" placed before the
// closing delimiter (or appended); `pattern` of the result is the input.
[[nodiscard]] utils::Result<CompiledSignature> compile_signature_with_id(
    std::string_view pattern, std::uint64_t id, std::optional<std::string> name,
    detection::DetectionCategory category);

// The built-in list: identifier = CRC-32 of each pattern; input order kept,
// failures logged at debug level and left out.
std::vector<CompiledSignature> compile_patterns_with_ids(const std::vector<std::string>& patterns,
                                                         detection::DetectionCategory category);

// A prepared list of "~body~flags" texts (fresh or read back from the cache).
// Input order kept; malformed texts left out silently, failures logged at
// trace level and left out. Names come from the name table, else
// "cached_{position}".
using SignatureNameLookup = std::function<std::optional<std::string>(std::uint64_t id)>;
std::vector<CompiledSignature> compile_cached_patterns(const std::vector<std::string>& patterns,
                                                       const SignatureNameLookup& name_of,
                                                       detection::DetectionCategory category);
std::vector<CompiledSignature> compile_cached_patterns(const std::vector<std::string>& patterns,
                                                       const SignatureNameTable& names,
                                                       detection::DetectionCategory category);

// The texts every match of a pattern body begins with (compiled caseless or
// not, without extended mode): the body's top-level branches (and the branches of a group it opens
// with, when the group cannot be skipped), each after any "\b", must open
// with a run of at least `kMinLeadingBytes` literal bytes. Empty when some
// branch does not, or when there would be more than `kMaxLeadingTexts`.
// No text is a prefix of another.
struct LeadingTexts {
  std::vector<std::string> texts;
  bool caseless = false;
};
inline constexpr std::size_t kMinLeadingBytes = 3;
inline constexpr std::size_t kMaxLeadingTexts = 8;
[[nodiscard]] LeadingTexts leading_texts(std::string_view body, bool caseless);

// Member scan over a pattern body: (capture group number, member id) for each
// well-formed member marker "(?<X" + 8 hex digits + ">)", in order of
// appearance. Groups are counted as PCRE2 numbers them: non-capturing forms
// (option settings such as "(?J)", atomic "(?>", lookarounds, conditionals,
// back-references and recursion calls, comments, "(*VERB)") take no number.
std::vector<SignatureMember> extract_all_sig_ids(std::string_view body);

// The member markers of a compiled pattern, read from its name table: the
// group numbers PCRE2 actually assigned, ascending. What the prepared-list
// compiler stores, so a hit is always attributed by the real numbering.
std::vector<SignatureMember> member_groups(const pcre2_utils::Pcre2Code& code);

}  // namespace tarnwick::signatures
