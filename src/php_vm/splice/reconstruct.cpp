/*
 * Puts a captured payload into the scanned PHP text in place of its eval call. reconstruct_source
 * takes the selected capture, may trim it or add a tail from another capture, and passes it to
 * replace_eval, which branches on whether the file has an eval span. With a span, the text before
 * and after the call is judged separately; without one, the payload is wrapped in the file's open
 * tag and joined to the ordinary code the scanners find. Much of the work is done on views into
 * the file and captures, so these must stay unchanged during the call.
 */
#include "php_vm/splice/reconstruct.hpp"

#include <algorithm>

#include "php_vm/splice/scanners.hpp"
#include "php_vm/splice/text.hpp"

namespace tarnwick::php_vm {

using namespace splice;

namespace {

// Used when the file has no open tag. Its trailing space already separates it from the payload, so
// wrap_payload adds no line feed.
constexpr std::string_view kDefaultOpenTag = "<?php ";

std::string cat(std::initializer_list<std::string_view> parts) {
  std::size_t n = 0;
  for (std::string_view p : parts) n += p.size();
  std::string out;
  out.reserve(n);
  for (std::string_view p : parts) out.append(p);
  return out;
}

// Drops a final "?>" and the whitespace after it.
void cut_final_close_tag(std::string& text) {
  const std::size_t n = rtrim_ws(text).size();
  if (std::string_view(text).substr(0, n).ends_with("?>")) text.resize(n - 2);
}

// The file-reading statement "$x = file(__FILE__);" and what follows it in
// the kept prefix: the position of its "$", or npos.
std::size_t file_reading_statement(std::string_view k) {
  // Shorter prefixes cannot hold an open tag and the statement.
  constexpr std::size_t kMinPrefix = 14;
  const std::string_view trimmed = rtrim_ws(k);
  if (!trimmed.ends_with(";") || trimmed.size() < kMinPrefix) return npos;
  const std::size_t f = rfind_ci(k, "file(__file__)");
  if (f == npos) return npos;
  // Walks backwards over "$name =" from the call. In "$i=1; $a = file(__FILE__);" the call is at
  // 11, the "=" at 9 and the "$" at 6, so 6 is returned and "$i=1; " stays.
  std::size_t i = f;
  while (i > 0 && is_ws(k[i - 1])) --i;
  if (i == 0 || k[i - 1] != '=') return npos;
  --i;
  while (i > 0 && is_ws(k[i - 1])) --i;
  while (i > 0 && is_ident(k[i - 1])) --i;
  if (i == 0 || k[i - 1] != '$') return npos;
  const std::size_t dollar = i - 1;
  std::size_t b = dollar;
  while (b > 0 && is_ws(k[b - 1])) --b;
  // The "$" has to begin a statement. In "$b = $a = file(__FILE__);" it follows an "=", and
  // cutting there would leave half an assignment, so the answer is npos.
  const bool after_statement = b == 0 || k[b - 1] == ';' || k[b - 1] == '>' ||
                               (b >= 2 && k[b - 2] == '*' && k[b - 1] == '/');
  return after_statement ? dollar : npos;
}

// The payload begins, after whitespace, with "?>".
std::string splice_close_tag_payload(std::string_view file, std::string_view payload,
                                     const EvalSpan& s) {
  const std::string_view t = extract_php_open_tag(file);
  const std::string_view r = strip_obfuscation_wrapper(file.substr(s.end));
  // A span that starts inside t leaves here, because the subtraction below would wrap.
  if (s.start < t.size()) return cat({t, strip_leading_close_open(payload), r});
  const std::string_view m = file.substr(t.size(), s.start - t.size());
  // A few bytes of plain code before the call stay; the payload's "?>" goes.
  constexpr std::size_t kMaxPlainPrefix = 99;
  const std::size_t non_ws = count_non_ws(m);
  if (non_ws >= 1 && non_ws <= kMaxPlainPrefix && !contains_obfuscation_pattern(m)) {
    const std::string_view body = ltrim_ws(payload).substr(2);
    return cat({strip_block_comments(file.substr(0, s.start)), body, r});
  }
  // v counts from the end of the open tag, hence t.size() is added back. On this route the payload
  // keeps its "?>".
  if (const std::size_t v = find_clean_prefix_boundary_inner(m, 2); v != 0) {
    return cat({strip_block_comments(file.substr(0, t.size() + v)), payload, r});
  }
  return cat({t.empty() ? kDefaultOpenTag : t, strip_leading_close_open(payload), r});
}

std::string splice_at_span(std::string_view file, std::string_view payload, const EvalSpan& s) {
  const std::string_view trimmed = trim_ws(payload);
  // A payload ending in "?><?" replaces the whole file: "?>hi?><?" loses its first and last two
  // bytes and becomes "hi?>".
  if (!trimmed.empty() && trimmed.ends_with("?><?")) {
    std::string_view inner = trimmed;
    if (inner.starts_with("?>")) inner.remove_prefix(2);
    inner.remove_suffix(2);
    return std::string(trim_ws(inner));
  }
  if (ltrim_ws(payload).starts_with("?>")) return splice_close_tag_payload(file, payload, s);

  const std::string_view t = extract_php_open_tag(file);
  if (s.start < t.size()) return std::string(payload);
  const std::string_view m = file.substr(t.size(), s.start - t.size());
  // Both tests are needed: plain helper functions carry no marker, and a prefix with a marker may
  // still hold ordinary statements. A prefix that meets both is cut down to the open tag.
  const bool dropped = contains_obfuscation_pattern(m) && is_obfuscation_only_prefix(m);
  std::string_view k = dropped ? t : file.substr(0, s.start);
  if (const std::size_t dollar = file_reading_statement(k); dollar != npos) k = k.substr(0, dollar);
  std::string out = cat({k, payload});
  const std::string_view r = strip_obfuscation_wrapper(file.substr(s.end));
  if (!r.empty() && dropped) {
    const std::string_view lead = ltrim_ws(r);
    if (lead.starts_with("?>") && ltrim_ws(lead.substr(2)).starts_with("<?") &&
        !rtrim_ws(payload).ends_with("?>")) {
      out.append(" ?>");
    }
    out.append(strip_block_comments(r));
  } else {
    out.append(r);
  }
  return out;
}

// With no eval call to aim at, the payload takes the place of the file's code. Without a top-level
// "?>" a clean suffix may survive; with one, the text after it survives, along with a clean prefix
// if there is one, or else a final die or exit statement.
std::string splice_without_span(std::string_view file, std::string_view payload) {
  const std::string_view t = extract_php_open_tag(file);
  const std::optional<std::size_t> close = find_top_level_close_tag(file);
  if (!close) {
    if (const std::optional<std::size_t> s = find_clean_code_suffix(file)) {
      return cat({wrap_payload(payload, file), " ", strip_block_comments(file.substr(*s))});
    }
    return maybe_prepend_php_tag(wrap_payload(payload, file), payload, file);
  }
  const std::size_t e = *close;
  // The first "<?" can come after the "?>" that was found; returning here keeps e - t.size() from
  // wrapping.
  if (t.size() > e) return wrap_payload(payload, file);
  // k is a copy without comments, so b is an offset into k and must not be used on file.
  const std::string k = strip_block_comments(file.substr(t.size(), e - t.size()));
  const std::size_t b = find_clean_prefix_boundary_inner(k, 1);
  const std::string_view x = file.substr(e);
  if (has_meaningful_suffix(x)) {
    std::string w = wrap_payload(payload, file);
    std::string out;
    if (b == 0) {
      out = std::move(w);
    } else {
      const std::string_view w_view = w;
      out = cat({t, std::string_view(k).substr(0, b), w_view.substr(extract_php_open_tag(w).size())});
    }
    // x begins with the "?>" at e, so a close tag at the end of the wrapped payload would be
    // doubled.
    cut_final_close_tag(out);
    out.append(strip_block_comments(x));
    return out;
  }
  if (const std::optional<std::string_view> d = find_pre_close_statement(file.substr(0, e))) {
    std::string w = wrap_payload(payload, file);
    cut_final_close_tag(w);
    return cat({w, *d, x});
  }
  std::string w = wrap_payload(payload, file);
  if (rtrim_ws(payload).ends_with("?>")) w.append(x);
  return maybe_prepend_php_tag(std::move(w), payload, file);
}

// The span must come from this same file, since its offsets are applied to it directly.
std::string replace_eval(std::string_view file, std::string_view payload,
                         const std::optional<EvalSpan>& span) {
  return span ? splice_at_span(file, payload, *span) : splice_without_span(file, payload);
}

// A selected capture that closes a die guard's brace loses that brace when
// the file has no eval call of its own.
std::string_view cut_die_guard_brace(std::string_view p) {
  const std::string_view rt = rtrim_ws(p);
  if (rt.size() < 2 || rt.back() != '}') return p;
  const std::size_t brace = rt.size() - 1;
  const std::string_view before = rtrim_ws(rt.substr(0, brace));
  if (!before.ends_with("die;") && !before.ends_with("exit;")) return p;
  const std::size_t end = before.size();
  // Signed, so that a stray "}" takes it below zero instead of wrapping. In "if($a){die;}" the
  // depth before the last brace is 1 and that brace goes; in "if($a){b();} if($c){die;}" an
  // earlier block has closed on the way, so the text stays whole.
  int64_t depth = 0;
  bool closed_on_the_way = false;
  std::size_t i = 0;
  while (i < end) {
    const char c = p[i];
    if (is_quote(c)) {
      i = skip_literal(p, i, end);
      continue;
    }
    if (c == '{') ++depth;
    if (c == '}' && --depth == 0 && i != 0) closed_on_the_way = true;
    ++i;
  }
  if (depth == 1 && !closed_on_the_way) return p.substr(0, brace);
  return p;
}

// Multiplying by four avoids rounding: of 20 bytes, 5 odd ones give 20 and the capture passes,
// while 6 give 24 and it does not. Bytes from 128 up count as odd, non-ASCII UTF-8 letters
// included.
bool mostly_non_printable(std::string_view capture) {
  std::size_t odd = 0;
  for (const char ch : capture) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 128 || (b < 32 && b != '\t' && b != '\n' && b != '\r')) ++odd;
  }
  return odd * 4 > capture.size();
}

// A tail another capture lends to the selected one: the code after its own
// eval call, or its trailing line comment. The search ends at the first
// capture that has neither.
std::optional<std::string> borrowed_tail(const std::vector<std::string>& captures,
                                         std::string_view p) {
  constexpr std::size_t kMinCapture = 20;
  constexpr std::size_t kMaxTail = 200;
  for (const std::string& cap : captures) {
    if (cap == p || cap.size() < kMinCapture || mostly_non_printable(cap)) continue;
    // Declared outside the branches because tail may view its characters until the copy at the end
    // of the loop body.
    std::optional<std::string> comment;
    std::string_view tail;
    if (const std::optional<EvalSpan> s = find_eval_span(cap)) {
      tail = strip_obfuscation_cleanup(std::string_view(cap).substr(s->end));
      if (tail.empty()) continue;
    } else if ((comment = find_trailing_comment(cap))) {
      tail = *comment;
    } else {
      return std::nullopt;
    }
    const std::string_view tt = trim_ws(tail);
    if (tt.empty() || tt == "<?" || tt == "?>" || tt == "<?php" || tt.size() >= kMaxTail ||
        find_eval_span(tt)) {
      continue;
    }
    return std::string(tail);
  }
  return std::nullopt;
}

}  // namespace

// "php" is matched in either case, and spaces but not line feeds are taken after it: "hi<?php f"
// gives the first 8 bytes. The result is a view into text.
std::string_view extract_php_open_tag(std::string_view text) {
  const std::size_t p = text.find("<?");
  if (p == npos) return {};
  if (starts_with_ci_at(text, p + 2, "php")) {
    std::size_t q = p + 5;
    while (q < text.size() && text[q] == ' ') ++q;
    return text.substr(0, q);
  }
  return text.substr(0, p + 2);
}

std::string strip_leading_close_open(std::string_view payload) {
  const std::size_t i = skip_ws(payload, 0);
  if (!starts_with_at(payload, i, "?>")) return std::string(payload);
  std::size_t k = i + 2;
  while (k < payload.size() && is_ws(payload[k])) {
    // A line break between the tags leaves the payload as it is, and so does the lack of
    // whitespace: "?> <?php x" becomes "<?php x", while "?><?php x" is unchanged.
    if (payload[k] == '\n' || payload[k] == '\r') return std::string(payload);
    ++k;
  }
  if (k == i + 2 || !starts_with_at(payload, k, "<?")) return std::string(payload);
  return cat({payload.substr(0, i), payload.substr(k)});
}

std::string wrap_payload(std::string_view payload, std::string_view file) {
  std::string_view t = extract_php_open_tag(file);
  if (t.empty()) t = kDefaultOpenTag;
  std::string out;
  if (ltrim_ws(payload).starts_with("?>")) {
    out = cat({t, strip_leading_close_open(payload)});
  } else if (payload.starts_with("<?")) {
    out = std::string(payload);
  } else {
    out.reserve(t.size() + 1 + payload.size());
    out.append(t);
    // Without this line feed "<?php" and "echo" would run together as "<?phpecho".
    if (!is_ws(t.back())) out.push_back('\n');
    out.append(payload);
  }
  if (rtrim_ws(file).ends_with("?>") && !rtrim_ws(out).ends_with("?>")) out.append("\r\n?>");
  return out;
}

// wrap_payload does not put the file's tag before a payload that begins with "<?", so it is added
// here; other payloads already have it.
std::string maybe_prepend_php_tag(std::string wrapped, std::string_view payload,
                                  std::string_view file) {
  const std::string_view t = extract_php_open_tag(file);
  if (t.empty() || !payload.starts_with("<?")) return wrapped;
  return cat({t, wrapped});
}

std::string replace_eval_in(std::string file, std::string_view payload) {
  return replace_eval(file, payload, find_eval_span(file));
}

std::optional<std::string> reconstruct_source(const CaptureSet& set, std::string_view file) {
  const std::optional<std::string_view> best = best_deobfuscation_result(set);
  if (!best) return std::nullopt;
  const std::optional<EvalSpan> span = find_eval_span(file);
  std::string_view p = *best;
  if (!span && !p.empty()) p = cut_die_guard_brace(p);
  const std::vector<std::string>& captures = set.eval_results;
  if (captures.size() >= 2) {
    if (const std::optional<std::string> tail = borrowed_tail(captures, p)) {
      return replace_eval(file, cat({p, *tail}), span);
    }
  }
  std::string out = replace_eval(file, p, span);
  // Large leaf: a doubled close tag left at the end of the splice goes.
  constexpr std::size_t kLargeLeaf = 100;
  const bool p_is_longest =
      std::none_of(captures.begin(), captures.end(),
                   [&](const std::string& c) { return c.size() > p.size(); });
  if (captures.size() >= 2 && p.size() >= kLargeLeaf && p_is_longest) {
    // Cutting at n - 2 removes the second "?>" together with any whitespace behind it.
    const std::size_t n = rtrim_ws(out).size();
    if (std::string_view(out).substr(0, n).ends_with("?>?>")) out.resize(n - 2);
  }
  return out;
}

}  // namespace tarnwick::php_vm
