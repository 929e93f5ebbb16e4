/*
 * Produces the text forms the signature layers work on: two transforms that build a new string of
 * the input's length, and two ways of cutting text into lines. The splitters return views into the
 * caller's buffer, so that buffer must outlive the result. Nothing here checks the UTF-8; reversal
 * trusts the lead byte alone.
 */
#include "signatures/text_layers.hpp"


namespace tarnwick::signatures::text {
namespace {

// Length of the UTF-8 sequence starting with `lead`; 1 for stray bytes so
// that a walk always advances.
std::size_t seq_len(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

}  // namespace

std::string reverse_chars(std::string_view utf8) {
  std::string out(utf8.size(), '\0');
  std::size_t i = 0;
  std::size_t w = utf8.size();
  while (i < utf8.size()) {
    std::size_t n = seq_len(static_cast<unsigned char>(utf8[i]));
    // A sequence cut short by the end of input is clamped to the bytes left, so `w` cannot drop
    // below zero.
    if (i + n > utf8.size()) n = utf8.size() - i;
    w -= n;
    out.replace(w, n, utf8.substr(i, n));
    i += n;
  }
  return out;
}

std::string rot13(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if ((c >= 'a' && c <= 'm') || (c >= 'A' && c <= 'M')) {
      c = static_cast<char>(c + 13);
    } else if ((c >= 'n' && c <= 'z') || (c >= 'N' && c <= 'Z')) {
      c = static_cast<char>(c - 13);
    }
  }
  return out;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    std::size_t end = lf;
    // Without `end > start`, an empty line would look at the byte before its own start.
    if (end > start && text[end - 1] == '\r') --end;
    lines.push_back(text.substr(start, end - start));
    start = lf + 1;
  }
  return lines;
}

std::vector<std::string_view> split_lf(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) {
      // `start` may equal the size here, so "a\n" gives "a" and an empty part.
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, lf - start));
    start = lf + 1;
  }
}

}  // namespace tarnwick::signatures::text
