// Smart triage: the three patterns, the decision rules in order, and the
// die guard.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "filters/smart_filter.hpp"
#include "pcre2_utils/pcre2_utils.hpp"

namespace tarnwick::filters {
namespace {

// The exact sizes catch a character lost or added while a pattern is edited, which could still
// compile and quietly change what matches.
TEST(SmartPatterns, AreStoredWithTheirExactLengthsAndCompile) {
  EXPECT_EQ(kInterestingHeaderPattern.size(), 44u);
  EXPECT_EQ(kCriticalContentPattern.size(), 487u);
  EXPECT_EQ(kDieGuardedLogPattern.size(), 87u);
  EXPECT_EQ(kCriticalContentPattern.substr(0, 4), "(?i)");
  EXPECT_NE(kDieGuardedLogPattern.find(R"([^'"$]{0,199})"), std::string_view::npos);
  (void)interesting_header_regex();
  (void)critical_content_regex();
  (void)die_guarded_log_regex();
}

// The prescan's view of a content: head of up to 17 bytes, last two bytes.
SmartDecision triage(std::string_view ext, const std::string& content) {
  // Content shorter than two bytes has no tail, so the value stays empty instead of holding a
  // partial one. The "one byte" row takes this path.
  std::optional<std::string_view> tail;
  if (content.size() >= 2) tail = std::string_view(content).substr(content.size() - 2);
  return SmartFilter().should_scan_smart(
      ext, std::string_view(content).substr(0, kSmartHeaderBytes), content, tail);
}

// Twenty control bytes with nothing printable, longer than the 17-byte head, so on their own they
// satisfy neither the header nor the content rule. The explicit length has to match the literal.
const std::string kBinary("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0b\x0c\x0e\x0f\x10\x11\x12\x13"
                          "\x14\x15\x16",
                          20);
// A complete JPEG in miniature: start marker, filler, then the end marker FF D9 as the last two
// bytes.
const std::string kJpeg = std::string("\xFF\xD8\xFF\xE0", 4) + kBinary + std::string("\xFF\xD9", 2);
// The literal is split after \x7F because a hex escape takes in every hex digit that follows, and
// the E of ELF is one. The PHP tag starts at offset 7, inside the 17-byte head.
const std::string kElf = std::string("\x7F" "ELF\x02\x01\x01", 7) + "<?php system($x);";

TEST(SmartFilter, DecisionTable) {
  using R = SmartFilterReason;
  struct Case {
    const char* name;
    std::string ext;
    std::string content;
    SmartDecision expected;
  };
  // Rows are judged by extension, then zip, header and content. The zip row contains eval and
  // $_POST yet gets esus_only, so content is not consulted there. In the row with a run past the
  // header, 10 control bytes leave room for only 7 letters in the 17-byte head, short of the 10
  // needed. Adding "x" to the JPEG makes its last two bytes D9 78, so it no longer counts as
  // complete.
  const Case cases[] = {
      {"critical extension, lower-cased by the caller", "php", kBinary, SmartDecision::scan(R::CriticalExtension)},
      {"upper-case extension is not lower-cased here", "PHP", kBinary, SmartDecision::skip(R::NotInteresting)},
      {"last critical extension", "suspicious", kBinary, SmartDecision::scan(R::CriticalExtension)},
      {"zip starting with text", "zip", "<?php eval($_POST[1]); plain text", SmartDecision::esus_only()},
      {"jpeg ending FF D9 without critical words", "jpg", kJpeg, SmartDecision::skip(R::NotInteresting)},
      {"jpeg with one byte after FF D9", "jpg", kJpeg + "x", SmartDecision::scan(R::InterestingHeader)},
      {"jpeg with a critical word", "jpg", kJpeg.substr(0, 6) + "print" + kJpeg.substr(6), SmartDecision::scan(R::CriticalContent)},
      {"elf with a php tag in its header goes to content", "", kElf, SmartDecision::scan(R::CriticalContent)},
      {"elf without critical words", "", std::string("\x7F" "ELF", 4) + kBinary, SmartDecision::skip(R::NotInteresting)},
      {"php open tag", "dat", "<?x", SmartDecision::scan(R::InterestingHeader)},
      {"html tag in any case", "dat", "\x01<HTML>", SmartDecision::scan(R::InterestingHeader)},
      {"shebang", "", "\x01#!/bin/sh", SmartDecision::scan(R::InterestingHeader)},
      {"ten printable bytes", "bin", "\x01" "abcdefghij", SmartDecision::scan(R::InterestingHeader)},
      {"nine printable bytes", "bin", "\x01" "abcdefghi\x01", SmartDecision::skip(R::NotInteresting)},
      {"printable run past the header", "bin", kBinary.substr(0, 10) + "abcdefghijklmn", SmartDecision::skip(R::NotInteresting)},
      {"binary saying PRINT", "bin", kBinary + "PRINT" + kBinary, SmartDecision::scan(R::CriticalContent)},
      {"binary with $_GET", "bin", kBinary + "$_GET" + kBinary, SmartDecision::scan(R::CriticalContent)},
      {"one byte", "bin", "\x01", SmartDecision::skip(R::NotInteresting)},
  };
  for (const auto& c : cases) {
    // Names the failing row in the output, since all rows share the same two expectations.
    SCOPED_TRACE(c.name);
    const SmartDecision got = triage(c.ext, c.content);
    EXPECT_EQ(got.kind, c.expected.kind);
    EXPECT_EQ(got.reason, c.expected.reason);
  }
}

TEST(SmartFilter, WithoutContentOnlyTheExtensionAndHeaderDecide) {
  const SmartFilter f;
  EXPECT_EQ(f.should_scan_smart("bin", "\x01\x02", std::nullopt, std::nullopt),
            SmartDecision::skip(SmartFilterReason::NotInteresting));
  // A JPEG start is skipped as ordinary only when the tail proves that it ends in FF D9. With no
  // tail the end is unknown, so the file is scanned.
  EXPECT_EQ(f.should_scan_smart("bin", std::string_view("\xFF\xD8", 2), std::nullopt, std::nullopt),
            SmartDecision::scan(SmartFilterReason::InterestingHeader));
  EXPECT_EQ(f.should_scan_smart("bin", std::string_view("\xFF\xD8", 2), std::nullopt,
                                std::string_view("\xFF\xD9", 2)),
            SmartDecision::skip(SmartFilterReason::NotInteresting));
}

TEST(SmartFilter, ReasonNames) {
  EXPECT_EQ(smart_filter_reason_name(SmartFilterReason::CriticalExtension), "CriticalExtension");
  EXPECT_EQ(smart_filter_reason_name(SmartFilterReason::InterestingHeader), "InterestingHeader");
  EXPECT_EQ(smart_filter_reason_name(SmartFilterReason::CriticalContent), "CriticalContent");
  EXPECT_EQ(smart_filter_reason_name(SmartFilterReason::NotInteresting), "NotInteresting");
}

TEST(DieGuard, MatchesOnlyAGuardAtTheStartOfTheFirst200Bytes) {
  // The guard needs an open tag, exit or die, and a closing semicolon, with only whitespace before
  // the tag. A quoted message must close with the quote that opened it and may not contain "$".
  // "<?php exit;" is 11 bytes long: after 189 spaces it ends exactly at byte 200 and counts, while
  // after 190 the semicolon falls outside the window.
  const std::pair<std::string, bool> cases[] = {
      {"<?php exit; ?>\n127.0.0.1 GET /", true},
      {"<?php die('x'); log", true},
      {"<?PHP DIE;", true},
      {"<?php exit ( 0 ); anything", true},
      {"\n\t <?exit;", true},
      {"<?php die(\"" + std::string(150, 'm') + "\");", true},
      {"<?php die('a\"); x", false},
      {"<?php exit(\"a$b\");", false},
      {"<?php exit", false},
      {"<?php echo 1; exit;", false},
      {"x<?php exit;", false},
      {std::string(189, ' ') + "<?php exit;", true},
      {std::string(190, ' ') + "<?php exit;", false},
      {std::string(201, ' ') + "<?php exit;", false},
  };
  for (const auto& [content, guarded] : cases) {
    EXPECT_EQ(is_die_guarded(content), guarded) << content;
  }
}

}  // namespace
}  // namespace tarnwick::filters
