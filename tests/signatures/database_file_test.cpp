// The database file format: front-end layers, container lines, the twelve
// lists, the name table and the metadata line. Fixtures come from the test
// generator, which is written independently of the reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "signatures/codec.hpp"
#include "signatures/signatures.hpp"
#include "tools/sigdb_writer.hpp"

namespace tarnwick::signatures {
namespace {

namespace tt = test_tools;

// Feeds generated database files to the reader and checks the result from the outer layers down to
// single entries. The same bytes go to parse_database_raw and parse_metadata_only, which must
// agree on names and version; the content from the full parse then goes to parse_avdb_raw_patterns
// for the lists. Options such as line_count and raw_lines bend one part of a good file, which
// separates errors that stop a parse from defects that just leave a list, the names or the
// metadata empty. The closing tests exercise the base64 and zlib codecs directly.
tt::SigDb small_db() {
  tt::SigDb db;
  db.add(tt::SigList::FlexDbShe, R"(eval\(\$_POST)", "Backdoor.One");
  db.add(tt::SigList::FlexDbShe, R"(assert\(\$_GET)", "Backdoor.Two");
  db.add(tt::SigList::JsVirSig, R"(coinhive)", "Miner.JS");
  db.version = "2024.05";
  db.build_date = "2024-05-01";
  return db;
}

// A version text chosen so that the outer base64 ends in padding, which the
// scrambling moves to the start of the file.
tt::SigDb padded_db() {
  tt::SigDb db = small_db();
  // Adds one x per round until the compressed size is no multiple of three; the base64 then ends
  // in = and the reversed file begins with it. The loop has no other exit.
  for (int i = 0;; ++i) {
    db.version = "v" + std::string(i, 'x');
    if (tt::make_sigdb(db).front() == '=') return db;
  }
}

// Scrambles arbitrary bytes without compressing them.
std::string scramble_uncompressed(std::string_view bytes) {
  std::string b64 = tt::sigdb_base64(bytes);
  // Moves each letter 13 places within its own case, leaving digits, +, / and = alone; the return
  // then reverses the text. For example aB1= becomes nO1= and then =1On. A rotated lowercase
  // letter stays lowercase, so the second test cannot rotate it again.
  for (char& c : b64) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>('a' + (c - 'a' + 13) % 26);
    if (c >= 'A' && c <= 'Z') c = static_cast<char>('A' + (c - 'A' + 13) % 26);
  }
  return std::string(b64.rbegin(), b64.rend());
}

// The checked at(i) throws when a list came back too short, which fails the test instead of
// reading past the end.
std::string list_at(const RawPatterns& raw, ListId id, std::size_t i) {
  return raw.lists[static_cast<std::size_t>(id)].at(i);
}

// One input and what both parses should make of it. A full_error ends the case, so the later
// fields then go unused. With lists_error set, names and version are still compared, because the
// full parse has succeeded by that point.
struct FrontCase {
  const char* name;
  std::string bytes;
  const char* full_error;   // nullptr: the full parse succeeds
  const char* lists_error;  // nullptr: the list parse succeeds (when the full parse does)
  std::size_t names;
  const char* version;
};

TEST(DatabaseFile, FrontEndAndContainerEdgeCases) {
  const tt::SigDb db = small_db();
  tt::SigDbOptions pad_stripped;
  pad_stripped.strip_padding = true;
  auto lines = [](std::size_t n) {
    tt::SigDbOptions o;
    o.line_count = n;
    return o;
  };
  tt::SigDbOptions surrounded;
  surrounded.leading = "  \t";
  surrounded.trailing = "\n";
  tt::SigDbOptions crlf;
  crlf.crlf = true;
  // Held in a named local because a row below stores version->c_str(), a pointer that must stay
  // valid until the loop has finished.
  const tt::SigDb padded = padded_db();
  ASSERT_EQ(tt::make_sigdb(padded).front(), '=');

  // The line-count rows show what each part needs: twelve lines for the lists, sixteen before
  // names appear and a seventeenth for the version. Below the last two thresholds the value is
  // empty and no error is raised. Whitespace around the file is accepted, while a line feed after
  // the eighth character breaks the base64.
  const std::vector<FrontCase> cases = {
      {"plain", tt::make_sigdb(db), nullptr, nullptr, 3, "2024.05"},
      {"surrounding whitespace", tt::make_sigdb(db, surrounded), nullptr, nullptr, 3, "2024.05"},
      {"CRLF container", tt::make_sigdb(db, crlf), nullptr, nullptr, 3, "2024.05"},
      {"padding first", tt::make_sigdb(padded), nullptr, nullptr, 3, padded.version->c_str()},
      {"padding stripped", tt::make_sigdb(padded, pad_stripped), "Base64 decode failed", nullptr,
       0, ""},
      {"base64 with a line break", tt::make_sigdb(db).insert(8, "\n"), "Base64 decode failed",
       nullptr, 0, ""},
      {"not deflate", scramble_uncompressed("plain text, not a deflate stream"),
       "Deflate decompression failed", nullptr, 0, ""},
      {"11 lines", tt::make_sigdb(db, lines(11)), nullptr,
       "Invalid database format: expected at least 12 parts, got 11", 0, ""},
      {"12 lines", tt::make_sigdb(db, lines(12)), nullptr, nullptr, 0, ""},
      {"15 lines", tt::make_sigdb(db, lines(15)), nullptr, nullptr, 0, ""},
      {"16 lines", tt::make_sigdb(db, lines(16)), nullptr, nullptr, 3, ""},
      {"17 lines", tt::make_sigdb(db, lines(17)), nullptr, nullptr, 3, "2024.05"},
      {"19 lines", tt::make_sigdb(db, lines(19)), nullptr, nullptr, 3, "2024.05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto full = SignatureDatabase::parse_database_raw(c.bytes);
    auto light = SignatureDatabase::parse_metadata_only(c.bytes);
    if (c.full_error != nullptr) {
      ASSERT_FALSE(full);
      EXPECT_EQ(full.error().message(), c.full_error);
      EXPECT_GE(full.error().chain().size(), 2u);  // the decoder's cause below
      ASSERT_FALSE(light);
      EXPECT_EQ(light.error().message(), c.full_error);
      continue;
    }
    ASSERT_TRUE(full) << full.error().full();
    ASSERT_TRUE(light) << light.error().full();
    EXPECT_EQ(full->signature_names.size(), c.names);
    EXPECT_EQ(light->signature_names, full->signature_names);
    EXPECT_EQ(full->version, c.version);
    EXPECT_EQ(light->version, c.version);
    // The full parse hands the content on without judging the lists, so a container with too few
    // lines is first reported by this call.
    auto raw = SignatureDatabase::parse_avdb_raw_patterns(full->content);
    if (c.lists_error != nullptr) {
      ASSERT_FALSE(raw);
      EXPECT_EQ(raw.error().message(), c.lists_error);
      continue;
    }
    ASSERT_TRUE(raw) << raw.error().full();
    EXPECT_EQ(list_at(*raw, ListId::FlexDbShe, 0), R"(eval\(\$_POST)");
    EXPECT_EQ(list_at(*raw, ListId::JsVirSig, 0), "coinhive");
  }
}

TEST(DatabaseFile, ElevenLinesStillGiveVersionAndNamesReaders) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "sigdb_eleven";
  std::filesystem::create_directories(dir);
  tt::SigDbOptions o;
  // One line short of the twelve lists. The version and names readers do not depend on those, so
  // they succeed with empty results, and the pattern loader is the one that fails.
  o.line_count = 11;
  ASSERT_TRUE(tt::write_sigdb(dir / "main.db", small_db(), o));
  auto version = SignatureDatabase::read_version(dir / "main.db");
  ASSERT_TRUE(version) << version.error().full();
  EXPECT_EQ(*version, "");
  auto names = SignatureDatabase::read_signature_names(dir / "main.db");
  ASSERT_TRUE(names);
  EXPECT_TRUE(names->empty());
  auto raw = SignatureDatabase::load_raw_patterns_and_mnemo(dir / "main.db");
  ASSERT_FALSE(raw);
  EXPECT_EQ(raw.error().message(), "Invalid database format: expected at least 12 parts, got 11");
}

TEST(DatabaseFile, ReadersReportUnreadableFileWithQuotedPath) {
  const auto missing = std::filesystem::path(::testing::TempDir()) / "no such dir" / "x.db";
  const std::string expected = "Failed to read \"" + missing.string() + "\"";
  auto version = SignatureDatabase::read_version(missing);
  ASSERT_FALSE(version);
  EXPECT_EQ(version.error().message(), expected);
  // Two entries: the message naming the path, and the cause beneath it.
  EXPECT_EQ(version.error().chain().size(), 2u);
  auto names = SignatureDatabase::read_signature_names(missing);
  ASSERT_FALSE(names);
  EXPECT_EQ(names.error().message(), expected);
  auto raw = SignatureDatabase::load_raw_patterns_and_mnemo(missing);
  ASSERT_FALSE(raw);
  EXPECT_EQ(raw.error().message(), expected);
}

TEST(DatabaseFile, ReadersGiveVersionNamesAndLists) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "sigdb_readers";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(tt::write_sigdb(dir / "main.db", small_db()));
  EXPECT_EQ(SignatureDatabase::read_version(dir / "main.db").value(), "2024.05");
  auto names = SignatureDatabase::read_signature_names(dir / "main.db").value();
  // Sorted so that the comparison does not depend on the order in which the reader returns the
  // names.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Backdoor.One", "Backdoor.Two", "Miner.JS"}));
  auto [raw, mnemo] = SignatureDatabase::load_raw_patterns_and_mnemo(dir / "main.db").value();
  EXPECT_EQ(raw.lists[std::size_t(ListId::FlexDbShe)].size(), 2u);
  // The name table is keyed by an id that sigdb_id computes from the pattern text, not by the
  // pattern's place in its list.
  EXPECT_EQ(mnemo.at(tt::sigdb_id("coinhive")), "Miner.JS");
}

TEST(DatabaseFile, FullParseKeepsDecodedNameLines) {
  tt::SigDb db;
  // The raw texts keep what the table normalises. The plus sign and the spaces around First stay
  // in ids_text and names_text, while the table reads +1f as hexadecimal 31 and trims the name.
  db.names = {{"+1f", " First "}, {"2", "Second"}};
  auto parsed = SignatureDatabase::parse_database_raw(tt::make_sigdb(db)).value();
  EXPECT_EQ(parsed.ids_text, "+1f\n2\n");
  EXPECT_EQ(parsed.names_text, " First \nSecond\n");
  EXPECT_EQ(parsed.signature_names.at(0x1f), "First");
}

TEST(DatabaseFile, ListLinesAndRawCounts) {
  tt::SigDb db;
  // List i gets i + 1 patterns; with the trailing line feed its raw count is i + 2.
  for (std::size_t i = 0; i < kListCount; ++i) {
    for (std::size_t k = 0; k <= i; ++k) {
      db.lists[i].push_back("p" + std::to_string(i) + "_" + std::to_string(k));
    }
  }
  auto parsed = SignatureDatabase::parse_database_raw(tt::make_sigdb(db)).value();
  auto raw = SignatureDatabase::parse_avdb_raw_patterns(parsed.content).value();
  // One less than the raw count, because the empty part after the trailing line feed is not kept
  // as a pattern.
  for (std::size_t i = 0; i < kListCount; ++i) EXPECT_EQ(raw.lists[i].size(), i + 1) << i;
  // Count slots: _DBShe, X_DBShe, the three Flex lists, the two JS lists, cron, then sus.
  EXPECT_EQ(raw.counts, (PatternCounts{2, 3, 4, 5, 6, 10, 11, 13, 12}));
}

TEST(DatabaseFile, ListPartsTable) {
  struct Case {
    const char* name;
    std::string line;
    std::vector<std::string> patterns;
    std::uint64_t count;
  };
  const std::string b64_a = tt::sigdb_base64("A\n");
  // The count is taken after splitting at line feeds but before blank parts are dropped: "A\n\n
  // \nB" splits into four parts and keeps two patterns, and "A\n" counts 2 for its one. Text with
  // no line feed gives no pattern and a count of 0. So does a line that fails strict base64, and
  // the parse as a whole still succeeds.
  const std::vector<Case> cases = {
      {"one pattern without line feed", tt::sigdb_base64("A"), {}, 0},
      {"one pattern with line feed", b64_a, {"A"}, 2},
      {"blank parts dropped", tt::sigdb_base64("A\n\n  \nB"), {"A", "B"}, 4},
      {"spaces kept", tt::sigdb_base64(" A \n"), {" A "}, 2},
      {"clean-up applied", tt::sigdb_base64("@*eval\n"), {"eval"}, 2},
      {"carriage return kept in part", tt::sigdb_base64("A\r\nB"), {"A\r", "B"}, 2},
      {"not base64", "!!!!", {}, 0},
      {"stray carriage return in the line", b64_a.substr(0, 2) + "\r" + b64_a.substr(2), {}, 0},
      {"trailing space on the line", b64_a + " ", {}, 0},
      {"blank line", "   ", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tt::SigDbOptions o;
    o.raw_lines[2] = c.line;  // _FlexDBShe
    o.raw_lines[8] = b64_a;   // _JSVirSig stays readable beside it
    auto parsed = SignatureDatabase::parse_database_raw(tt::make_sigdb(tt::SigDb{}, o)).value();
    auto raw = SignatureDatabase::parse_avdb_raw_patterns(parsed.content).value();
    EXPECT_EQ(raw.lists[std::size_t(ListId::FlexDbShe)], c.patterns);
    EXPECT_EQ(raw.counts[std::size_t(CountSlot::FlexDbShe)], c.count);
    EXPECT_EQ(raw.lists[std::size_t(ListId::JsVirSig)], std::vector<std::string>{"A"});
  }
}

TEST(DatabaseFile, NameTableEntries) {
  auto table = [](std::string_view ids, std::string_view names) {
    return SignatureDatabase::parse_mnemo_parts(tt::sigdb_base64(ids), tt::sigdb_base64(names));
  };
  // Nine ids meet nine names by position, and a rejected id takes its own name with it without
  // shifting the rest. Ids are hexadecimal with an optional plus; a minus, a 0x prefix, a bare
  // sign and a blank are refused. The limit is on the value, not the digits: seventeen digits with
  // leading zeros give 1, while seventeen Fs exceed 64 bits.
  const auto t = table("+1F\n-1\n0x1F\ng\n00000000000000001\nFFFFFFFFFFFFFFFFF\n+\n  a  \n\n",
                       "plus\nminus\nprefixed\nnot hex\nseventeen\ntoo big\nsign\n  ten \nempty id\n");
  EXPECT_EQ(t, (SignatureNameTable{{31, "plus"}, {1, "seventeen"}, {10, "ten"}}));

  // Both spellings are 31, and the later line replaces the earlier one.
  EXPECT_EQ(table("1f\n1F\n", "lower\nupper\n"), (SignatureNameTable{{31, "upper"}}));
  // Five ids against three names: the ids left without a name line are dropped.
  EXPECT_EQ(table("1\n2\n3\n4\n5\n", "a\nb\nc\n").size(), 3u);
  // A name line that exists but is blank does keep its id, with an empty name.
  EXPECT_EQ(table("1\r\n2\r\n", "a\r\n\r\n"), (SignatureNameTable{{1, "a"}, {2, ""}}));
  EXPECT_TRUE(SignatureDatabase::parse_mnemo_parts("!!!!", tt::sigdb_base64("a\n")).empty());
  EXPECT_EQ(table("FFFFFFFFFFFFFFFF\n", "max\n"), (SignatureNameTable{{UINT64_MAX, "max"}}));
}

TEST(DatabaseFile, MetadataLine) {
  struct Case {
    const char* name;
    std::string json;
    const char* version;
    const char* build_date;
  };
  // The value ahead of version is nested 200000 arrays deep. A reader that recursed once per level
  // could exhaust the stack here; this one has to get past it and still find the key behind it.
  const std::string deep = "{\"x\":" + std::string(200000, '[') + std::string(200000, ']') +
                           ",\"version\":\"deep\"}";
  // build-date takes precedence over build_date by being present, wherever it stands in the
  // object: when it holds the number 7 the date is empty, with no fallback to the other key. Keys
  // count at the top level of an object alone, and text that cannot be parsed gives empty fields
  // instead of an error.
  const std::vector<Case> cases = {
      {"dash date not a string", R"({"version":"5","build-date":7,"build_date":"2024-01-01"})",
       "5", ""},
      {"underscore date only", R"({"build_date":"2024-01-02"})", "", "2024-01-02"},
      {"dash date first", R"({"build_date":"u","build-date":"d"})", "", "d"},
      {"version not a string", R"({"version":5})", "", ""},
      {"nested keys ignored", R"({"a":{"version":"inner"},"version":"outer"})", "outer", ""},
      {"array", R"(["version","1"])", "", ""},
      {"not JSON", "version=1", "", ""},
      {"invalid UTF-8", "{\"version\":\"\xff\"}", "", ""},
      {"deeply nested value", deep, "deep", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tt::SigDb db;
    db.metadata_json = c.json;
    auto md = SignatureDatabase::parse_metadata_only(tt::make_sigdb(db)).value();
    EXPECT_EQ(md.version, c.version);
    EXPECT_EQ(md.build_date, c.build_date);
  }
  tt::SigDbOptions bad;
  // Index 16 is the seventeenth line, the one that carries the metadata. If it cannot be decoded
  // the version is lost, but the parse succeeds.
  bad.raw_lines[16] = "not base64!";
  auto md = SignatureDatabase::parse_metadata_only(tt::make_sigdb(small_db(), bad)).value();
  EXPECT_EQ(md.version, "");
}

TEST(StrictBase64, AcceptsOnlyCanonicalText) {
  struct Case {
    const char* text;
    std::optional<std::string> bytes;
  };
  // Canonical means that one byte sequence has a single accepted spelling. Zg== and Zh== both
  // carry the byte f, but h leaves 0001 in the four unused bits where g leaves 0000, so Zh== is
  // refused.
  const std::vector<Case> cases = {
      {"", std::string()},
      {"Zg==", std::string("f")},
      {"Zm8=", std::string("fo")},
      {"Zm9v", std::string("foo")},
      {"+/+/", std::string("\xfb\xff\xbf")},
      {"Zg", std::nullopt},       // padding missing
      {"Zg=", std::nullopt},      // length not a multiple of four
      {"Zh==", std::nullopt},     // leftover bits set
      {"Zm9=", std::nullopt},     // leftover bits set
      {"Zg==Zg==", std::nullopt}, // padding inside
      {"Z===", std::nullopt},
      {"Zm9v\n", std::nullopt},
      {"Zm 9", std::nullopt},
      {"Zm-_", std::nullopt},     // URL alphabet
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(codec::base64_decode_strict(c.text), c.bytes);
  }
  for (std::string s : {"", "a", "ab", "abc", "abcd", "\x00\xff\x10"}) {
    EXPECT_EQ(codec::base64_decode_strict(codec::base64_encode(s)), s);
    // Compares with the generator's separate encoder, because a round trip alone would also pass
    // if encoder and decoder shared the same mistake.
    EXPECT_EQ(codec::base64_encode(s), tt::sigdb_base64(s));
  }
}

TEST(Inflate, BoundAndTruncation) {
  // 1 << 20 is 1048576 bytes of one letter, which compresses very well. The intact stream inflates
  // under the default cap and fails under a cap of 1000, so the limit applies to the output and
  // not to the input size.
  const std::string big(1 << 20, 'a');
  const std::string z = codec::deflate_zlib(big, 6).value();
  EXPECT_EQ(codec::inflate_zlib(z).value(), big);
  EXPECT_FALSE(codec::inflate_zlib(z, 1000));                   // over the output cap
  EXPECT_FALSE(codec::inflate_zlib(z.substr(0, z.size() / 2)));  // cut short
  EXPECT_FALSE(codec::inflate_raw(z));                          // zlib header is not raw DEFLATE
}

}  // namespace
}  // namespace tarnwick::signatures
