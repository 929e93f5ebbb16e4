// Finishing of the walked text: leftover labels removed, C escapes undone,
// and short hex literals folded into plain quoted strings.
#include <array>
#include <optional>

#include "deobfuscator/goto/unwrap_steps.hpp"
#include "deobfuscator/helpers/safe_exec.hpp"
#include "deobfuscator/helpers/string_ops.hpp"
#include "pcre2_utils/pcre2_utils.hpp"
#include "deobfuscator/helpers/interpreter_hooks.hpp"

namespace tarnwick::deobfuscator::goto_ {

namespace {

namespace p2 = pcre2_utils;
namespace quick = pcre2_utils::quick;
namespace safe_exec = helpers::safe_exec;

constexpr std::string_view kHex2binPattern = R"re((?msi)hex2bin\s*\((?|"([^"]*)"|'([^']*)')\))re";
constexpr std::string_view kPackPattern =
    R"re((?msi)pack\s*\(\s*"([^"]+)"\s*,\s*(?|"([^"]*)"|'([^']*)')\s*\))re";

bool is_ascii_word(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Removes every "word:" left in the text: up to 20 ASCII word bytes directly
// before a ":" that is not followed by "//" (so "http://" stays), taking the
// ":" too; of a longer word only its last 20 bytes go. Written out by hand:
// as a pattern, each byte of a long word run costs 20 steps of backtracking.
std::string drop_leftover_labels(std::string_view text) {
  constexpr std::size_t kMaxWordBytes = 20;
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  for (std::size_t colon = text.find(':'); colon != std::string_view::npos;
       colon = text.find(':', colon + 1)) {
    if (text.substr(colon + 1, 2) == "//") continue;
    std::size_t start = colon;
    while (start > copied && colon - start < kMaxWordBytes && is_ascii_word(text[start - 1])) --start;
    if (start == colon) continue;
    out.append(text.substr(copied, start - copied));
    copied = colon + 1;
  }
  out.append(text.substr(copied));
  return out;
}

std::optional<std::string> run_hex2bin(const std::string& hex) {
  const std::array<std::string, 1> args{hex};
  if (safe_exec::convert_to_safe_func("hex2bin")) return safe_exec::execute_wrapper_core("hex2bin", args);
  return helpers::run_interpreter_function("hex2bin", args);
}

std::string group_or_empty(const p2::GroupList& g, std::size_t i) {
  return i < g.size() && g[i] ? *g[i] : std::string();
}

// The decoded value as a single-quoted PHP literal; the match itself when
// nothing was decoded.
std::string quoted_hex2bin(const p2::GroupList& g, std::size_t arg) {
  auto value = run_hex2bin(group_or_empty(g, arg));
  if (!value) return group_or_empty(g, 0);
  std::string out = "'";
  for (char c : *value) {
    if (c == '\'') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('\'');
  return out;
}

}  // namespace

std::string finish_output(std::string_view out) {
  std::string text = helpers::string_ops::stripcslashes_latin1(drop_leftover_labels(out));
  if (text.find("hex2bin(") != std::string::npos) {
    text = quick::replace_all(kHex2binPattern, text,
                              [](const p2::GroupList& g) { return quoted_hex2bin(g, 1); });
  }
  if (text.find("pack(") != std::string::npos) {
    text = quick::replace_all(kPackPattern, text, [](const p2::GroupList& g) {
      if (group_or_empty(g, 1) != "H*") return group_or_empty(g, 0);
      return quoted_hex2bin(g, 2);
    });
  }
  return text;
}

}  // namespace tarnwick::deobfuscator::goto_
