// Finding the first eval(...) call of a text whose parentheses balance.
//
// Candidates are the "eval" words met in code context (literals and comments
// skipped) that are followed, after spacing and block comments, by "(". A
// candidate's call ends at the ")" that balances its "(", where parentheses
// are counted outside literals only (comments are not recognised while
// counting). The answer is the first candidate, in text order, whose
// parentheses balance.
//
// Counting from every candidate to the end of the text costs quadratic time
// on text made of unbalanced calls. Instead one sweep from the first
// candidate's "(" follows the literal state machine of every count at once.
// Two counts that reach the same state at the same byte continue identically
// from there, and at most five states exist, so at most five distinct
// counts are ever alive; each keeps the candidates whose "(" it still holds
// open in a heap keyed by their nesting level. A ")" in code state closes
// the candidates whose level equals the count's depth. When two counts
// merge, the smaller heap moves into the larger one, its levels shifted by
// the difference of the two depths. Counts that hold no candidate are
// dropped; with none alive the sweep jumps to the next candidate.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "php_vm/splice/reconstruct.hpp"
#include "php_vm/splice/text.hpp"

namespace tarnwick::php_vm {

using namespace splice;

namespace {

struct Candidate {
  std::size_t start;  // the "e" of "eval"
  std::size_t open;   // its "("
};

// Literal states of a parenthesis count.
enum class LitState : uint8_t { Code, Single, Double, SingleEscape, DoubleEscape };

LitState step(LitState s, char c) {
  switch (s) {
    case LitState::Code:
      return c == '\'' ? LitState::Single : c == '"' ? LitState::Double : LitState::Code;
    case LitState::Single:
      return c == '\\' ? LitState::SingleEscape : c == '\'' ? LitState::Code : LitState::Single;
    case LitState::Double:
      return c == '\\' ? LitState::DoubleEscape : c == '"' ? LitState::Code : LitState::Double;
    case LitState::SingleEscape:
      return LitState::Single;
    case LitState::DoubleEscape:
      return LitState::Double;
  }
  return s;
}

// A candidate held open by a count: its nesting level in the count's frame.
struct Open {
  int64_t level;
  uint32_t candidate;
  bool operator<(const Open& o) const { return level < o.level; }
};

struct Count {
  LitState state = LitState::Code;
  int64_t depth = 0;
  std::vector<Open> open;  // max-heap by level
};

// The eval candidates of the code-context scan, in text order.
std::vector<Candidate> find_candidates(std::string_view t) {
  std::vector<Candidate> out;
  const std::size_t n = t.size();
  std::size_t p = 0;
  while (p < n) {
    const char c = t[p];
    if (is_quote(c)) {
      p = skip_literal(t, p);
      continue;
    }
    if (at_line_comment(t, p)) {
      p = t.find('\n', p);
      if (p == npos) break;  // the rest is a comment: no further candidate
      continue;
    }
    if (at_block_comment(t, p)) {
      p = skip_block_comment(t, p);
      continue;
    }
    if ((c == 'e' || c == 'E') && starts_with_ci_at(t, p, "eval") &&
        (p == 0 || !is_ident(t[p - 1])) && (p + 4 >= n || !is_ident(t[p + 4]))) {
      std::size_t q = p + 4;
      while (q < n) {
        if (is_spacing(t[q])) {
          ++q;
        } else if (at_block_comment(t, q)) {
          q = skip_block_comment(t, q);
        } else {
          break;
        }
      }
      if (q + 1 < n && t[q] == '(') out.push_back({p, q});
    }
    ++p;
  }
  return out;
}

void merge_into(Count& big, Count& small) {
  const int64_t shift = big.depth - small.depth;
  for (Open o : small.open) {
    o.level += shift;
    big.open.push_back(o);
    std::push_heap(big.open.begin(), big.open.end());
  }
  small.open.clear();
}

// Merges counts that are in the same state and drops those holding nothing.
void normalise(std::vector<Count>& counts) {
  for (std::size_t i = 0; i < counts.size(); ++i) {
    for (std::size_t j = i + 1; j < counts.size();) {
      if (counts[j].state != counts[i].state) {
        ++j;
        continue;
      }
      if (counts[j].open.size() > counts[i].open.size()) std::swap(counts[i], counts[j]);
      merge_into(counts[i], counts[j]);
      counts.erase(counts.begin() + static_cast<std::ptrdiff_t>(j));
    }
  }
  std::erase_if(counts, [](const Count& c) { return c.open.empty(); });
}

}  // namespace

std::optional<EvalSpan> find_eval_span(std::string_view text) {
  const std::vector<Candidate> candidates = find_candidates(text);
  if (candidates.empty()) return std::nullopt;
  const std::size_t n = text.size();
  std::vector<std::size_t> close(candidates.size(), npos);  // position after ")"
  std::size_t next = 0;  // next candidate to join a count
  std::vector<Count> counts;
  std::size_t p = candidates[0].open;
  auto span_of = [&](std::size_t j) {
    std::size_t end = close[j];
    if (end < n && text[end] == ';') ++end;
    return EvalSpan{candidates[j].start, end};
  };
  while (p < n) {
    if (counts.empty()) {
      if (next >= candidates.size()) break;
      p = std::max(p, candidates[next].open);
    }
    const char c = text[p];
    const bool is_candidate = next < candidates.size() && candidates[next].open == p;
    Count* code = nullptr;
    for (Count& k : counts) {
      if (k.state == LitState::Code) code = &k;
    }
    if (is_candidate && code == nullptr) {
      counts.emplace_back();
      code = &counts.back();
    }
    for (Count& k : counts) {
      if (k.state == LitState::Code && c == '(') {
        ++k.depth;
        if (&k == code && is_candidate) {
          k.open.push_back({k.depth, static_cast<uint32_t>(next)});
          std::push_heap(k.open.begin(), k.open.end());
        }
      } else if (k.state == LitState::Code && c == ')') {
        while (!k.open.empty() && k.open.front().level == k.depth) {
          const uint32_t j = k.open.front().candidate;
          std::pop_heap(k.open.begin(), k.open.end());
          k.open.pop_back();
          close[j] = p + 1;
          if (j == 0) return span_of(j);  // nothing comes before the first
        }
        --k.depth;
      }
      k.state = step(k.state, c);
    }
    if (is_candidate) ++next;
    normalise(counts);
    ++p;
  }
  for (std::size_t j = 0; j < candidates.size(); ++j) {
    if (close[j] != npos) return span_of(j);
  }
  return std::nullopt;
}

}  // namespace tarnwick::php_vm
