// Inline base64 eval expansion.
//
// Each pass walks the content once. Every recognised expression starts with
// "eval(", so the walk looks for "eval(" and then tells which of the three
// spellings (if any) starts there; that finds the earliest expression of any
// kind without searching for each spelling separately. The literal is read
// as a run of base64 alphabet bytes that must end at its closing quote, so a
// malformed expression costs no more than the bytes it spans.
#include "scanner/base64_expand/base64_expand.hpp"

#include <array>
#include <optional>


#include "deobfuscator/helpers/decode_ops.hpp"
#include "utils/inflate.hpp"

namespace tarnwick::scanner::base64_expand {

namespace {

namespace decode_ops = deobfuscator::helpers::decode_ops;

enum class Kind : uint8_t { Zlib, RawDeflate, Plain };

struct Spelling {
  std::string_view prefix;
  Kind kind;
  std::size_t closing;  // ")" bytes that must follow the literal
};

constexpr std::array<Spelling, 3> kSpellings = {{
    {"eval(gzuncompress(base64_decode(", Kind::Zlib, 3},
    {"eval(gzinflate(base64_decode(", Kind::RawDeflate, 3},
    {"eval(base64_decode(", Kind::Plain, 2},
}};

constexpr std::string_view kEvalOpen = "eval(";

bool is_base64_byte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/' || c == '=';
}

const Spelling* spelling_at(std::string_view content, std::size_t pos) {
  for (const Spelling& s : kSpellings) {
    if (content.substr(pos, s.prefix.size()) == s.prefix) return &s;
  }
  return nullptr;
}

// Inflates a zlib stream or raw deflate data through the one inflate loop.
// The stream must end properly and give 1..kMaxInflatedBytes bytes.
std::optional<std::string> inflate_bounded(std::string_view data, int window_bits) {
  std::string out;
  const auto done = utils::inflate_stream(data, window_bits, [&](std::string_view piece) {
    if (out.size() + piece.size() > kMaxInflatedBytes) return false;
    out.append(piece);
    return true;
  });
  if (!done || out.empty()) return std::nullopt;
  return out;
}

std::optional<std::string> decode_payload(std::string_view payload, Kind kind) {
  auto raw = decode_ops::decode_base64_bytes(decode_ops::bytes_to_latin1(payload));
  if (!raw) return std::nullopt;
  switch (kind) {
    case Kind::Plain:
      return raw;
    case Kind::Zlib:
      return inflate_bounded(*raw, utils::kZlibBits);
    case Kind::RawDeflate:
      return inflate_bounded(*raw, utils::kRawDeflateBits);
  }
  return std::nullopt;
}

// The quoted literal at `q` and the closing parentheses after it. Gives the
// payload and the position right after the parentheses.
struct Literal {
  std::string_view payload;
  std::size_t end;
};

std::optional<Literal> read_literal(std::string_view c, std::size_t q, std::size_t closing) {
  if (q + 1 >= c.size() || (c[q] != '\'' && c[q] != '"')) return std::nullopt;
  const char quote = c[q];
  std::size_t i = q + 1;
  while (i < c.size() && is_base64_byte(static_cast<unsigned char>(c[i]))) ++i;
  if (i >= c.size() || c[i] != quote) return std::nullopt;
  const std::string_view payload = c.substr(q + 1, i - q - 1);
  if (payload.size() < kMinPayloadChars) return std::nullopt;
  const std::size_t parens = i + 1;
  if (parens + closing > c.size()) return std::nullopt;
  for (std::size_t k = 0; k < closing; ++k) {
    if (c[parens + k] != ')') return std::nullopt;
  }
  return Literal{payload, parens + closing};
}

struct PassResult {
  std::string content;
  bool changed = false;
};

PassResult expand_pass(std::string_view c) {
  PassResult r;
  r.content.reserve(c.size());
  std::size_t p = 0;       // copied up to here
  std::size_t search = 0;  // next place to look for "eval("
  while (true) {
    const std::size_t start = c.find(kEvalOpen, search);
    if (start == std::string_view::npos) break;
    const Spelling* s = spelling_at(c, start);
    if (s == nullptr) {
      search = start + 1;
      continue;
    }
    r.content.append(c.substr(p, start - p));
    std::optional<std::string> decoded;
    std::size_t end = 0;
    if (auto lit = read_literal(c, start + s->prefix.size(), s->closing)) {
      end = lit->end;
      if (end < c.size() && c[end] == ';') ++end;
      decoded = decode_payload(lit->payload, s->kind);
      const std::size_t projected = r.content.size() + (decoded ? decoded->size() : 0) + (c.size() - end);
      if (decoded && decoded->size() > end - start && projected > kMaxExpandedBytes) decoded.reset();
    }
    if (decoded) {
      r.content.append(*decoded);
      r.changed = true;
      p = search = end;
    } else {
      r.content.append(kEvalOpen);
      p = search = start + kEvalOpen.size();
    }
  }
  r.content.append(c.substr(p));
  return r;
}

bool has_markers(std::string_view c) {
  return c.find(kEvalOpen) != std::string_view::npos &&
         c.find("base64_decode") != std::string_view::npos;
}

}  // namespace

std::string expand_inline_base64_evals(std::string_view content) {
  std::string current(content);
  if (content.find("base64_decode") == std::string_view::npos) return current;
  for (std::size_t pass = 0; pass < kMaxPasses; ++pass) {
    if (!has_markers(current)) break;
    PassResult next = expand_pass(current);
    if (!next.changed || next.content == current) break;
    current = std::move(next.content);
  }
  return current;
}

}  // namespace tarnwick::scanner::base64_expand
