/*
 * Looks up one value in a line-based configuration text. A lookup loads the file within the size
 * cap, turns it down unless it is valid UTF-8, then scans it line by line, carrying nothing
 * between lines except whether the current section is the requested one. An unreadable file and an
 * absent key both end in nullopt, so a caller cannot tell them apart.
 */
#include "utils/corvane_config.hpp"

#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/text.hpp"

namespace tarnwick::utils {
namespace {

// Quotes need not match or pair up: `"'a'"` becomes `a`, and a text of quotes alone becomes empty.
std::string_view strip_quotes(std::string_view v) {
  auto is_quote = [](char c) { return c == '"' || c == '\''; };
  while (!v.empty() && is_quote(v.front())) v.remove_prefix(1);
  while (!v.empty() && is_quote(v.back())) v.remove_suffix(1);
  return v;
}

bool is_section_header(std::string_view line) {
  return line.ends_with(':') && line.find(' ') == std::string_view::npos;
}

// Walks the lines of `text` and returns the first value of `key` in any
// occurrence of `section`.
std::optional<std::string> find_value(std::string_view text, std::string_view section,
                                      std::string_view key) {
  const std::string header = std::string(section) + ":";
  bool in_section = false;
  while (!text.empty()) {
    const std::size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    // Without a newline the rest is the last line; `npos + 1` would wrap to 0 and restart the
    // scan.
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    line = trim_unicode_whitespace(line);  // also drops the CR of a CR LF
    if (line.empty() || line.starts_with('#')) continue;
    if (is_section_header(line)) {
      // Assigned at each header, so another section's header closes the requested one and a later
      // repeat reopens it.
      in_section = line == header;
      continue;
    }
    if (!in_section) continue;
    // The first colon splits the line, so `time: 10:30` gives key `time` and value `10:30`.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    if (trim_unicode_whitespace(line.substr(0, colon)) != key) continue;
    return std::string(strip_quotes(trim_unicode_whitespace(line.substr(colon + 1))));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> read_corvane_config(std::string_view section, std::string_view key) {
  return read_corvane_config_from(std::filesystem::path(kCorvaneConfigPath), section, key);
}

std::optional<std::string> read_corvane_config_from(const std::filesystem::path& path,
                                                    std::string_view section,
                                                    std::string_view key) {
  auto text = read_file_bounded(path, kCorvaneConfigMaxBytes);
  if (!text || !is_valid_utf8(*text)) return std::nullopt;
  return find_value(*text, section, key);
}

}  // namespace tarnwick::utils
