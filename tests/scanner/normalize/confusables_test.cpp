/*
 * Pins the confusable and transliteration tables and the homoglyph folding that goes with them.
 * The first tests read the raw rows for their number, order, sources and targets, the lookup tests
 * ask for single code points, and the others pass whole strings and titles through the folding
 * functions. An empty optional in a lookup table means that the character has no mapping. The row
 * counts are exact, so adding or dropping a single row fails here until the numbers are updated.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "scanner/normalize/confusables.hpp"
#include "scanner/normalize/normalize.hpp"

namespace tarnwick::scanner::normalize {
namespace {

constexpr char32_t kMathFirst = 0x1D400;
constexpr char32_t kMathLast = 0x1D7FF;

TEST(ConfusablesTable, HoldsTheGeneratedRows) {
  const auto rows = detail::confusable_rows();
  EXPECT_EQ(rows.size(), 1565u);
  std::set<uint8_t> targets;
  std::size_t math = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The comparison is strict, so a code point listed twice fails as well as one out of order.
    // The test on i keeps the first round from reading before the start of the table.
    if (i > 0) ASSERT_LT(rows[i - 1].code_point, rows[i].code_point) << "rows must be sorted";
    targets.insert(rows[i].target);
    if (rows[i].code_point >= kMathFirst && rows[i].code_point <= kMathLast) ++math;
  }
  EXPECT_EQ(targets.size(), 96u);
  EXPECT_EQ(math, 811u);
  EXPECT_EQ(detail::transliteration_rows().size(), 392u);
}

TEST(ConfusablesTable, AsciiAndLatin1SourcesAreTheTellingFew) {
  std::string ascii_sources;
  std::set<char32_t> latin1_sources;
  for (const auto& row : detail::confusable_rows()) {
    // Characters are appended in row order, so the string expected below also relies on the rows
    // being sorted.
    if (row.code_point < 0x80) ascii_sources.push_back(static_cast<char>(row.code_point));
    else if (row.code_point <= 0xFF) latin1_sources.insert(row.code_point);
  }
  EXPECT_EQ(ascii_sources, "01`");
  EXPECT_EQ(latin1_sources, (std::set<char32_t>{0xA0, 0xB4, 0xB8, 0xC2, 0xD7, 0xE9, 0xED}));

  std::set<char32_t> targets;
  for (const auto& row : detail::confusable_rows()) targets.insert(row.target);
  // The ASCII sources 0, 1 and ` are in this list, so folding never yields a character that a
  // second folding would change again through one of those three rows.
  for (char never : std::string_view("\"#$%01@I[]`m|")) {
    EXPECT_FALSE(targets.contains(static_cast<char32_t>(never))) << never;
  }
}

TEST(ConfusableToAscii, Lookups) {
  // Targets may lie in Latin-1 and not just in ASCII, as with 0xA3, 0xDF and 0xF7. The bold digits
  // end up where the plain ones do: zero gives O and one gives l, while two gives a plain 2.
  const std::pair<char32_t, std::optional<char32_t>> cases[] = {
      {U'0', U'O'},      {U'1', U'l'},     {U'`', U'\''},    {U'I', std::nullopt},
      {U'|', std::nullopt}, {0x00A0, U' '}, {0x00C2, U' '},  {0x00E9, U'e'},
      {0x00E8, std::nullopt}, {0x0430, U'a'}, {0x0410, U'A'}, {0x20A4, 0xA3},
      {0x03B2, 0xDF},    {0x2797, 0xF7},    {0xFF01, U'!'},  {0x16F52, U'\''},
      // mathematical block rules
      {0x1D400, U'A'},   {0x1D408, U'l'},   // bold capital I
      {0x1D41A, U'a'},   {0x1D426, std::nullopt},  // bold small m has no row
      {0x1D6A4, U'i'},   {0x1D6A5, std::nullopt},  // dotless i / dotless j
      {0x1D7CE, U'O'},   {0x1D7CF, U'l'},   {0x1D7D0, U'2'},
      {0x1D6A8, U'A'},   {0x1D6B8, U'P'},   // bold capital Alpha, Rho
      {0x1D6AA, std::nullopt},             // bold capital Gamma
      {0x1D6C3, 0xDF},   {0x1D6D4, U'o'},   {0x1D6D3, std::nullopt},  // beta, sigma, final sigma
      {0x1D6E0, U'p'},   {0x1D7CA, U'F'},   {0x1D7CB, std::nullopt},  // rho symbol, digammas
      {0x1D504, U'A'},   // fraktur capital A (a Latin style outside the Greek set)
      {0x1D6E2, U'A'},   // italic capital Alpha
  };
  for (const auto& [cp, expected] : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << static_cast<uint32_t>(cp));
    EXPECT_EQ(confusable_to_ascii(cp), expected);
  }
}

TEST(HomoglyphNormalize, FoldsEveryCharacterWithARow) {
  EXPECT_EQ(homoglyph_normalize("B\u0430nk"), "Bank");
  EXPECT_EQ(homoglyph_normalize("I|l"), "I|l");
  EXPECT_EQ(homoglyph_normalize("0"), "O");
  EXPECT_EQ(homoglyph_normalize("\u0432\u0435\u0431"), "\u0432e6");  // в stays; е, б fold
  EXPECT_EQ(homoglyph_normalize("a\u2022b\u00A0"), "a\u00B7b ");  // Latin-1 target, two bytes
  EXPECT_EQ(homoglyph_normalize("\xFF\xC3"), "\xFF\xC3");        // bytes that are not UTF-8 stay
}

struct TitleCase {
  std::string input;
  std::string expected;
};

TEST(HomoglyphNormalizeTitles, EdgeCases) {
  // The leading space counts towards the attribute length: 100 bytes between "<title" and ">"
  // leave the title alone, 99 still let it be folded.
  const std::string attrs100 = " " + std::string(99, 'x');
  const std::string attrs99 = " " + std::string(98, 'x');
  // The Cyrillic letter takes two bytes, so the sum is 1 + 2 + 298. The limit is measured in
  // bytes, not characters: this title is 300 characters long and is still left as it is.
  const std::string long_title = "B\u0430" + std::string(298, 'n');  // 301 bytes
  const std::string max_title = "B\u0430" + std::string(297, 'n');   // 300 bytes
  // A title is folded as a whole or not at all. One word mixing scripts also turns 2024 into 2O24,
  // whereas the same number in a plain ASCII title stays, and so do purely Cyrillic words whose
  // letters have rows.
  const TitleCase cases[] = {
      {"<title>B\u0430nk 2024</title>", "<title>Bank 2O24</title>"},
      {"<title>Bank 2024</title>", "<title>Bank 2024</title>"},
      {"<title>\u0411\u0430\u043D\u043A \u0430\u043E</title>",
       "<title>\u0411\u0430\u043D\u043A \u0430\u043E</title>"},  // Cyrillic words only
      {"<TITLE lang=x>  B\u0430nk</TITLE>", "<TITLE lang=x>  Bank</TITLE>"},
      {"<title>" + long_title + "</title>", "<title>" + long_title + "</title>"},
      {"<title>" + max_title + "</title>", "<title>Ba" + std::string(297, 'n') + "</title>"},
      {"<title" + attrs100 + ">B\u0430nk</title>", "<title" + attrs100 + ">B\u0430nk</title>"},
      {"<title" + attrs99 + ">B\u0430nk</title>", "<title" + attrs99 + ">Bank</title>"},
      {"<title", "<title"},
      {"<title>B\u0430nk", "<title>B\u0430nk"},  // no closing tag
      {"x<title>\u0430b</title>y<title>1\u0430</title>", "x<title>ab</title>y<title>la</title>"},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(homoglyph_normalize_titles(c.input), c.expected);
  }
}

TEST(MainChainTitleStep, ReplacesEveryOccurrenceOfTheTitleText) {
  EXPECT_EQ(detail::fold_titles_in_main_chain("<title>B\u0430nk 2024</title>"),
            "<title>Bank 2O24</title>");
  // The title text also occurs inside the opening tag: both are folded.
  EXPECT_EQ(detail::fold_titles_in_main_chain("<title id=\"\u0430b\">\u0430b</title>"),
            "<title id=\"ab\">ab</title>");
  EXPECT_EQ(detail::fold_titles_in_main_chain("<title>Bank</title>"), "<title>Bank</title>");
}

TEST(TransliterateToLatin, Lookups) {
  // Fullwidth forms map by a fixed distance of 0xFEE0: 0xFF21 gives 0x41, "A", and 0xFF5E gives
  // 0x7E, "~". 0xFF00 and 0xFF5F lie just outside that range. The result is a single char, so a
  // ligature such as U+00C6 keeps only its first letter.
  const std::pair<char32_t, std::optional<char>> cases[] = {
      {0x00C9, 'E'}, {0x00DF, 's'},  {0xFF21, 'A'}, {0xFF5E, '~'}, {0xFF01, '!'},
      {0x201C, '"'}, {0x2014, '-'},  {0x20AC, std::nullopt}, {0x00D7, std::nullopt},
      {0x00C6, 'A'}, {0x00E6, 'a'},  {0x0152, 'O'}, {0x00DE, 'P'}, {0x00FE, 'p'},
      {0x00D0, 'D'}, {0x00F0, 'd'},  {0x00A0, ' '}, {0x00AB, '"'}, {0x65E5, std::nullopt},
      {0xFF00, std::nullopt}, {0xFF5F, std::nullopt},
  };
  for (const auto& [cp, expected] : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << static_cast<uint32_t>(cp));
    EXPECT_EQ(transliterate_to_latin(cp), expected);
  }
}

}  // namespace
}  // namespace tarnwick::scanner::normalize
