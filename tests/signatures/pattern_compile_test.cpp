/*
 * Checks how signature patterns travel from list text to compiled regular expressions and what is
 * recorded about them on the way. The tests follow that path: rewriting the raw text and deriving
 * its sort key, compiling delimited or bare patterns, placing marker groups that carry member ids,
 * reading cached patterns back, and finding the literal texts a match must begin with. Tables pair
 * an input with its expected result. Options and group numbers are also read back from PCRE2, so
 * that conclusions drawn from the pattern text are held against what the library does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pcre2_utils/pcre2_utils.hpp"
#include "signatures/pattern_compile.hpp"
#include "signatures/pattern_preprocess.hpp"
#include "utils/log.hpp"

namespace tarnwick::signatures {
namespace {

using detection::DetectionCategory;

// Runs the body while log lines are redirected into a vector. The vector is declared before the
// capture object and so outlives the callback that writes to it.
std::vector<std::string> capture_log(const std::function<void()>& body) {
  std::vector<std::string> lines;
  utils::log::CaptureForTests cap([&](std::string_view line) { lines.emplace_back(line); });
  body();
  return lines;
}

// Looks for a part of a line, so callers can leave out the level and module in front of the
// message.
bool any_line_contains(const std::vector<std::string>& lines, std::string_view text) {
  for (const auto& l : lines) {
    if (l.find(text) != std::string::npos) return true;
  }
  return false;
}

// Reads the options as they were passed to the compile call; an option set inside the pattern,
// such as `(?i)`, is not included. The mask drops everything but the three flags the tests
// compare.
uint32_t compile_options(const pcre2_utils::Pcre2Code& code) {
  uint32_t options = 0;
  pcre2_pattern_info(code.code(), PCRE2_INFO_ARGOPTIONS, &options);
  return options & (PCRE2_CASELESS | PCRE2_MULTILINE | PCRE2_DOTALL);
}

// What a pattern without flags is compiled with in compile_quellor_pattern_impl.
constexpr uint32_t kAll = PCRE2_CASELESS | PCRE2_MULTILINE | PCRE2_DOTALL;

TEST(PreprocessPattern, FixUpRows) {
  // A row passes through all the steps, so its output is their combined effect. `\d+&@x` becomes
  // `&@(?<=\d..)x`: the search now starts from the literal `&@`, and the lookbehind steps back
  // over those two characters to the digit in front of them.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      // Exact step: only the whole text.
      {R"([a-zA-Z0-9_]+?\(\s*[a-zA-Z0-9_]+?=\s*\))",
       R"(\((?<=[a-zA-Z0-9_].)\s*[a-zA-Z0-9_]++=\s*\))"},
      // One more character: the exact step leaves it, the regex step makes
      // the lazy classes greedy.
      {R"([a-zA-Z0-9_]+?\(\s*[a-zA-Z0-9_]+?=\s*\)x)", R"([a-zA-Z0-9_]+\(\s*[a-zA-Z0-9_]+=\s*\)x)"},
      // String step.
      {R"(x([^\?\s])\({0,1}\.[\+\*]\){0,1}\2[a-z]*e)",
       R"(x(?J)\.[+*](?<=(?<d>[^\?\s])\(..|(?<d>[^\?\s])..)\)?\g{d}[a-z]*e)"},
      {R"(src=http://.+?/.+?\.php\?a=1)", R"(src=http://[^?\s]++(?<=\.php)\?a=1)"},
      {R"(eval\s*['"]\{0,1\}.+?['"]\{0,1\}\s*\()", R"(eval.+?\()"},
      {R"(a['"]\{0,1\}.+?['"]\{0,1\}b)", R"(a.+?b)"},
      // Regex step (the fix-up expressions are caseless).
      {R"(\d+&@x)", R"(&@(?<=\d..)x)"},
      {R"(\D+&@x)", R"(&@(?<=\d..)x)"},
      {R"(x[a-zA-Z0-9_]+?y)", R"(x[a-zA-Z0-9_]+y)"},
      {R"(@*eval)", "eval"},
      {R"(\s*eval)", "eval"},
      {R"(\S*eval)", "eval"},
      {R"(['"]{0,1}.eval)", "eval"},
      {R"(['"]{0,1}eval)", "eval"},
      // Only at the start.
      {R"(eval@*\s*)", R"(eval@*\s*)"},
      {R"(eval\(base64_decode\()", R"(eval\(base64_decode\()"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(preprocess_pattern(c.in), c.out) << c.in;
}

TEST(PreprocessPattern, LogsEachStepAtTrace) {
  auto lines = capture_log([] { (void)preprocess_pattern(R"(\s*x)"); });
  // The expression is logged in escaped form, with its backslashes doubled: `^\\s\*`, which finds
  // a literal `\s*` at the start, appears as `^\\\\s\\*`.
  EXPECT_TRUE(any_line_contains(lines, R"(Regex replacement in pattern: "^\\\\s\\*")"));
  lines = capture_log(
      [] { (void)preprocess_pattern(R"([a-zA-Z0-9_]+?\(\s*[a-zA-Z0-9_]+?=\s*\))"); });
  EXPECT_TRUE(any_line_contains(lines, "Exact replacement: [a-zA-Z0-9_]+?"));
  lines = capture_log([] { (void)preprocess_pattern(R"(http://.+?/.+?\.php\?a)"); });
  EXPECT_TRUE(any_line_contains(lines, "String replacement in pattern: http://.+?/"));
}

TEST(SortKey, Rows) {
  // The key is the rewritten text in lower case, without optional whitespace, quotes or `@` at the
  // front. `\d+&@Y` shows that the rewriting comes first: the key holds the lookbehind form and a
  // small y. Lower-casing works on characters, not bytes, so a two-byte capital can become three
  // bytes. The literals are split before "B" and "b" because a hex escape would otherwise swallow
  // those letters as further digits.
  const struct {
    const char* in;
    const char* key;
  } cases[] = {
      {R"(@*\s*Eval\()", R"(eval\()"},
      {R"(\s*['"]{0,1}base64_decode)", "base64_decode"},
      {R"(['"]?@{0,1}.X)", "x"},
      {R"(\d+&@Y)", R"(&@(?<=\d..)y)"},
      {R"(a[\'"]{0,1}.+?[\'"]{0,1}B)", "a.+?b"},
      {"\xc3\x80" "B", "\xc3\xa0" "b"},
      // Full mapping: capital I with dot above becomes i + combining dot.
      {"\xc4\xb0", "i\xcc\x87"},
  };
  for (const auto& c : cases) EXPECT_EQ(compute_sort_key(c.in), c.key) << c.in;
}

TEST(CompileQuellorPattern, Errors) {
  auto empty = compile_quellor_pattern_impl("", true);
  ASSERT_FALSE(empty.has_value());
  EXPECT_EQ(empty.error().message(), "Empty pattern");

  auto bad = compile_quellor_pattern_impl("/a(/", true);
  ASSERT_FALSE(bad.has_value());
  // The offset counts within the body `a(`, without the delimiter: 2 is its end, where the
  // parenthesis is still open.
  EXPECT_EQ(bad.error().message(),
            "Failed to compile pattern: PCRE2 compile error at offset 2: missing closing "
            "parenthesis");
}

TEST(CompileQuellorPattern, DelimitedFormAndOptions) {
  // Flags after the closing delimiter replace the default set, and no flags means all three.
  // "/abc/x" gives 0 because x is none of the three flags compared. In "%a%b%" the last delimiter
  // ends the body, so `a%b` is compiled.
  const struct {
    const char* pattern;
    const char* literal_subject;  // what the compiled text matches
    uint32_t options;
  } cases[] = {
      {"/eval\\(/i", "eval(", PCRE2_CASELESS},
      {"~abc~", "abc", kAll},
      {"/abc/", "abc", kAll},
      {"/abc/m", "abc", PCRE2_MULTILINE},
      {"/abc/x", "abc", 0},
      {"#abc#ms", "abc", PCRE2_MULTILINE | PCRE2_DOTALL},
      {"%a%b%", "a%b", kAll},
      // Not delimited: compiled whole, delimiters and flags included.
      {"//x/i", "//x/i", kAll},
      {"/abc/e", "/abc/e", kAll},
      {"/abc", "/abc", kAll},
      {"abc", "abc", kAll},
      {"/", "/", kAll},
  };
  for (const auto& c : cases) {
    auto code = compile_quellor_pattern_impl(c.pattern, true);
    ASSERT_TRUE(code.has_value()) << c.pattern;
    EXPECT_EQ(compile_options(**code), c.options) << c.pattern;
    auto ctx = pcre2_utils::Pcre2MatchContext::try_new(1000000, 1000);
    // Matching a plain subject shows which text was compiled: "/abc/e" has to match with its
    // slashes and letter, whereas "/abc/m" matches without them.
    auto m = (*code)->is_match(c.literal_subject, *ctx);
    EXPECT_TRUE(m.has_value() && *m) << c.pattern;
  }
}

TEST(CompileSignatureWithId, MarkerPlacement) {
  const struct {
    const char* pattern;
    const char* subject;  // matched by the marked text
  } cases[] = {
      {"/abc/i", "ABC"},
      {"~a~", "a"},
      {"abc", "abc"},
      // 'n' is not among the marker flags: the marker goes after the flags
      // and the whole text, delimiters and flags, is compiled.
      {"/abc/n", "/abc/n"},
  };
  for (const auto& c : cases) {
    auto sig = compile_signature_with_id(c.pattern, 1, std::nullopt, DetectionCategory::Adware);
    ASSERT_TRUE(sig.has_value()) << c.pattern;
    // The marker goes into the compiled text alone; the stored pattern stays as it was passed in.
    EXPECT_EQ(sig->pattern, c.pattern);
    EXPECT_EQ(sig->name, "unknown");
    EXPECT_EQ(sig->id, 1u);
    EXPECT_EQ(sig->category, DetectionCategory::Adware);
    // A signature compiled by itself lists no members, although its regex does contain a marker
    // group.
    EXPECT_TRUE(sig->members.empty());
    auto ctx = pcre2_utils::Pcre2MatchContext::try_new(1000000, 1000);
    auto m = sig->regex->find_with_captured_groups(c.subject, *ctx);
    ASSERT_TRUE(m.has_value() && m->has_value()) << c.pattern;
    // None of these patterns has a group of its own, so the marker is group 1. It is empty and
    // takes part in the match without consuming any text.
    EXPECT_EQ((*m)->groups, std::vector<std::size_t>{1}) << c.pattern;  // the marker group
  }
  auto named = compile_signature_with_id("/x/", 7, "Php.Test", DetectionCategory::PhpMalware);
  ASSERT_TRUE(named.has_value());
  EXPECT_EQ(named->name, "Php.Test");
  // A compile error is handed on as a failed result, not logged and dropped as the list functions
  // do.
  auto bad = compile_signature_with_id("/a(/", 7, std::nullopt, DetectionCategory::PhpMalware);
  ASSERT_FALSE(bad.has_value());
  EXPECT_TRUE(bad.error().message().starts_with("Failed to compile pattern: PCRE2 compile error"));
}

// Ids are padded to eight lower-case digits, because the member scan further down ignores markers
// of any other length. The X in front is needed since PCRE2 rejects group names that begin with a
// digit.
TEST(Crc32AndMarker, Values) {
  EXPECT_EQ(pattern_crc32("abc"), 0x352441c2u);
  EXPECT_EQ(member_marker(0xbeef), "(?<X0000beef>)");
  EXPECT_EQ(member_marker(0xdeadbeef), "(?<Xdeadbeef>)");
}

TEST(CompilePatternsWithIds, IdsAreCrcAndFailuresAreLeftOutAndLogged) {
  // A failing pattern whose CRC has leading zero digits, to see the padding.
  std::string bad;
  // The open parenthesis keeps the text from compiling whatever number follows. The loop tries
  // numbers until the CRC is below 0x10000000, which means that its first hex digit is 0; about
  // one text in sixteen qualifies, so it ends quickly.
  for (int i = 0;; ++i) {
    bad = "(" + std::to_string(i);
    if (pattern_crc32(bad) < 0x10000000u) break;
  }
  std::vector<CompiledSignature> sigs;
  auto lines = capture_log([&] {
    sigs = compile_patterns_with_ids({"/abc/i", bad, "def"}, DetectionCategory::Phishing);
  });
  // The failing pattern sits between two good ones and leaves no gap. As ids come from the text
  // and not from the position, "def" keeps its id after the one before it is dropped.
  ASSERT_EQ(sigs.size(), 2u);
  // The CRC covers the whole pattern, delimiters and flags included.
  EXPECT_EQ(sigs[0].id, pattern_crc32("/abc/i"));
  EXPECT_EQ(sigs[1].id, pattern_crc32("def"));
  EXPECT_EQ(sigs[1].pattern, "def");
  EXPECT_EQ(sigs[1].category, DetectionCategory::Phishing);
  const std::string expected =
      fmt::format("Failed to compile pattern (id {:08x}): Failed to compile pattern: PCRE2 "
                  "compile error at offset",
                  pattern_crc32(bad));
  // Confirms that the loop above did produce an id with a leading zero; without one the padding
  // would go untested.
  EXPECT_TRUE(expected.find("(id 0") != std::string::npos);
  EXPECT_TRUE(any_line_contains(lines, expected)) << expected;
}

TEST(CompileCachedPatterns, ListRows) {
  // Keyed by the id in the marker: row 4 finds its name here, while the rows without a marker fall
  // back to their position.
  const SignatureNameTable names{{0xbeef, "Php.Beef"}};
  const std::vector<std::string> patterns{
      "~abc~",                         // 0: no flags, no option
      "abc",                           // 1: not "~" form: left out
      "~a",                            // 2: no closing "~": left out
      "~def~",                         // 3: no marker, no name: cached_3, id 3
      "~foo(?<X0000beef>)~msi",        // 4: named by its marker
      "~a(~msi",                       // 5: does not compile: left out
      "~x~y~q",                        // 6: last "~" ends the body; unknown flag ignored
  };
  std::vector<CompiledSignature> sigs;
  auto lines = capture_log(
      [&] { sigs = compile_cached_patterns(patterns, names, DetectionCategory::Suspicious); });
  // Seven patterns go in and four come out, so an index into sigs is not an index into patterns:
  // sigs[1] comes from row 3 and sigs[3] from row 6.
  ASSERT_EQ(sigs.size(), 4u);

  EXPECT_EQ(sigs[0].name, "cached_0");
  EXPECT_EQ(sigs[0].id, 0u);
  // No flags means no options for a cached pattern, unlike compile_quellor_pattern_impl, where it
  // means all three.
  EXPECT_EQ(compile_options(*sigs[0].regex), 0u);

  EXPECT_EQ(sigs[1].name, "cached_3");
  EXPECT_EQ(sigs[1].id, 3u);
  EXPECT_EQ(sigs[1].pattern, "~def~");

  EXPECT_EQ(sigs[2].name, "Php.Beef");
  EXPECT_EQ(sigs[2].id, 0xbeefu);
  // A member pairs the number of its group with its signature id, here group 1 and 0xbeef.
  EXPECT_EQ(sigs[2].members, (std::vector<SignatureMember>{{1, 0xbeef}}));
  EXPECT_EQ(compile_options(*sigs[2].regex), kAll);
  EXPECT_EQ(sigs[2].category, DetectionCategory::Suspicious);

  EXPECT_EQ(sigs[3].name, "cached_6");
  auto ctx = pcre2_utils::Pcre2MatchContext::try_new(1000000, 1000);
  auto m = sigs[3].regex->is_match("x~y", *ctx);
  EXPECT_TRUE(m.has_value() && *m);

  EXPECT_TRUE(any_line_contains(lines, "Failed to compile cached pattern 5: PCRE2 compile error"));
  // Entries that are not in "~" form are skipped without a log line; the one that fails to compile
  // is reported.
  EXPECT_FALSE(any_line_contains(lines, "pattern 1"));
  EXPECT_FALSE(any_line_contains(lines, "pattern 2"));
}

// Regression: counting "(?J)" or "(?>" as groups shifted every later member
// by one, so a hit on one member of a merged signature was filed under its
// neighbour. Members must follow the numbers PCRE2 gives the groups.
TEST(CompileCachedPatterns, MembersFollowPcre2NumberingAfterOptionAndAtomicGroups) {
  // Neither `(?J)` nor `(?>a)` captures anything, so the three markers are groups 1, 2 and 3.
  const std::vector<std::string> patterns{
      "~(?J)(?>a)(?<X00000001>)|b(?<X00000002>)|c(?<X00000003>)~msi"};
  auto sigs = compile_cached_patterns(patterns, SignatureNameTable{}, DetectionCategory::PhpMalware);
  ASSERT_EQ(sigs.size(), 1u);
  EXPECT_EQ(sigs[0].members, (std::vector<SignatureMember>{{1, 1}, {2, 2}, {3, 3}}));
  auto ctx = pcre2_utils::Pcre2MatchContext::try_new(1000000, 1000);
  // "b" matches through the second branch, so of the three markers just that branch's takes part.
  // This is how a hit on a merged pattern is traced back to one member.
  auto m = sigs[0].regex->find_with_captured_groups("b", *ctx);
  ASSERT_TRUE(m.has_value() && m->has_value());
  EXPECT_EQ((*m)->groups, std::vector<std::size_t>{2});  // member 2's group
}

TEST(MemberScan, Rows) {
  constexpr std::uint64_t kId = 0xabcdef12;
  const std::string marker = "(?<Xabcdef12>)";
  // Most rows place one construct in front of the marker and expect the marker's number to be one
  // more than the capturing groups before it. `(?P<n>a)(?P=n)` gives 2, since the reference takes
  // no number, and `(?(?=a)(a)|b)` gives 2 because of the inner `(a)`. A parenthesis that is
  // escaped, quoted, in a class or in a comment counts for nothing.
  const struct {
    std::string body;
    std::vector<SignatureMember> expected;
  } cases[] = {
      {"eval" + marker, {{1, kId}}},
      {"(a)" + marker, {{2, kId}}},
      {"(?:a)" + marker, {{1, kId}}},
      {"(?=a)" + marker, {{1, kId}}},
      {"(?!a)" + marker, {{1, kId}}},
      {"(?<=a)" + marker, {{1, kId}}},
      {"(?<!a)" + marker, {{1, kId}}},
      {"(?i)a" + marker, {{1, kId}}},
      {"(?-i)a" + marker, {{1, kId}}},
      {"\\(a" + marker, {{1, kId}}},
      {"[(]a" + marker, {{1, kId}}},
      {"[](]a" + marker, {{1, kId}}},
      {"[[:alpha:](]a" + marker, {{1, kId}}},
      {"\\Q(\\Ea" + marker, {{1, kId}}},
      {"(?#(c)a" + marker, {{1, kId}}},
      {"(?J)a" + marker, {{1, kId}}},
      {"(?>a)" + marker, {{1, kId}}},
      {"(*SKIP)a" + marker, {{1, kId}}},
      {"(?<n>a)" + marker, {{2, kId}}},
      {"(?'n'a)" + marker, {{2, kId}}},
      {"(?P<n>a)(?P=n)" + marker, {{2, kId}}},
      {"(a)(?(1)b|c)" + marker, {{2, kId}}},
      {"(?<n>a)(?(<n>)b|c)" + marker, {{2, kId}}},
      {"(?(?=a)(a)|b)" + marker, {{2, kId}}},
      {"(a)(?1)" + marker, {{2, kId}}},
      {"(?<XABCDEF12>)", {{1, kId}}},
      // Malformed markers take a number but are not members.
      {"(?<X1234567>)" + marker, {{2, kId}}},
      {"(?<X123456789>)" + marker, {{2, kId}}},
      {"(?<X1234567g>)" + marker, {{2, kId}}},
      {"a(?<X00000001>)|b(?<X00000002>)", {{1, 1}, {2, 2}}},
      {"no groups", {}},
      {"(", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(extract_all_sig_ids(c.body), c.expected) << c.body;
    // The text scan agrees with the numbers PCRE2 assigns.
    auto code = pcre2_utils::Pcre2Code::create(c.body, true, true, true, false);
    // Some bodies, such as the lone "(", do not compile; for those the text scan is checked by
    // itself.
    if (code) {
      EXPECT_EQ(member_groups(*code), c.expected) << c.body;
    }
  }
}

TEST(LeadingTexts, WhatEveryMatchBeginsWith) {
  using Texts = std::vector<std::string>;
  // Texts come back shortest first and alphabetically among equal lengths: bank, then paypal, then
  // secure. Without case, "EVALS" falls under "eval"; with case, "EVALuate" has to be listed
  // separately. An empty result means that nothing is known about how a match begins, not that
  // nothing can match.
  const struct {
    const char* body;
    bool caseless;
    Texts texts;
  } rows[] = {
      {R"(\beval\s*\(\s*base64_decode)", true, {"eval"}},
      {R"(\b(system|exec|passthru|shell_exec|popen|proc_open)\s*\(\s*\$)", true,
       {"exec", "popen", "system", "passthru", "proc_open", "shell_exec"}},
      {R"((?:paypal|bank|secure).*<input)", true, {"bank", "paypal", "secure"}},
      {R"(<form[^>]+action)", true, {"<form"}},
      {R"(document\.location\s*=)", true, {"document.location"}},
      // A quantifier takes the byte before it out of the run.
      {R"(evals?\()", true, {"eval"}},
      {R"(evalx{2})", true, {"eval"}},
      // A text another begins with stands for both.
      {R"((?:eval|evaluate|EVALS))", true, {"eval"}},
      {R"((?:eval|EVALuate))", false, {"eval", "EVALuate"}},
      // Nothing shown: too short, an optional first group, options, verbs,
      // lookbehinds, anchors, classes, escapes of letters, a branch without
      // a run, more than eight texts.
      {R"(ab+c)", true, {}},
      {R"((eval)?foo)", true, {}},
      {R"((eval)*foo)", true, {}},
      {R"((?i)eval)", true, {}},
      {R"((*UTF)eval)", true, {}},
      {R"((?<=a)eval)", true, {}},
      {R"(^eval)", true, {}},
      {R"([e]val)", true, {}},
      {R"(\x65val)", true, {}},
      {R"(eval|\$x)", true, {}},
      {R"(x\beval|\bassert)", true, {}},
      {R"(eval|)", true, {}},
      {R"((?:aaa|bbb|ccc|ddd|eee|fff|ggg|hhh|iii))", true, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.body);
    const Texts& want = row.texts;
    const LeadingTexts got = leading_texts(row.body, row.caseless);
    EXPECT_EQ(got.texts, want);
    // The case setting is compared only where texts were found, as it says nothing without them.
    if (!want.empty()) EXPECT_EQ(got.caseless, row.caseless);
  }
}

TEST(LeadingTexts, CompilersReadTheBodyTheyCompile) {
  // The delimited form's body and flags, the marker at the end untouched.
  const auto sig = compile_signature_with_id(R"(~\bEval\s*\(~i)", 7, std::nullopt,
                                             DetectionCategory::PhpMalware);
  ASSERT_TRUE(sig.has_value());
  // The text keeps the case it has in the pattern; leading_caseless tells how it must be compared.
  // The run stops before `\s*`, and the word boundary in front does not prevent it.
  EXPECT_EQ(sig->leading, std::vector<std::string>{"Eval"});
  EXPECT_TRUE(sig->leading_caseless);
  // Flags without 'i' compile with case; no flags at all compile caseless.
  const auto exact = compile_signature_with_id(R"(/Eval\(/m)", 8, std::nullopt,
                                               DetectionCategory::PhpMalware);
  ASSERT_TRUE(exact.has_value());
  // An escaped punctuation character stands for itself, so the parenthesis belongs to the text.
  EXPECT_EQ(exact->leading, std::vector<std::string>{"Eval("});
  EXPECT_FALSE(exact->leading_caseless);
  const auto cached = compile_cached_patterns({"~preg_replace\\s*\\(~", "~(?<X00000001>)a~i"},
                                              SignatureNameTable{}, DetectionCategory::PhpMalware);
  ASSERT_EQ(cached.size(), 2u);
  EXPECT_EQ(cached[0].leading, std::vector<std::string>{"preg_replace"});
  // The pattern has no flags after its closing "~", and in cached form that means matching with
  // case.
  EXPECT_FALSE(cached[0].leading_caseless);
  // This body opens with the marker group, so no literal text is reported even though `a` follows
  // it.
  EXPECT_TRUE(cached[1].leading.empty());
}

}  // namespace
}  // namespace tarnwick::signatures
