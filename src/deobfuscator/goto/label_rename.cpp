// Renaming of labels made of non-word bytes (goto ƪƫ; ... ƪƫ:).
//
// Design note. The rule is sequential: pair by pair, in the order the gotos
// were found, every "goto L;" becomes "goto N; " and every "L:" becomes
// "N:". Done literally that costs two passes over the text per label, and a
// hostile file can hold thousands of labels. When no label contains ":"
// and none starts with whitespace, no replacement can create, split or
// overlap an occurrence of another pair, and the earliest pair whose label
// fits an occurrence is the one that replaces it; then one pass for the
// gotos and one for the definitions give the same text. Labels of the
// other kind take the literal, sequential path, which stops renaming once
// it has searched kMaxLiteralRenameBytes: thousands of such labels in a
// large file would otherwise cost minutes, and only hostile files hold them.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "deobfuscator/goto/unwrap_steps.hpp"
#include "pcre2_utils/pcre2_utils.hpp"
#include "utils/text.hpp"

namespace tarnwick::deobfuscator::goto_ {

namespace {

namespace quick = pcre2_utils::quick;

constexpr std::string_view kLabelGotoPattern = R"((?msi)\bgoto\s+([^\w;]+);)";

// Bytes the literal path may search (two searches of the text per label):
// ample for real scripts, well under a second at worst.
constexpr std::size_t kMaxLiteralRenameBytes = 64u << 20;

struct Pair {
  std::string label;
  std::string name;
};

bool is_pattern_space(unsigned char c) { return utils::is_ascii_space(static_cast<char>(c)); }

// A byte the label pattern's [^\w;] takes (\w is ASCII-only in byte mode),
// less ":", which the one-pass path never meets inside a label.
bool is_label_byte(unsigned char c) {
  const bool ascii_word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '_';
  return !ascii_word && c != ';' && c != ':';
}

void replace_all_plain(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty() || text.find(from) == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = text.find(from, pos);
    if (hit == std::string::npos) break;
    out.append(text, pos, hit - pos).append(to);
    pos = hit + from.size();
  }
  out.append(text, pos);
  text = std::move(out);
}

void rename_sequentially(std::string& working, const std::vector<Pair>& pairs) {
  std::size_t searched = 0;
  for (const Pair& p : pairs) {
    searched += 2 * working.size();
    if (searched > kMaxLiteralRenameBytes) return;
    replace_all_plain(working, "goto " + p.label + ";", "goto " + p.name + "; ");
    replace_all_plain(working, p.label + ":", p.name + ":");
  }
}

// Labels reversed into a trie, so the labels that end right before a ":"
// are found by walking back from it once.
class SuffixTrie {
 public:
  void add(std::string_view label, std::size_t pair) {
    uint32_t node = 0;
    for (std::size_t i = label.size(); i-- > 0;) {
      const uint64_t key = edge_key(node, static_cast<unsigned char>(label[i]));
      auto it = edges_.find(key);
      if (it == edges_.end()) {
        it = edges_.emplace(key, static_cast<uint32_t>(pair_at_.size())).first;
        pair_at_.push_back(kNone);
      }
      node = it->second;
    }
    if (pair_at_[node] == kNone) pair_at_[node] = pair;
  }

  // The lowest pair whose label ends at `end` in `text`, and its length.
  struct Hit {
    std::size_t pair = kNone;
    std::size_t length = 0;
  };
  Hit longest_lowest(std::string_view text, std::size_t end) const {
    Hit best;
    uint32_t node = 0;
    for (std::size_t i = end; i-- > 0;) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (!is_label_byte(c)) break;
      auto it = edges_.find(edge_key(node, c));
      if (it == edges_.end()) break;
      node = it->second;
      if (pair_at_[node] < best.pair) best = {pair_at_[node], end - i};
    }
    return best;
  }

  static constexpr std::size_t kNone = SIZE_MAX;

 private:
  static uint64_t edge_key(uint32_t node, unsigned char c) {
    return (static_cast<uint64_t>(node) << 8) | c;
  }
  std::unordered_map<uint64_t, uint32_t> edges_;
  std::vector<std::size_t> pair_at_{kNone};  // node 0 is the root
};

std::string rename_gotos_once(std::string_view text, const std::vector<Pair>& pairs,
                              const std::unordered_map<std::string_view, std::size_t>& first) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  std::size_t pos = 0;
  while ((pos = text.find("goto ", pos)) != std::string_view::npos) {
    std::size_t end = pos + 5;
    while (end < text.size() && is_label_byte(static_cast<unsigned char>(text[end]))) ++end;
    auto it = end < text.size() && text[end] == ';' ? first.find(text.substr(pos + 5, end - pos - 5))
                                                    : first.end();
    if (it == first.end()) {
      pos += 5;
      continue;
    }
    out.append(text.substr(copied, pos - copied)).append("goto ").append(pairs[it->second].name);
    out.append("; ");
    copied = pos = end + 1;
  }
  out.append(text.substr(copied));
  return out;
}

std::string rename_definitions_once(std::string_view text, const std::vector<Pair>& pairs,
                                    const SuffixTrie& trie) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  for (std::size_t pos = text.find(':'); pos != std::string_view::npos; pos = text.find(':', pos + 1)) {
    const SuffixTrie::Hit hit = trie.longest_lowest(text, pos);
    if (hit.pair == SuffixTrie::kNone) continue;
    const std::size_t start = pos - hit.length;
    out.append(text.substr(copied, start - copied)).append(pairs[hit.pair].name);
    copied = pos;  // the ":" itself is copied with the next gap
  }
  out.append(text.substr(copied));
  return out;
}

void rename_in_one_pass(std::string& working, const std::vector<Pair>& pairs) {
  std::unordered_map<std::string_view, std::size_t> first;
  SuffixTrie trie;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (first.emplace(pairs[i].label, i).second) trie.add(pairs[i].label, i);
  }
  std::string gotos = rename_gotos_once(working, pairs, first);
  working = rename_definitions_once(gotos, pairs, trie);
}

bool one_pass_applies(const std::vector<Pair>& pairs) {
  for (const Pair& p : pairs) {
    if (p.label.find(':') != std::string::npos) return false;
    if (is_pattern_space(static_cast<unsigned char>(p.label.front()))) return false;
    for (char c : p.label) {
      if (!is_label_byte(static_cast<unsigned char>(c))) return false;
    }
  }
  return true;
}

}  // namespace

void rename_labels(std::string& working, LabelCounter& counter) {
  std::vector<Pair> pairs;
  for (const pcre2_utils::GroupList& m : quick::captures_iter(kLabelGotoPattern, working)) {
    if (m.size() < 2 || !m[1] || m[1]->empty()) continue;
    pairs.push_back({*m[1], counter.next()});
  }
  if (pairs.empty()) return;
  if (one_pass_applies(pairs)) {
    rename_in_one_pass(working, pairs);
  } else {
    rename_sequentially(working, pairs);
  }
}

}  // namespace tarnwick::deobfuscator::goto_
