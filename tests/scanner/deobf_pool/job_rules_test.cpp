// The rules that turn one interpreter run into an answer, checked on the
// scripted interpreter without any threads.
#include "scanner/deobf_pool/job_rules.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "scanner/deobf_pool/fake_deobfuscator.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner::deobf_pool {
namespace {

using std::chrono::milliseconds;
using testing::FakeDeobfuscator;
using testing::FakeScript;

// Drives the run-to-answer rules from the bottom up: budget choice and capture handling are called
// directly on strings, then run_job and run_second_pass run on a fake interpreter whose script
// fixes what each stage returns. Scripts are mostly written positionally, in the order captures,
// best, reconstructed, resolved, on_execute, so reordering FakeScript's fields would silently
// change the cases. Expected values sit on both sides of each threshold. One test also starts a
// one-worker pool, to see the memory allowance reach the job's budget.
FakeDeobfuscator fake(FakeScript script) {
  return FakeDeobfuscator(std::make_shared<const FakeScript>(std::move(script)));
}

const Budget kShort{milliseconds(2'000), 2'000'000};

// The size step lies just above 51,200 bytes: that length still gets 2 seconds, one byte more gets
// 3. The packer marker outranks size, is case-sensitive, and is found even behind 60,000 other
// bytes, so the search cannot stop at a prefix.
TEST(Budget, SizeAndPackerMarkerChooseTheBudget) {
  struct Case {
    std::string content;
    Budget expected;
  };
  const std::string marker = "x PHPJiaMi x";
  const Case cases[] = {
      {"", {milliseconds(2'000), 2'000'000}},
      {std::string(51'200, 'a'), {milliseconds(2'000), 2'000'000}},
      {std::string(51'201, 'a'), {milliseconds(3'000), 3'000'000}},
      {"<?php /* PHPJiaMi */", {milliseconds(5'000), 5'000'000}},
      {std::string(60'000, 'a') + marker, {milliseconds(5'000), 5'000'000}},
      {"phpjiami is not the marker", {milliseconds(2'000), 2'000'000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(budget_for(c.content), c.expected) << "content of " << c.content.size() << " bytes";
  }
}

// A capture needs more than 100 bytes. The length is tested first, then a leading "?>" is removed,
// and "<?php " is put in front unless the rest already begins with "<?php" or "<?=".
TEST(EvalText, LengthAndOpenTagRules) {
  struct Case {
    std::string capture;
    std::optional<std::string> expected;
  };
  const std::string b100(100, 'b');
  const std::string b101(101, 'b');
  const Case cases[] = {
      {b100, std::nullopt},
      {b101, "<?php " + b101},
      {"?>" + b101, "<?php " + b101},
      {"<?php " + b101, "<?php " + b101},
      {"<?=" + b101, "<?=" + b101},
      {"?><?php " + b101, "<?php " + b101},
      // 101 bytes in all: long enough before the "?>" comes off.
      {"?>" + std::string(99, 'c'), "<?php " + std::string(99, 'c')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eval_text_from({c.capture}), c.expected) << c.capture.substr(0, 10);
  }
  EXPECT_EQ(eval_text_from({}), std::nullopt);
}

TEST(EvalText, LongestCaptureWinsAndTheLastOfEqualLength) {
  const std::string first = "<?php " + std::string(200, 'a');
  const std::string second = "<?php " + std::string(200, 'b');
  const std::string shorter = "<?php " + std::string(150, 'c');
  // Both long captures have 206 bytes, so the later one must replace the earlier; the trailing
  // 156-byte capture shows that position alone does not win.
  EXPECT_EQ(eval_text_from({shorter, first, second, shorter}), second);
  // An open tag earns no preference: 300 untagged bytes beat 206 tagged ones, and the tag is added
  // afterwards.
  EXPECT_EQ(eval_text_from({first, std::string(300, 'z')}), "<?php " + std::string(300, 'z'));
}

// A capture is appended when it exceeds 1,000 bytes, its first 64 bytes are absent from the main
// text, and any best result is shorter than a quarter of it. For 1,500 bytes the quarter is 375,
// so a best of 374 bytes still allows appending and one of 375 prevents it.
TEST(LargeCapture, AppendedOnlyWhenTheMainTextLacksIt) {
  const std::string capture = "echo 'payload';" + std::string(1'485, 'p');  // 1,500 bytes
  // Only this prefix goes into the "already in main" case, so a main text holding the head but not
  // the rest still counts as having the capture.
  const std::string head = capture.substr(0, 64);
  const std::string long_main = std::string(100, 'm');
  struct Case {
    const char* what;
    std::string main;
    std::vector<std::string> captures;
    std::optional<std::string> best;
    bool appended;
  };
  const Case cases[] = {
      {"head missing from main", long_main, {capture}, std::nullopt, true},
      {"head already in main", "<?php " + head + " rest", {capture}, std::nullopt, false},
      {"short main", "<?php", {capture}, std::nullopt, true},
      {"capture of exactly 1000 bytes", long_main, {std::string(1'000, 'q')}, std::nullopt, false},
      {"capture of 1001 bytes", long_main, {std::string(1'001, 'q')}, std::nullopt, true},
      {"best under a quarter", long_main, {capture}, std::string(374, 'r'), true},
      {"best exactly a quarter", long_main, {capture}, std::string(375, 'r'), false},
      {"no captures", long_main, {}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    // The call edits its argument in place, so the case's own text is kept for the comparison.
    std::string main = c.main;
    append_large_capture(main, c.captures, c.best);
    if (c.appended) {
      // Each appending case has exactly one capture, so back() names the appended one; the case
      // without captures takes the other branch and never calls it on an empty vector.
      EXPECT_EQ(main, c.main + "\n<?php\n" + c.captures.back()) << c.what;
    } else {
      EXPECT_EQ(main, c.main) << c.what;
    }
  }
}

// Captures stay empty throughout, so nothing is appended and the main text shows its source
// unchanged. Each row drops the source that won the row before.
TEST(RunJob, MainTextFallsBackFromRebuiltToBestToInline) {
  struct Case {
    const char* what;
    FakeScript script;
    std::optional<std::string> main;
  };
  Case cases[] = {
      {"rebuilt source first", {{}, "best", "rebuilt", "inline", {}}, "rebuilt"},
      {"then the best capture", {{}, "best", std::nullopt, "inline", {}}, "best"},
      {"then the inline fallback", {{}, std::nullopt, std::nullopt, "inline", {}}, "inline"},
      {"nothing at all", {}, std::nullopt},
  };
  for (Case& c : cases) {
    FakeDeobfuscator vm = fake(c.script);
    std::optional<Answer> answer = run_job(vm, "<?php eval($x);", kShort);
    if (c.main) {
      ASSERT_TRUE(answer) << c.what;
      EXPECT_EQ(answer->main, *c.main) << c.what;
    } else {
      EXPECT_FALSE(answer) << c.what;
    }
  }
}

TEST(RunJob, AFailedInlineFallbackIsLoggedAndGivesNoText) {
  std::vector<std::string> lines;
  utils::log::CaptureForTests capture([&](std::string_view line) { lines.emplace_back(line); });
  FakeScript script;
  // Set together with the error to show that the error wins and this text does not reach the
  // answer.
  script.resolved = "never used";
  script.resolve_error = "PCRE2 allocation failed - system may be out of memory";
  FakeDeobfuscator vm = fake(script);
  EXPECT_FALSE(run_job(vm, "<?php $GLOBALS['t'][0];", kShort));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("DEBUG"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("PCRE2 allocation failed - system may be out of memory"),
            std::string::npos)
      << lines[0];
}

// The 500-byte capture would qualify as eval text, but run_job gives no answer at all without a
// main text. The second pass differs here and keeps it.
TEST(RunJob, NoMainTextDropsTheEvalText) {
  FakeDeobfuscator vm = fake({{std::string(500, 'e')}, {}, {}, {}, {}});
  EXPECT_FALSE(run_job(vm, "<?php eval($x);", kShort));
}

// One capture can serve twice: its 1,500 bytes are appended to the rebuilt source, which lacks
// their head, and are also returned separately as eval text. The 9-byte capture loses on length.
TEST(RunJob, AnswerCarriesEvalTextAndAppendedCapture) {
  const std::string capture = std::string(1'500, 'k');
  FakeDeobfuscator vm = fake({{"short one", capture}, std::nullopt, "<?php rebuilt();", {}, {}});
  std::optional<Answer> answer = run_job(vm, "<?php eval($x);", kShort);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->main, "<?php rebuilt();\n<?php\n" + capture);
  EXPECT_EQ(answer->eval, "<?php " + capture);
}

TEST(RunJob, SetsTheRunLimitsFromTheBudget) {
  FakeDeobfuscator vm = fake({{}, {}, "x", {}, {}});
  // The deadline is taken from the clock inside run_job, so no exact value can be expected.
  // Computing the same 3,000 ms offset just before and just after the call gives the range it must
  // fall in.
  const auto before = php_vm::VmDeadline::after(milliseconds(3'000));
  (void)run_job(vm, "<?php", {milliseconds(3'000), 3'000'000, 4'321});
  const auto after = php_vm::VmDeadline::after(milliseconds(3'000));
  const php_vm::VmLimits& l = vm.limits();
  EXPECT_EQ(l.instruction_budget, 3'000'000u);
  EXPECT_EQ(l.string_size_limit, 2'097'152u);
  EXPECT_EQ(l.array_size_limit, 10'000u);
  EXPECT_EQ(l.memory_limit, 10'485'760u);
  EXPECT_EQ(l.eval_depth_limit, 20u);
  EXPECT_EQ(l.library_output_cap, 4'321u);
  ASSERT_TRUE(l.deadline.is_set());
  // Pairs compare seconds first and nanoseconds only on a tie, which orders deadlines correctly
  // across a second boundary.
  const auto at = [](const php_vm::VmDeadline& d) { return std::pair(d.secs, d.nanos); };
  EXPECT_GE(at(l.deadline), at(before));
  EXPECT_LE(at(l.deadline), at(after));
}

// The run's memory is the smaller of the allowance and 10,485,760 bytes: 1,048,576 lowers it,
// 64,000,000 does not raise it, and 0 means no allowance instead of no memory.
TEST(RunJob, AFileWithLessMemoryAllowanceGetsTheSmallerBudget) {
  struct Case {
    uint64_t allowance;  // 0: the file has none
    uint64_t expected;
  };
  const Case cases[] = {{0, 10'485'760u}, {1'048'576, 1'048'576u}, {64'000'000, 10'485'760u}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.allowance);
    FakeScript script;
    script.reconstructed = "<?php ok();";
    // Declared before the pool, so the pool is destroyed first and the fake factory stays
    // installed for the pool's whole life.
    testing::ScopedFakeInterpreter interpreter(script);
    DeobfPool::Options options;
    options.workers = 1;
    options.name_prefix = "deobf-memory-";
    DeobfPool pool(options);
    const JobOutcome job = pool.submit("<?php eval($a);", 1'000, std::nullopt, c.allowance);
    EXPECT_EQ(job.budget.memory, c.expected);
    EXPECT_EQ(limits_for(job.budget).memory_limit, c.expected);
  }
}

TEST(LimitError, OnlyTheRunsMemoryAndTimeBoundsAreReported) {
  EXPECT_EQ(limit_error_of(php_vm::VmError::memory_limit(10'485'760)),
            "memory limit exceeded (10485760 bytes)");
  EXPECT_EQ(limit_error_of(php_vm::VmError::timeout()), "wall-clock timeout exceeded");
  EXPECT_EQ(limit_error_of(php_vm::VmError::eval_depth_limit(20)), std::nullopt);
  EXPECT_EQ(limit_error_of(php_vm::VmError::parse_error("x")), std::nullopt);
  EXPECT_EQ(limit_error_of(std::nullopt), std::nullopt);
}

// The same 1,500-byte capture that run_job would append leaves the main text untouched here and
// appears only as eval text. A script offering nothing but inline text gives neither result.
TEST(SecondPass, NoInlineFallbackAndNoAppending) {
  const std::string capture = std::string(1'500, 'k');
  FakeDeobfuscator with_rebuilt = fake({{capture}, std::nullopt, "<?php again();", "inline", {}});
  SecondPassOutcome out = run_second_pass(with_rebuilt, "<?php eval($y);", kShort);
  EXPECT_EQ(out.main, "<?php again();");
  EXPECT_EQ(out.eval, "<?php " + capture);

  FakeDeobfuscator only_inline = fake({{}, std::nullopt, std::nullopt, "inline", {}});
  out = run_second_pass(only_inline, "<?php eval($y);", kShort);
  EXPECT_EQ(out.main, std::nullopt);
  EXPECT_EQ(out.eval, std::nullopt);
}

// Either result may stand alone in a second pass: the "?>" is stripped and the eval text returned
// although no main text exists.
TEST(SecondPass, EvalTextWithoutMainText) {
  FakeDeobfuscator vm = fake({{"?>" + std::string(150, 'v')}, {}, {}, {}, {}});
  SecondPassOutcome out = run_second_pass(vm, "<?php eval($y);", kShort);
  EXPECT_EQ(out.main, std::nullopt);
  EXPECT_EQ(out.eval, "<?php " + std::string(150, 'v'));
}

}  // namespace
}  // namespace tarnwick::scanner::deobf_pool
