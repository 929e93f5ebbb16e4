// Inline base64 eval expansion.
//
// Each pass walks the content once. Every recognised expression starts with
// "eval(", so the walk looks for "eval(" and then tells which of the three
// spellings (if any) starts there; that finds the earliest expression of any
// kind without searching for each spelling separately. The literal is read
// as a run of base64 alphabet bytes that must end at its closing quote, so a
// malformed expression costs no more than the bytes it spans.
//
// Hostile input is bounded without changing what a bounded run produces:
// - A compressed literal is inflated only as far as it may grow: the smaller
//   of the per-layer cap and the room the content cap still leaves. A stream
//   that needs more is refused at that point (an unbounded run would refuse
//   it too, after inflating it in full).
// - Refusals of compressed literals are remembered by payload: a stream that
//   is broken (or too big for the per-layer cap) is refused at once the next
//   time; one that only lacked room is refused at once while the room is no
//   larger than before.
// - All content walked and all bytes inflated are charged to one work bound;
//   when it runs out, no further literal is decoded.
#include "scanner/base64_expand/base64_expand.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

#include <openssl/sha.h>

#include "deobfuscator/helpers/decode_ops.hpp"
#include "utils/inflate.hpp"
#include "utils/log.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::scanner::base64_expand {

namespace {

namespace decode_ops = deobfuscator::helpers::decode_ops;

constexpr std::string_view kLogTarget = "tarnwick::scanner::base64_expand";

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


enum class InflateStatus : uint8_t { Ok, Broken, OverCap };

struct Inflated {
  InflateStatus status = InflateStatus::Broken;
  std::string out;
};

// Inflates a zlib stream or raw deflate data through the one inflate loop.
// The stream must end properly and give 1..cap bytes; inflation stops once
// the output passes `cap`, so it produces at most cap plus one piece.
Inflated inflate_bounded(std::string_view data, int window_bits, std::size_t cap,
                         std::size_t& produced_total) {
  Inflated r;
  bool over = false;
  const auto done = utils::inflate_stream(data, window_bits, [&](std::string_view piece) {
    produced_total += piece.size();
    if (r.out.size() + piece.size() > cap) {
      over = true;
      return false;
    }
    r.out.append(piece);
    return true;
  });
  if (over) {
    r.status = InflateStatus::OverCap;
    r.out.clear();
  } else if (done && !r.out.empty()) {
    r.status = InflateStatus::Ok;
  } else {
    r.out.clear();
  }
  return r;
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

// A compressed literal refused earlier: either for good (broken, empty or
// over the per-layer cap), or because it needed more than `needed_over`
// bytes of room.
struct Refusal {
  bool for_good = false;
  std::size_t needed_over = 0;
};

// The kind byte and the SHA-256 of the payload: small keys for long
// payloads, and no payload an attacker writes can pass for another.
std::string refusal_key(std::string_view payload, Kind kind) {
  std::string key(1 + SHA256_DIGEST_LENGTH, static_cast<char>(kind));
  SHA256(reinterpret_cast<const unsigned char*>(payload.data()), payload.size(),
         reinterpret_cast<unsigned char*>(key.data() + 1));
  return key;
}

// State of one call, shared by its passes.
class Expander {
 public:
  Expander(std::size_t input_size, const ExpansionLimits& limits, ExpansionStats& stats)
      : max_content_(limits.max_content_bytes),
        work_left_(limits.max_work_bytes != 0 ? limits.max_work_bytes : work_bound_for(input_size)),
        stats_(stats) {}

  bool out_of_work() const { return stats_.work_bound_reached; }

  // Charges walking `bytes` of content; false (and the bound reached) when
  // the work left does not cover it.
  bool charge_walk(std::size_t bytes) {
    if (bytes > work_left_) {
      reach_bound();
      return false;
    }
    work_left_ -= bytes;
    stats_.scanned_bytes += bytes;
    return true;
  }

  // One pass over `c`: the rewritten content and whether it changed.
  std::pair<std::string, bool> pass(std::string_view c);

 private:
  void reach_bound() {
    if (!stats_.work_bound_reached) {
      TW_DEBUG("inline base64 expansion stopped at its work bound ({} bytes walked, {} inflated)",
               stats_.scanned_bytes, stats_.inflated_bytes);
    }
    stats_.work_bound_reached = true;
  }

  std::optional<std::string> decode(std::string_view payload, Kind kind, std::size_t room);
  std::optional<std::string> inflate_remembered(std::string_view payload, Kind kind,
                                                std::size_t room);

  std::size_t max_content_;
  std::size_t work_left_;
  ExpansionStats& stats_;
  // Key: see refusal_key.
  std::unordered_map<std::string, Refusal> refused_;
};

std::optional<std::string> Expander::inflate_remembered(std::string_view payload, Kind kind,
                                                        std::size_t room) {
  const std::string key = refusal_key(payload, kind);
  const std::size_t layer_cap = std::min(room, kMaxInflatedBytes);
  if (auto it = refused_.find(key); it != refused_.end()) {
    if (it->second.for_good || layer_cap <= it->second.needed_over) {
      ++stats_.refusals_reused;
      if (!it->second.for_good) ++stats_.refused_for_room;
      return std::nullopt;
    }
  }
  auto raw = decode_ops::decode_base64_bytes(decode_ops::bytes_to_latin1(payload));
  if (!raw) {
    refused_[key] = Refusal{true, 0};
    return std::nullopt;
  }
  // Never inflate past the work left (the inflater may give one piece past
  // its cap before it sees the cap passed): reaching it ends decoding.
  if (work_left_ <= utils::kInflateOutputChunk) {
    reach_bound();
    return std::nullopt;
  }
  const std::size_t work_cap = work_left_ - utils::kInflateOutputChunk;
  const bool work_limited = work_cap <= layer_cap;
  const std::size_t cap = work_limited ? work_cap : layer_cap;
  std::size_t produced = 0;
  Inflated inflated = inflate_bounded(
      *raw, kind == Kind::Zlib ? utils::kZlibBits : utils::kRawDeflateBits, cap, produced);
  stats_.inflated_bytes += produced;
  work_left_ -= std::min(work_left_, produced);
  switch (inflated.status) {
    case InflateStatus::Ok:
      return std::move(inflated.out);
    case InflateStatus::Broken:
      refused_[key] = Refusal{true, 0};
      return std::nullopt;
    case InflateStatus::OverCap:
      if (work_limited) {
        reach_bound();
      } else if (cap == kMaxInflatedBytes) {
        refused_[key] = Refusal{true, 0};
      } else {
        refused_[key] = Refusal{false, cap};
        ++stats_.refused_for_room;
      }
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> Expander::decode(std::string_view payload, Kind kind, std::size_t room) {
  if (kind == Kind::Plain) {
    // Base64 shrinks: the decoded bytes always fit in the expression's place.
    return decode_ops::decode_base64_bytes(decode_ops::bytes_to_latin1(payload));
  }
  return inflate_remembered(payload, kind, room);
}

std::pair<std::string, bool> Expander::pass(std::string_view c) {
  std::string out;
  out.reserve(c.size());
  bool changed = false;
  std::size_t p = 0;       // copied up to here
  std::size_t search = 0;  // next place to look for "eval("
  while (!out_of_work()) {
    const std::size_t start = c.find(kEvalOpen, search);
    if (start == std::string_view::npos) break;
    const Spelling* s = spelling_at(c, start);
    if (s == nullptr) {
      search = start + 1;
      continue;
    }
    out.append(c.substr(p, start - p));
    std::optional<std::string> decoded;
    std::size_t end = 0;
    if (auto lit = read_literal(c, start + s->prefix.size(), s->closing)) {
      end = lit->end;
      if (end < c.size() && c[end] == ';') ++end;
      // An expansion that does not grow the content is always made; a
      // larger one only while the whole content stays within its cap.
      const std::size_t kept = out.size() + (c.size() - end);
      const std::size_t room = std::max(end - start, max_content_ > kept ? max_content_ - kept : 0);
      decoded = decode(lit->payload, s->kind, room);
      if (decoded && decoded->size() > room) decoded.reset();
    }
    if (decoded) {
      out.append(*decoded);
      changed = true;
      ++stats_.expanded;
      p = search = end;
    } else {
      out.append(kEvalOpen);
      p = search = start + kEvalOpen.size();
    }
  }
  out.append(c.substr(p));
  return {std::move(out), changed};
}

bool has_markers(std::string_view c) {
  return c.find(kEvalOpen) != std::string_view::npos &&
         c.find("base64_decode") != std::string_view::npos;
}

}  // namespace

std::string expand_inline_base64_evals(std::string_view content) {
  return expand_inline_base64_evals(content, ExpansionLimits{});
}

std::string expand_inline_base64_evals(std::string_view content, const ExpansionLimits& limits,
                                       ExpansionStats* stats) {
  ExpansionStats local;
  ExpansionStats& st = stats != nullptr ? *stats : local;
  st = ExpansionStats{};
  std::string current(content);
  if (content.find("base64_decode") == std::string_view::npos) return current;
  Expander expander(content.size(), limits, st);
  for (std::size_t pass = 0; pass < kMaxPasses; ++pass) {
    if (!has_markers(current)) break;
    if (utils::sys::default_env().steady_now() > limits.deadline) {
      st.deadline_reached = true;
      break;
    }
    if (!expander.charge_walk(current.size())) break;
    ++st.passes;
    auto [next, changed] = expander.pass(current);
    if (!changed || next == current) break;
    current = std::move(next);
    if (expander.out_of_work()) break;
  }
  return current;
}

}  // namespace tarnwick::scanner::base64_expand
