// The allow-list lookup and the dispatch table of the safe PHP functions.
#include "deobfuscator/helpers/safe_exec.hpp"

#include <algorithm>

#include "deobfuscator/helpers/safe_functions.hpp"
#include "deobfuscator/helpers/safe_text.hpp"
#include "deobfuscator/helpers/interpreter_hooks.hpp"

namespace tarnwick::deobfuscator::helpers::safe_exec {
namespace {

// The names are literals with static lifetime, so views of them can be handed to callers.
struct SafeFunction {
  std::string_view name;
  // The functions index their required arguments without checking, so this must cover the highest
  // index such a function reads unconditionally.
  size_t needs;  // minimum argument count
  fns::Result (*run)(fns::Args);
};

// One row per allow-listed name, in the order of SAFE_FUNCTIONS.
constexpr std::array<SafeFunction, 57> kTable = {{
    {"base64_decode", 1, fns::base64_decode},
    {"base64_encode", 1, fns::base64_encode},
    {"urldecode", 1, fns::urldecode},
    {"rawurldecode", 1, fns::urldecode},
    {"htmlspecialchars_decode", 1, fns::htmlspecialchars_decode},
    {"html_entity_decode", 1, fns::html_entity_decode},
    {"convert_uudecode", 1, fns::convert_uudecode},
    {"utf8_encode", 1, fns::unchanged},
    {"utf8_decode", 1, fns::unchanged},
    {"gzinflate", 1, fns::gzinflate},
    {"gzdecode", 1, fns::gzdecode},
    {"gzuncompress", 1, fns::gzuncompress},
    {"bzdecompress", 1, fns::bzdecompress},
    {"strrev", 1, fns::strrev},
    {"str_rot13", 1, fns::str_rot13},
    {"stripslashes", 1, fns::stripslashes},
    {"stripcslashes", 1, fns::stripcslashes},
    {"str_replace", 3, fns::str_replace},
    {"str_repeat", 2, fns::str_repeat},
    {"strtr", 3, fns::strtr},
    {"substr", 1, fns::substr},
    {"str_pad", 2, fns::str_pad},
    {"chunk_split", 1, fns::chunk_split},
    {"implode", 1, fns::implode},
    {"join", 1, fns::implode},
    {"preg_replace", 0, fns::no_result},
    {"strtolower", 1, fns::strtolower},
    {"strtoupper", 1, fns::strtoupper},
    {"ucfirst", 1, fns::ucfirst},
    {"lcfirst", 1, fns::lcfirst},
    {"strlen", 1, fns::strlen},
    {"ord", 1, fns::ord},
    {"chr", 1, fns::chr},
    {"sprintf", 1, fns::sprintf},
    {"trim", 1, fns::trim},
    {"ltrim", 1, fns::ltrim},
    {"rtrim", 1, fns::rtrim},
    {"hex2bin", 1, fns::hex2bin},
    {"bin2hex", 1, fns::bin2hex},
    {"hexdec", 1, fns::hexdec},
    {"octdec", 1, fns::octdec},
    {"dechex", 1, fns::dechex},
    {"decoct", 1, fns::decoct},
    {"base_convert", 1, fns::base_convert},
    {"intval", 1, fns::intval},
    {"pack", 2, fns::pack},
    {"unpack", 0, fns::no_result},
    {"md5", 1, fns::md5},
    {"sha1", 1, fns::sha1},
    {"crc32", 1, fns::crc32},
    {"explode", 2, fns::explode},
    {"array_reverse", 1, fns::array_reverse},
    {"array_map", 2, fns::array_map},
    {"strstr", 2, fns::strstr},
    {"stristr", 2, fns::stristr},
    {"str_ireplace", 3, fns::str_ireplace},
    {"strcmp", 2, fns::strcmp},
}};

constexpr bool table_matches_allow_list() {
  // Runs at compile time. Comparing by position means that a row added, removed or moved in only
  // one of the two lists stops the build.
  for (size_t i = 0; i < kTable.size(); ++i) {
    if (kTable[i].name != SAFE_FUNCTIONS[i]) return false;
  }
  return true;
}
static_assert(table_matches_allow_list(), "dispatch table out of step with SAFE_FUNCTIONS");

// The longest allow-listed name; longer candidates cannot match, so the
// lower-casing of a hostile, huge "name" is never paid for.
constexpr size_t kLongestName = 23;
// Room for whitespace and "@" around a name before it is normalised.
constexpr size_t kMaxRawNameLength = 256;

// An exact, case-sensitive scan, so the name must be normalised first. The pointer refers to the
// static table and is null when nothing matches.
const SafeFunction* find_function(std::string_view canonical) {
  for (const auto& f : kTable) {
    if (f.name == canonical) return &f;
  }
  return nullptr;
}

}  // namespace

// Maps a name as written in a script to its table entry: " @Base64_Decode " is lower-cased,
// trimmed and freed of its "@", giving "base64_decode". An unknown name gives no value.
std::optional<std::string_view> convert_to_safe_func(std::string_view name) {
  // Checked on the raw name before lower-casing, whose cost grows with the input.
  if (name.size() > kMaxRawNameLength) return std::nullopt;
  const std::string lowered = text::unicode_lower(name);
  // Whitespace has to go first, or an "@" behind it would not be at the front for the loop that
  // removes it. `candidate` points into `lowered`.
  std::string_view candidate = text::trim(lowered, true, true);
  while (candidate.starts_with('@')) candidate.remove_prefix(1);
  if (candidate.size() > kLongestName) return std::nullopt;
  const SafeFunction* f = find_function(candidate);
  if (f == nullptr) return std::nullopt;
  // Returns the table's own name, not `candidate`, whose storage ends with this call.
  return f->name;
}

// Runs allow-listed functions only and does not turn to the interpreter. No value can mean an
// unknown name, too few arguments or a function that gave no result; the caller cannot tell these
// apart.
std::optional<std::string> execute_wrapper_core(std::string_view name,
                                                std::span<const std::string> args) {
  const auto canonical = convert_to_safe_func(name);
  if (!canonical) return std::nullopt;
  // Cannot be null: the canonical name came from this same table.
  const SafeFunction* f = find_function(*canonical);
  // This is the only count check before the functions index their arguments. Surplus arguments are
  // passed along.
  if (args.size() < f->needs) return std::nullopt;
  return f->run(args);
}

std::optional<std::string> execute_wrapper(std::string_view name,
                                           std::span<const std::string> args) {
  // The name alone decides the route: an allow-listed function that fails is not tried again in
  // the interpreter. Other names go on exactly as given, without lower-casing or trimming.
  if (convert_to_safe_func(name)) return execute_wrapper_core(name, args);
  return run_interpreter_function(name, args);
}

}  // namespace tarnwick::deobfuscator::helpers::safe_exec
