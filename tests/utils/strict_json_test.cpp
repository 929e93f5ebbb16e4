/*
 * Checks the strict JSON reader in two stages. First parse_strict either accepts a whole text or
 * refuses it with a message that gives a path or byte offset. Then JsonView walks an accepted
 * document, and each typed read yields a value or an error naming the path, the kind expected and
 * the kind found.
 */
#include "utils/strict_json.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tarnwick::utils {
namespace {

// The objects are left open on purpose: the depth bound has to trip long before the end of the
// text, or the error would be another one.
std::string deep_objects(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "{\"a\":";
  return s;
}

TEST(StrictJson, RejectsWhatALenientReaderWouldPass) {
  struct Case {
    const char* label;
    std::string text;
    const char* want_error;  // empty: accepted
  };
  // Byte offsets count from 0 and point at the offending byte after any white space: in {"a": 1} x
  // the object fills bytes 0 to 7 and x is byte 9. The nesting bound is inclusive, so 64 brackets
  // pass and 65 fail.
  const std::vector<Case> cases = {
      {"plain document", R"({"a": [1, {"b": "c"}], "d": null})", ""},
      {"duplicate member", R"({"a": 1, "a": 2})", "duplicate member \"a\" in the object at $"},
      {"duplicate member deep", R"({"r": [{"x": 1}, {"sha": "1", "sha": "2"}]})",
       "duplicate member \"sha\" in the object at $.r[1]"},
      {"same name in sibling objects", R"([{"a": 1}, {"a": 2}])", ""},
      {"trailing bytes", R"({"a": 1} x)", "trailing bytes after the document at byte 9"},
      {"second document", R"({"a": 1}{"b": 2})", "trailing bytes after the document"},
      {"trailing white space", "{\"a\": 1}\n \t", ""},
      {"syntax error names the path", R"({"a": [1, 2, }])", "syntax error at byte 13 (in $.a[2])"},
      {"unterminated string keeps its content out", R"({"id": "srv-secret)", "syntax error"},
      {"invalid UTF-8 in a string", "{\"a\": \"\xff\"}", "syntax error"},
      {"empty input", "", "syntax error at byte 0"},
      {"nesting at the bound", std::string(64, '[') + std::string(64, ']'), ""},
      {"nesting past the bound", std::string(65, '[') + std::string(65, ']'),
       "nesting deeper than 64 levels"},
      {"100,000 brackets", std::string(100000, '['), "nesting deeper than 64 levels"},
      {"20,000 nested objects", deep_objects(20000), "nesting deeper than 64 levels at $.a.a.a"},
  };
  for (const auto& c : cases) {
    auto doc = parse_strict(c.text);
    if (*c.want_error == '\0') {
      EXPECT_TRUE(doc) << c.label << ": " << doc.error().message();
      continue;
    }
    ASSERT_FALSE(doc) << c.label;
    EXPECT_EQ(doc.error().message().rfind("JSON: ", 0), 0u) << doc.error().message();
    // A substring search lets a row give just the stable part of a message, such as the start of a
    // very long path.
    EXPECT_NE(doc.error().message().find(c.want_error), std::string::npos)
        << c.label << ": " << doc.error().message();
    // Messages may end up in logs, so they must not quote the document's content. The row with the
    // unterminated string is the one that carries this text.
    EXPECT_EQ(doc.error().message().find("srv-secret"), std::string::npos) << doc.error().message();
  }
}

TEST(StrictJson, TypedReadsNameThePathAndTheKinds) {
  auto doc = parse_strict(
      R"({"ttl": "60", "results": [{"sha256": "ab", "n": 3}, {"sha256": 7, "n": -1}], "ok": true, "f": 1.5})");
  ASSERT_TRUE(doc);
  const JsonView root(*doc);
  struct Case {
    const char* label;
    // Wrapping each read in a function that returns Status lets reads of different result types
    // share one table. The value read is dropped, since only the error counts.
    std::function<Status()> read;
    const char* want_error;
  };
  auto results = [&] { return root.member("results").value().elements().value(); };
  // In the nested form the inner TW_TRY returns if the member is missing and the outer one if its
  // kind is wrong, so either step's error becomes the row's result.
  const std::vector<Case> cases = {
      {"string as u64", [&]() -> Status { TW_TRY(TW_TRY(root.member("ttl")).u64()); return {}; },
       "JSON: $.ttl: expected an unsigned integer, found a string"},
      {"number as string", [&]() -> Status { TW_TRY(TW_TRY(results()[1].member("sha256")).string()); return {}; },
       "JSON: $.results[1].sha256: expected a string, found an unsigned integer"},
      {"negative as u64", [&]() -> Status { TW_TRY(TW_TRY(results()[1].member("n")).u64()); return {}; },
       "JSON: $.results[1].n: expected an unsigned integer, found a negative integer"},
      {"fraction as i64", [&]() -> Status { TW_TRY(TW_TRY(root.member("f")).i64()); return {}; },
       "JSON: $.f: expected an integer, found a fractional number"},
      {"missing member", [&]() -> Status { TW_TRY(results()[0].member("verdict")); return {}; },
       "JSON: $.results[0]: missing member \"verdict\""},
      {"member of an array", [&]() -> Status { TW_TRY(TW_TRY(root.member("results")).member("x")); return {}; },
       "JSON: $.results: expected an object, found an array"},
      {"elements of a boolean", [&]() -> Status { TW_TRY(TW_TRY(root.member("ok")).elements()); return {}; },
       "JSON: $.ok: expected an array, found a boolean"},
  };
  for (const auto& c : cases) {
    const Status s = c.read();
    ASSERT_FALSE(s) << c.label;
    // Unlike the parse table, this compares the complete message.
    EXPECT_EQ(s.error().message(), c.want_error) << c.label;
  }
  EXPECT_EQ(results()[0].member("sha256").value().string().value(), "ab");
  EXPECT_EQ(results()[0].member("n").value().u64().value(), 3u);
  // The same -1 that u64 refuses above is readable as a signed integer.
  EXPECT_EQ(results()[1].member("n").value().i64().value(), -1);
  EXPECT_TRUE(root.member("ok").value().boolean().value());
  EXPECT_EQ(root.member("f").value().number().value(), 1.5);
  // An absent optional member is a success holding nothing: value() unwraps the result and
  // has_value() asks the optional inside. With member the same absence would be an error.
  EXPECT_FALSE(root.optional_member("absent").value().has_value());
}

}  // namespace
}  // namespace tarnwick::utils
