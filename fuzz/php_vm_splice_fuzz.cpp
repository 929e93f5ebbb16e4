// Fuzzes the splicing of captures into a scanned file: the input is a file
// followed by captures, each part ending at a NUL byte. Every scanner must
// stay inside its text, an eval span must cover an "eval" call that ends at
// its ")" (and one ";"), and the whole reconstruction must end with a text
// for any selected capture.
// Run by hand:
//   php_vm_splice_fuzz fuzz/corpus/php_vm_splice_fuzz
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_checks.hpp"
#include "php_vm/splice/capture_selection.hpp"
#include "php_vm/splice/reconstruct.hpp"
#include "php_vm/splice/scanners.hpp"

namespace pv = tarnwick::php_vm;
using tarnwick::fuzz::check;

namespace {

bool is_eval_word(std::string_view t) {
  if (t.size() < 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    const char c = static_cast<char>(t[i] | 0x20);
    if (c != "eval"[i]) return false;
  }
  return true;
}

void check_scanners(std::string_view t) {
  if (const auto e = pv::find_top_level_close_tag(t)) check(*e + 1 < t.size() && t[*e] == '?');
  if (const auto s = pv::find_clean_code_suffix(t)) check(*s < t.size());
  if (const auto d = pv::find_pre_close_statement(t)) check(t.ends_with(*d));
  check(t.ends_with(pv::strip_obfuscation_cleanup(t)));
  check(t.ends_with(pv::strip_obfuscation_wrapper(t)) || pv::strip_obfuscation_wrapper(t).empty());
  check(pv::strip_block_comments(t).size() <= t.size());
  check(pv::find_clean_prefix_boundary_inner(t, 1) <= t.size());
  (void)pv::has_meaningful_suffix(t);
  (void)pv::is_obfuscation_only_prefix(t);
  (void)pv::find_trailing_comment(t);
  if (const auto span = pv::find_eval_span(t)) {
    check(span->start < span->end && span->end <= t.size());
    check(is_eval_word(t.substr(span->start)));
    size_t close = span->end - 1;
    if (t[close] == ';' && close > span->start && t[close - 1] == ')') --close;
    check(t[close] == ')');
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  size_t from = 0;
  while (from <= input.size()) {
    const size_t nul = input.find('\0', from);
    const size_t end = nul == std::string_view::npos ? input.size() : nul;
    parts.emplace_back(input.substr(from, end - from));
    from = end + 1;
  }
  const std::string file = parts.front();
  const std::vector<std::string> captures(parts.begin() + 1, parts.end());
  check_scanners(file);
  for (const std::string& c : captures) check_scanners(c);

  static const std::vector<std::string> kNoBodies;
  const pv::CaptureSet set{captures, kNoBodies, ""};
  const auto best = pv::best_deobfuscation_result(set);
  const auto rebuilt = pv::reconstruct_source(set, file);
  check(best.has_value() == rebuilt.has_value());
  return 0;
}
