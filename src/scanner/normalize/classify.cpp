// Content classification: two cheap tests on the start of a content that
// decide how a file with an uninformative name is treated. Both read at most
// a fixed window, compare raw bytes and allocate nothing.
#include <array>
#include <string_view>

#include "scanner/normalize/normalize.hpp"
#include "scanner/normalize/unicode_text.hpp"
#include "utils/text.hpp"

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

// Names that mark PHP when a "(" follows them directly: "eval" and the
// markers above that end in "(" (their last "(" is where they are found).
constexpr auto kCallNames = std::to_array<std::string_view>({
    "eval", "base64_decode", "gzinflate", "gzuncompress", "str_rot13", "preg_replace", "assert",
    "create_function", "call_user_func", "file_get_contents", "file_put_contents", "fwrite",
    "fopen", "include", "require", "if(isset", "if (isset",
});

// Whether the window holds "eval(" or one of the PHP markers, given that it
// must hold a "$" or a "(" for any of them to count. One walk over the "$"
// and "(" bytes: a "$" is tested for the superglobal markers that start
// there, a "(" for the names that end right before it; only "function "
// needs a search of its own.
bool has_php_marker(std::string_view window) {
  bool dollar_or_paren = false;
  for (std::size_t i = utils::find_either(window, 0, '$', '('); i < window.size();
       i = utils::find_either(window, i + 1, '$', '(')) {
    dollar_or_paren = true;
    if (window[i] == '$') {
      const std::string_view rest = window.substr(i);
      for (std::string_view marker : kPhpMarkers) {
        if (marker[0] == '$' && rest.starts_with(marker)) return true;
      }
      continue;
    }
    const std::string_view before = window.substr(0, i);
    for (std::string_view name : kCallNames) {
      if (before.ends_with(name)) return true;
    }
  }
  return dollar_or_paren && contains(window, "function ");
}

}  // namespace

bool is_likely_php(std::string_view bytes) {
  if (bytes.starts_with("<?")) return true;
  const std::string_view window = bytes.substr(0, kPhpWindowBytes);
  if (contains(window, "<?php")) return true;
  if (has_non_xml_open_tag(window)) return true;
  return has_php_marker(window);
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
