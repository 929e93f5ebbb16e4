// Content classification: two cheap tests on the start of a content that
// decide how a file with an uninformative name is treated. Both read at most
// a fixed window, compare raw bytes and allocate nothing.
#include <array>
#include <string_view>

#include "scanner/normalize/normalize.hpp"
#include "scanner/normalize/unicode_text.hpp"

namespace tarnwick::scanner::normalize {
namespace {

// Strings whose presence (with a "$" or "(" somewhere) marks PHP code.
constexpr auto kPhpMarkers = std::to_array<std::string_view>({
    "$_GET", "$_POST", "$_REQUEST", "$_COOKIE", "$_SERVER", "$_FILES", "$_SESSION",
    "base64_decode(", "gzinflate(", "gzuncompress(", "str_rot13(", "preg_replace(", "assert(",
    "create_function(", "call_user_func(", "file_get_contents(", "file_put_contents(", "fwrite(",
    "fopen(", "include(", "require(", "function ", "if(isset(", "if (isset(",
});

// Tag openings (compared case-insensitively) that mark an HTML page.
constexpr auto kHtmlOpenings = std::to_array<std::string_view>({
    "<!doctype", "<html", "<head", "<body", "<title", "<meta", "<link", "<script", "<style",
    "<noscript", "<div", "<table", "<form", "<input", "<iframe", "<img", "<svg", "<nav",
    "<section", "<footer", "<h1", "<h2", "<h3", "<h4", "<h5", "<h6", "<a ", "<p ", "<p>",
});

bool contains(std::string_view text, std::string_view needle) {
  return text.find(needle) != std::string_view::npos;
}

// An "<?" that is not the start of "<?xml" (all five bytes inside the
// window) marks PHP; one in the window's last four bytes always counts.
bool has_non_xml_open_tag(std::string_view window) {
  std::size_t pos = window.find("<?");
  while (pos != std::string_view::npos) {
    if (window.substr(pos, 5) != "<?xml") return true;
    pos = window.find("<?", pos + 2);
  }
  return false;
}

}  // namespace

bool is_likely_php(std::string_view bytes) {
  if (bytes.starts_with("<?")) return true;
  const std::string_view window = bytes.substr(0, kPhpWindowBytes);
  if (contains(window, "<?php")) return true;
  if (has_non_xml_open_tag(window)) return true;
  if (!contains(window, "$") && !contains(window, "(")) return false;
  if (contains(window, "eval(")) return true;
  for (std::string_view marker : kPhpMarkers) {
    if (contains(window, marker)) return true;
  }
  return false;
}

bool is_likely_html(std::string_view bytes) {
  const std::string_view window = bytes.substr(0, kHtmlWindowBytes);
  for (std::size_t pos = window.find('<'); pos != std::string_view::npos;
       pos = window.find('<', pos + 1)) {
    const std::string_view rest = window.substr(pos);
    for (std::string_view opening : kHtmlOpenings) {
      if (rest.size() >= opening.size() && detail::ascii_iequals(rest.substr(0, opening.size()), opening)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace tarnwick::scanner::normalize
