// The product configuration reader over arbitrary file contents.
// Input: the section name, a newline, the key, a newline, then the file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "scratch_file.hpp"
#include "utils/corvane_config.hpp"
#include "utils/debug_form.hpp"

namespace {

std::string_view take_line(std::string_view& in) {
  const size_t nl = in.find('\n');
  const std::string_view line = in.substr(0, nl);
  in = nl == std::string_view::npos ? std::string_view() : in.substr(nl + 1);
  return line;
}

bool is_quote(char c) { return c == '"' || c == '\''; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const tarnwick::fuzz::ScratchFile scratch("corvane-merged.config");
  std::string_view in(reinterpret_cast<const char*>(data), size);
  const std::string_view section = take_line(in);
  const std::string_view key = take_line(in);

  const auto value = tarnwick::utils::read_corvane_config_from(scratch.write(in), section, key);
  if (!value) return 0;
  // A value comes from one line of a UTF-8 file, stripped of its quotes.
  if (!tarnwick::utils::is_valid_utf8(in) || !tarnwick::utils::is_valid_utf8(*value)) std::abort();
  if (value->find('\n') != std::string::npos) std::abort();
  if (!value->empty() && (is_quote(value->front()) || is_quote(value->back()))) std::abort();
  return 0;
}
