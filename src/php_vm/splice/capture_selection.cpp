#include "php_vm/splice/capture_selection.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "php_vm/splice/text.hpp"

namespace tarnwick::php_vm {

using namespace splice;

namespace {

// Captures shorter than this say nothing.
constexpr std::size_t kMinCaptureBytes = 10;
// A capture seen more often than this is loop noise, not a layer.
constexpr uint32_t kMaxCopies = 3;
// Comment-marker density is judged on the first this many bytes.
constexpr std::size_t kDensityWindow = 500;
// unset( heads shorter than this are cleanup statements, not payloads.
constexpr std::size_t kShortUnsetBytes = 200;
// create_function bodies and echoed output shorter than this are no result.
constexpr std::size_t kMinBodyBytes = 20;
constexpr std::size_t kMinOutputBytes = 20;

std::string_view head_of(std::string_view capture) { return ltrim_ws(capture); }

bool is_call_head(std::string_view head) {
  return head.starts_with("eval(") || head.starts_with("assert(");
}

// "##" and "/*" pairs: at least 5 of them, and at least one per 50 bytes.
bool is_marker_dense(std::string_view capture) {
  const std::size_t m = std::min(capture.size(), kDensityWindow);
  std::size_t pairs = 0;
  // Pairs may overlap, so "###" counts as two.
  for (std::size_t p = 0; p + 2 <= m; ++p) {
    if ((capture[p] == '#' && capture[p + 1] == '#') ||
        (capture[p] == '/' && capture[p + 1] == '*')) {
      ++pairs;
    }
  }
  // The second test matters only above 250 bytes: a full window of 500 needs 10 pairs, while
  // anything up to 250 bytes needs just 5.
  return pairs >= 5 && 50 * pairs >= m;
}

// Tells whether a capture is unfit to be the leaf. The limits are exact: a text seen three times
// still counts and one seen four times does not; an "unset(" text of 199 bytes is skipped and one
// of 200 is kept.
bool passed_over(std::string_view capture, uint32_t copies) {
  const std::size_t h = capture.size();
  if (h < kMinCaptureBytes || copies > kMaxCopies || is_marker_dense(capture)) return true;
  const std::string_view head = head_of(capture);
  return is_call_head(head) || (h < kShortUnsetBytes && head.starts_with("unset("));
}

struct Threshold {
  std::size_t floor;   // H: the alternative must be longer than this
  std::size_t factor;  // I: and longer than the leaf times this
};

// `r` is the leaf's length, and a rival must beat both numbers. For a leaf of 30 bytes the floor
// of 100 decides, as 30 * 3 is 90; for one of 300 bytes the factor does, asking for more than
// 2400. Longer leaves are harder to displace.
Threshold threshold_for(std::size_t r) {
  if (r < 50) return {100, 3};
  if (r < 200) return {200, 5};
  if (r < 500) return {500, 8};
  if (r < 1000) return {1000, 20};
  return {5000, 200};
}

// "eval(" or "eval (" followed, after whitespace, by a quote.
bool is_quoted_eval_wrapper(std::string_view capture) {
  const std::string_view head = head_of(capture);
  std::size_t after = 0;
  if (head.starts_with("eval(")) {
    after = 5;
  } else if (head.starts_with("eval (")) {
    after = 6;
  } else {
    return false;
  }
  const std::size_t q = skip_ws(head, after);
  return q < head.size() && is_quote(head[q]);
}

}  // namespace

std::optional<std::string_view> find_leaf_eval_result(const std::vector<std::string>& captures) {
  if (captures.empty()) return std::nullopt;
  // The keys are views into `captures`, so counting copies no text.
  std::unordered_map<std::string_view, uint32_t> copies_of;
  copies_of.reserve(captures.size());
  for (const std::string& c : captures) ++copies_of[c];
  std::vector<uint32_t> copies(captures.size());
  for (std::size_t i = 0; i < captures.size(); ++i) copies[i] = copies_of[captures[i]];

  std::size_t leaf = captures.size();
  // Walks from the newest capture to the oldest, since nested evals are captured after the code
  // that runs them. The decrement inside the condition lets the unsigned index stop at 0.
  for (std::size_t i = captures.size(); i-- > 0;) {
    if (!passed_over(captures[i], copies[i])) {
      leaf = i;
      break;
    }
  }
  // Every capture was passed over: the newest one of at least `kMinCaptureBytes` is still better
  // than no answer.
  if (leaf == captures.size()) {
    for (std::size_t i = captures.size(); i-- > 0;) {
      if (captures[i].size() >= kMinCaptureBytes) return std::string_view(captures[i]);
    }
    return std::nullopt;
  }

  std::string_view result = captures[leaf];
  std::size_t r = result.size();
  const std::string* longest = nullptr;
  for (std::size_t i = 0; i < captures.size(); ++i) {
    if (copies[i] > kMaxCopies || is_call_head(head_of(captures[i]))) continue;
    // Among equally long captures the later one wins. Marker density and "unset(" heads are not
    // tested here, only copies and call heads.
    if (longest == nullptr || captures[i].size() >= longest->size()) longest = &captures[i];
  }
  const Threshold t = threshold_for(r);
  if (longest != nullptr && longest->size() > r * t.factor && longest->size() > t.floor) {
    result = *longest;
    r = result.size();
  }
  if (leaf > 0) {
    const std::string& before = captures[leaf - 1];
    // Prefers the quoted eval just before the leaf when it is only slightly longer than the
    // result. For `r` = 100 the bound is 120, so lengths 101 to 119 qualify. `r` may by now be the
    // length of `longest`, not of the leaf.
    if (is_quoted_eval_wrapper(before) && before.size() > r && before.size() < (6 * r) / 5) {
      result = before;
    }
  }
  return result;
}

std::optional<std::string_view> best_deobfuscation_result(const CaptureSet& set) {
  // A body this much longer than a short leaf says more than the leaf.
  constexpr std::size_t kShortLeafBytes = 500;
  constexpr std::size_t kLongBodyBytes = 1000;
  constexpr std::size_t kLongBodyFactor = 10;
  const std::optional<std::string_view> leaf = find_leaf_eval_result(set.eval_results);
  if (!set.create_function_bodies.empty()) {
    const std::string* body = nullptr;
    for (const std::string& b : set.create_function_bodies) {
      if (body == nullptr || b.size() >= body->size()) body = &b;
    }
    if (leaf && body->size() >= kMinBodyBytes && leaf->size() < kShortLeafBytes) {
      // A leaf of 50 bytes loses to a body of 1001, which passes both bounds; a leaf of 300 loses
      // only to a body above 3000.
      const bool leaf_wins =
          body->size() <= kLongBodyBytes || body->size() <= kLongBodyFactor * leaf->size();
      return leaf_wins ? *leaf : std::string_view(*body);
    }
    if (leaf) return leaf;
    if (body->size() >= kMinBodyBytes) return std::string_view(*body);
  } else if (leaf) {
    return leaf;
  }
  // Also reached when bodies exist but the longest is under `kMinBodyBytes` and there is no leaf.
  if (set.output.size() > kMinOutputBytes) return strip_output_eval_wrapper(set.output);
  return std::nullopt;
}

std::string_view strip_output_eval_wrapper(std::string_view text) {
  std::size_t p = skip_ws(text, 0);
  if (p == text.size() || !starts_with_at(text, p, "{${")) return text;
  p = skip_ws(text, p + 3);
  if (!starts_with_at(text, p, "eval")) return text;
  p += 4;
  // Rejects longer names such as "evaluate", where "eval" is only a prefix.
  if (p < text.size() && is_ident(text[p])) return text;
  p = skip_ws(text, p);
  if (p >= text.size() || text[p] != '(') return text;
  const std::size_t open = p;
  std::size_t e = rtrim_ws(text).size();
  if (e == 0 || text[e - 1] != '}') return text;
  e = rtrim_ws(text.substr(0, e - 1)).size();
  if (e == 0 || text[e - 1] != '}') return text;
  e = rtrim_ws(text.substr(0, e - 1)).size();
  if (e == 0 || text[e - 1] != ')' || e - 1 <= open) return text;
  // In "{${eval(X)}}" `open` is 7 and `e` has shrunk from 12 to 10, just past the ")", so one byte
  // from index 8 is returned: X.
  return text.substr(open + 1, e - 1 - open - 1);
}

}  // namespace tarnwick::php_vm
