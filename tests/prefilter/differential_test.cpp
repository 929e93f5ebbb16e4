// Differential test of the prefilter against PCRE2: random signature
// patterns are generated together with texts they should match; for every
// text that a compiled signature really matches, the signature must be a
// candidate (no false negative), and the automaton's literal hits must equal
// a naive caseless substring search. Patterns go through both compile paths
// the engines use: the single-pattern compiler of the built-in set and the
// prepared (marked, prefix-merged, "~...~msi") lists of a database.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "pcre2_utils/pcre2_utils.hpp"
#include "prefilter/prefilter.hpp"
#include "signatures/pattern_compile.hpp"
#include "signatures/signatures.hpp"
#include "utils/log.hpp"

namespace {

namespace pf = tarnwick::prefilter;
namespace sig = tarnwick::signatures;
namespace pcre = tarnwick::pcre2_utils;

constexpr std::size_t kPatterns = 2500;
constexpr std::size_t kTextsPerPattern = 3;
constexpr std::size_t kMixedTexts = 300;
constexpr int kMaxDepth = 4;

// A generated pattern: its text and a few texts it is meant to match.
struct Sample {
  std::string pattern;
  std::vector<std::string> texts;
};

// Builds a pattern and, in step, random texts that follow it: each node
// renders its pattern text and gives one instance text per call.
class Generator {
 public:
  explicit Generator(std::uint32_t seed) : rng_(seed) {}

  Sample sample() {
    extended_ = coin(8);
    const bool top_alt = coin(6);
    std::vector<Node> branches;
    const int n = top_alt ? 2 + int(rng_() % 3) : 1;
    for (int i = 0; i < n; ++i) branches.push_back(sequence(0));
    Sample s;
    if (extended_) s.pattern = "(?x)";
    for (int i = 0; i < n; ++i) s.pattern += (i ? "|" : "") + branches[i].text;
    for (std::size_t t = 0; t < kTextsPerPattern; ++t) {
      const Node& b = branches[rng_() % branches.size()];
      s.texts.push_back(junk() + b.instance(rng_) + junk());
    }
    return s;
  }

  std::string junk() {
    std::string j;
    const int words = int(rng_() % 3);
    for (int i = 0; i < words; ++i) j += pick(kVocabulary) + " ";
    return j;
  }

 private:
  struct Node {
    std::string text;
    std::function<std::string(std::mt19937&)> instance;
  };

  static inline const std::vector<std::string> kVocabulary = {
      "eval", "base64_decode", "gzinflate", "system", "exec", "shell_exec", "assert",
      "preg_replace", "create_function", "str_rot13", "coinhive", "passthru", "include",
      "ab", "cd", "xyz", "foo", "bar", "baz", "wp-config", "\xC3\x84" "bcd", "r00t",
      "document.write", "$_POST", "x{2}", "a|b", "(c)", "[d]", "#tag", "q u"};

  bool coin(unsigned one_in) { return rng_() % one_in == 0; }
  template <typename T>
  const T& pick(const std::vector<T>& v) { return v[rng_() % v.size()]; }

  static std::string flip_case(std::string s, std::mt19937& rng) {
    for (char& c : s) {
      if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && rng() % 3 == 0) c ^= 0x20;
    }
    return s;
  }

  std::string escape(const std::string& w) const {
    std::string out;
    for (char c : w) {
      if (std::string_view("\\^$.|?*+()[]{}~#").find(c) != std::string_view::npos ||
          (extended_ && c == ' ')) {
        out += '\\';
      }
      out += c;
    }
    return out;
  }

  Node literal() {
    const std::string w = pick(kVocabulary);
    if (coin(10)) return {"\\Q" + w + "\\E", [w](std::mt19937& r) { return flip_case(w, r); }};
    return {escape(w), [w](std::mt19937& r) { return flip_case(w, r); }};
  }

  Node atom() {
    struct Fixed {
      const char* text;
      const char* instance;
    };
    static const std::vector<Fixed> kAtoms = {
        {"\\s*", " "}, {"\\s+", "\t "}, {"\\d+", "42"}, {"\\(", "("}, {"\\$", "$"},
        {"\\.", "."}, {"\\x41", "a"}, {"\\x{42}", "B"}, {"\\n", "\n"}, {"\\w+", "w1"},
        {"\\b", ""}, {".", "z"}, {"[a-z]+", "qz"}, {"[]x]", "]"}, {"[[:alpha:]]", "k"},
        {"[^'\"]*", "abc"}, {"[|)(]", "|"}, {"['\"]", "'"}, {"(?#c|d)", ""}, {"(?i)", ""},
        {"\\065", "5"}, {"\\e", "\x1b"}, {"[\\]a]", "]"}, {"\\Qx|y\\E", "x|y"}};
    const Fixed& f = pick(kAtoms);
    const std::string inst = f.instance;
    return {f.text, [inst](std::mt19937&) { return inst; }};
  }

  Node group(int depth) {
    Node inner = alternation_or_sequence(depth + 1);
    switch (rng_() % 7) {
      case 0: return {"(" + inner.text + ")", inner.instance};
      case 1: return {"(?<g" + std::to_string(++names_) + ">" + inner.text + ")", inner.instance};
      case 2: return {"(?>" + inner.text + ")", inner.instance};
      case 3: return {"(?=" + inner.text + ")" + "(?:" + unnamed(inner.text) + ")", inner.instance};
      case 4: {
        Node other = sequence(depth + 1);
        return {"(?!" + other.text + ")", [](std::mt19937&) { return std::string(); }};
      }
      case 5: return {"(?i:" + inner.text + ")", inner.instance};
      default: return {"(?:" + inner.text + ")", inner.instance};
    }
  }

  // A copy of a rendered text with its named groups made non-capturing, so
  // the copy adds no second group of the same name.
  static std::string unnamed(std::string text) {
    for (std::size_t at = text.find("(?<g"); at != std::string::npos; at = text.find("(?<g", at)) {
      text.replace(at, text.find('>', at) + 1 - at, "(?:");
    }
    return text;
  }

  Node alternation_or_sequence(int depth) {
    if (!coin(2)) return sequence(depth);
    std::vector<Node> alts;
    const int n = 2 + int(rng_() % 4);
    std::string text;
    for (int i = 0; i < n; ++i) {
      alts.push_back(coin(8) ? Node{"", [](std::mt19937&) { return std::string(); }}
                             : sequence(depth));
      text += (i ? "|" : "") + alts.back().text;
    }
    return {text, [alts](std::mt19937& r) { return alts[r() % alts.size()].instance(r); }};
  }

  Node quantified(Node n) {
    struct Q {
      const char* text;
      int min;
      int max;
    };
    static const std::vector<Q> kQuants = {{"?", 0, 1},     {"*", 0, 2},    {"+", 1, 2},
                                           {"{0,2}", 0, 2}, {"{00,1}", 0, 1}, {"{2}", 2, 2},
                                           {"{1,3}", 1, 3}, {"*?", 0, 2},   {"?+", 0, 1},
                                           {"{,2}", 0, 0}};
    const Q& q = pick(kQuants);
    const std::string body = "(?:" + n.text + ")";
    const int lo = q.min;
    const int hi = q.max;
    return {body + q.text, [n, lo, hi](std::mt19937& r) {
              std::string s;
              const int times = lo + int(r() % unsigned(hi - lo + 1));
              for (int i = 0; i < times; ++i) s += n.instance(r);
              return s;
            }};
  }

  Node sequence(int depth) {
    std::vector<Node> parts;
    const int n = 1 + int(rng_() % 4);
    for (int i = 0; i < n; ++i) {
      Node part;
      const unsigned kind = rng_() % 10;
      if (kind < 4 || depth >= kMaxDepth) {
        part = coin(3) ? atom() : literal();
      } else if (kind < 7) {
        part = group(depth);
      } else {
        part = literal();
        // A quantifier on the literal's last byte.
        if (part.text.size() > 1 && part.text.back() != 'E' && coin(2)) {
          const std::string text = part.text;
          auto inst = part.instance;
          part = {text + "?", [inst](std::mt19937& r) {
                    std::string s = inst(r);
                    if (r() % 2) s.pop_back();
                    return s;
                  }};
        } else {
          part = quantified(part);
        }
      }
      parts.push_back(std::move(part));
    }
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i && extended_ ? " " : "") + parts[i].text;
    return {text, [parts](std::mt19937& r) {
              std::string s;
              for (const Node& p : parts) s += p.instance(r);
              return s;
            }};
  }

  std::mt19937 rng_;
  bool extended_ = false;
  int names_ = 0;
};

struct Corpus {
  std::vector<Sample> samples;
  // Texts made by joining several samples' texts with junk: every
  // signature is checked against all of them.
  std::vector<std::string> mixed;
};

Corpus make_corpus() {
  Generator gen(20240611);
  Corpus c;
  for (std::size_t i = 0; i < kPatterns; ++i) c.samples.push_back(gen.sample());
  std::mt19937 rng(5);
  for (std::size_t i = 0; i < kMixedTexts; ++i) {
    std::string t;
    for (int k = 0; k < 4; ++k) {
      const Sample& s = c.samples[rng() % kPatterns];
      t += s.texts[rng() % s.texts.size()] + gen.junk();
    }
    c.mixed.push_back(std::move(t));
  }
  return c;
}

struct Checked {
  std::size_t pairs = 0;
  std::size_t matched = 0;
};

class Checker {
 public:
  Checker(const pf::SuperPrefilterEngine& engine, pf::PrefilterGroup group)
      : engine_(engine), group_(group) {
    auto ctx = pcre::Pcre2MatchContext::try_new(pcre::kSignatureMatchLimit,
                                                pcre::kSignatureDepthLimit);
    if (!ctx) throw std::runtime_error("no match context");
    ctx_.emplace(std::move(*ctx));
  }

  // Where signature i matches the text, it must be a candidate of the group.
  void check(const std::vector<sig::CompiledSignature>& sigs, std::size_t i,
             const pf::BitSet& candidates, const std::string& text) {
    ++checked_.pairs;
    auto r = sigs[i].regex->captures(text, *ctx_);
    if (!r.has_value() || !r->has_value()) return;
    ++checked_.matched;
    EXPECT_TRUE(candidates.test(i)) << "false negative: " << sigs[i].pattern
                                    << "\n  on text: " << text;
  }

  void check_all(const std::vector<sig::CompiledSignature>& sigs, const std::string& text) {
    const pf::SuperPrefilterResult r = engine_.find_candidates(text);
    for (std::size_t i = 0; i < sigs.size(); ++i) check(sigs, i, r.group(group_), text);
  }

  [[nodiscard]] const Checked& checked() const { return checked_; }

 private:
  const pf::SuperPrefilterEngine& engine_;
  pf::PrefilterGroup group_;
  std::optional<pcre::Pcre2MatchContext> ctx_;
  Checked checked_;
};

TEST(PrefilterDifferential, NoFalseNegativeAndAutomatonEqualsNaiveSearch) {
  tarnwick::utils::log::CaptureForTests quiet([](std::string_view) {});
  const Corpus corpus = make_corpus();

  // Built-in path: each pattern delimited and compiled on its own.
  std::vector<std::string> delimited;
  for (const Sample& s : corpus.samples) delimited.push_back("~" + s.pattern + "~i");
  const auto single = sig::compile_patterns_with_ids(delimited, tarnwick::detection::DetectionCategory::PhpMalware);
  // Database path: marked, sorted, prefix-merged and compiled as a list.
  std::vector<std::string> raw;
  for (const Sample& s : corpus.samples) raw.push_back(s.pattern);
  const auto prepared = sig::SignatureDatabase::optimize_patterns_for_cache(raw);
  const auto merged = sig::compile_cached_patterns(prepared, sig::SignatureNameTable{},
                                                   tarnwick::detection::DetectionCategory::JsMalware);
  ASSERT_GT(single.size(), kPatterns * 9 / 10);
  ASSERT_GT(merged.size(), 100u);

  auto engine = pf::SuperPrefilterEngine::build(single, merged, {}, {});
  ASSERT_TRUE(engine.has_value()) << engine.error().message();
  const std::size_t always = engine->always_check(pf::PrefilterGroup::Php).count();
  EXPECT_LT(always, single.size() / 2) << "too few patterns got literals to test anything";

  // Built-in path: each signature against its own texts and the mixed ones.
  Checker single_check(*engine, pf::PrefilterGroup::Php);
  std::map<std::string, std::size_t> sample_of;
  for (std::size_t j = 0; j < delimited.size(); ++j) sample_of.emplace(delimited[j], j);
  for (std::size_t i = 0; i < single.size(); ++i) {
    for (const std::string& text : corpus.samples[sample_of.at(single[i].pattern)].texts) {
      single_check.check(single, i, engine->find_candidates(text).php, text);
    }
  }
  for (const std::string& text : corpus.mixed) single_check.check_all(single, text);
  // Database path: merged signatures hold many members, so every merged
  // signature meets the mixed texts and a share of the samples' texts.
  Checker merged_check(*engine, pf::PrefilterGroup::Js);
  for (const std::string& text : corpus.mixed) merged_check.check_all(merged, text);
  for (std::size_t j = 0; j < corpus.samples.size(); j += 8) {
    merged_check.check_all(merged, corpus.samples[j].texts.front());
  }
  // The generator must produce real matches, or the test proves nothing.
  EXPECT_GT(single_check.checked().matched, kPatterns * 2);
  EXPECT_GT(merged_check.checked().matched, kPatterns);

  // The automaton against a naive caseless search over the same literals.
  std::vector<std::string> literals;
  std::set<std::string> seen;
  for (const auto& s : single) {
    for (std::string& lit : pf::literal_extractor::extract_literals(s.pattern)) {
      if (seen.insert(lit).second) literals.push_back(std::move(lit));
    }
  }
  auto automaton = pf::LiteralAutomaton::create(literals);
  ASSERT_TRUE(automaton.has_value());
  auto lower = [](std::string s) {
    for (char& c : s) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return s;
  };
  for (const std::string& text : corpus.mixed) {
    std::set<std::pair<std::size_t, std::size_t>> hits;
    automaton->for_each_match(text, [&](std::size_t id, std::size_t end) { hits.emplace(id, end); });
    std::set<std::pair<std::size_t, std::size_t>> naive;
    const std::string folded = lower(text);
    for (std::size_t id = 0; id < literals.size(); ++id) {
      for (std::size_t at = folded.find(literals[id]); at != std::string::npos;
           at = folded.find(literals[id], at + 1)) {
        naive.emplace(id, at + literals[id].size());
      }
    }
    ASSERT_EQ(hits, naive) << text;
  }
}

}  // namespace
