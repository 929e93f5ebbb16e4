// The content pipeline's use of the interpreter, with a scripted interpreter
// and goto unwrapper in the pipeline's service slots: when the second pass
// runs and what its answer replaces, the discard of a tiny interpreter text
// on goto-heavy files, and the goto fallback when the interpreter gives
// nothing useful. Each case is observed in the log lines and in the content
// views the pipeline records.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "scanner/content_views/content_views.hpp"
#include "scanner/deobf_pool/deobf_pool.hpp"
#include "scanner/pipeline_hooks.hpp"
#include "scanner/scanner.hpp"
#include "tools/sigdb_writer.hpp"
#include "utils/log.hpp"
#include "support/deobf_scan_config.hpp"

namespace tarnwick::scanner {
namespace {

namespace fs = std::filesystem;
using test_tools::SigList;

// Scans and view captures both use this path. Keep it the same for the two, as capture_for is
// given the path of the file whose views are to be recorded.
constexpr std::string_view kPath = "/site/a.php";
// Obfuscated-looking PHP without any goto: passes the interpreter gate.
constexpr std::string_view kObfuscated = "<?php eval(str_rot13('cevag(1);'));";
// What the scripted goto unwrapper gives for any text.
constexpr std::string_view kUnwrapped = "<?php goto_unwrapped_marker(); echo 'linear';";

// Obfuscated PHP whose raw text holds `gotos` occurrences of "goto ".
std::string goto_php(int gotos) {
  // Each jump goes to the label right after it: goto_php(2) gives "<?php goto l0; l0: goto l1; l1:
  // eval(...);". The closing eval is what gets the text to the interpreter, and the labels
  // themselves add no further "goto ".
  std::string s = "<?php ";
  for (int i = 0; i < gotos; ++i) s += "goto l" + std::to_string(i) + "; l" + std::to_string(i) + ": ";
  return s + "eval($_POST['x']);";
}

// `head` padded inside a trailing comment to exactly `size` bytes.
std::string padded(std::string head, size_t size) {
  head += " /*";
  if (head.size() + 2 < size) head.append(size - head.size() - 2, 'a');
  head += "*/";
  EXPECT_EQ(head.size(), size);
  return head;
}

// The interpreter and goto unwrapper as the pipeline sees them, answering
// from a script and remembering what they were handed.
struct ScriptedServices {
  // The defaults describe an idle pool whose first pass used 10 ms of its 2,000 ms, which leaves
  // room for a second pass. Tests change only the field they are about.
  uint64_t pending = 0;
  std::optional<VmAnswer> first;
  uint64_t waited_ms = 10;
  uint64_t budget_ms = 2'000;
  uint64_t budget_instructions = 2'000'000;
  VmSecondPass second;
  std::optional<std::string> unwrapped = std::string(kUnwrapped);

  // These record what the pipeline asked for. They build up over the life of the object, so each
  // case makes its own ScriptedServices and starts from zero.
  int submits = 0;
  std::vector<std::string> second_inputs;
  std::vector<std::pair<uint64_t, uint64_t>> second_budgets;
  int unwraps = 0;

  // The hooks capture `this`, so the object must outlive the scanner they are installed in and
  // must not be moved. The scan helper satisfies this by taking it by reference and destroying its
  // scanner before returning. Fields changed after this call are still seen by the hooks.
  std::shared_ptr<PipelineHooks> hooks() {
    auto h = std::make_shared<PipelineHooks>();
    h->vm_pending = [this] { return pending; };
    h->vm_submit = [this](std::string_view, std::chrono::steady_clock::time_point, uint64_t) {
      VmJobOutcome out;
      // A pool whose pending slots stay taken never runs the job.
      if (pending >= 4) {
        out.no_slot = true;
        return out;
      }
      // Counted after the slot check, so `submits` means jobs that ran, and a saturated pool
      // leaves it at 0.
      ++submits;
      out.answer = first;
      out.waited_ms = waited_ms;
      out.budget_ms = budget_ms;
      out.budget_instructions = budget_instructions;
      return out;
    };
    h->vm_second_pass = [this](std::string_view text, uint64_t ms, uint64_t instructions, uint64_t) {
      // The text is copied because the view belongs to the caller and the tests read it after the
      // scan is over.
      second_inputs.emplace_back(text);
      second_budgets.emplace_back(ms, instructions);
      return second;
    };
    h->unwrap_goto = [this](std::string_view) {
      ++unwraps;
      return unwrapped;
    };
    return h;
  }
};

// What one scan left behind: its log lines and its content views.
struct Observed {
  std::vector<std::string> lines;
  content_views::ContentViews views;

  // Returns the first matching line in full, so that a test can go on to check the values logged
  // in it.
  [[nodiscard]] std::optional<std::string> line_with(std::string_view text) const {
    for (const auto& l : lines) {
      if (l.find(text) != std::string::npos) return l;
    }
    return std::nullopt;
  }
  [[nodiscard]] bool logged(std::string_view text) const { return line_with(text).has_value(); }
};

// A view that was never recorded counts as not holding the text. A test that has to tell an absent
// view from one with other content must check has_value itself.
bool holds(const std::optional<std::string>& view, std::string_view text) {
  return view && view->find(text) != std::string::npos;
}

class PipelineInterpreter : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tw_pipeline_vm_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // One signature that none of the texts here match, so that every
    // family row runs and records its view.
    test_tools::SigDb db;
    db.add(SigList::FlexDbShe, R"(never_present_marker_q7\(\))", "PHP.Never.1");
    db.version = "2024.03";
    ASSERT_TRUE(test_tools::write_sigdb(dir_ / "main.db", db));
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::unique_ptr<Scanner> make_scanner(bool deobfuscate = true) {
    auto s = Scanner::create(test_support::deobf_scan_config(dir_, deobfuscate));
    EXPECT_TRUE(s) << s.error().full();
    return s ? std::move(*s) : nullptr;
  }

  // Runs one file through a scanner of its own with the scripted services installed. The capture
  // begins only after the scanner exists, so `lines` holds what the scan logged and nothing from
  // start-up.
  Observed scan(ScriptedServices& vm, std::string_view content, bool deobfuscate = true) {
    Observed seen;
    auto s = make_scanner(deobfuscate);
    if (!s) return seen;
    s->session().content_scanner().set_pipeline_hooks_for_tests(vm.hooks());
    utils::log::CaptureForTests cap([&](std::string_view line) { seen.lines.emplace_back(line); });
    FileContext context;
    // The request for views has to be in the context before the scan; the pipeline fills it in on
    // the way, and it is taken out again afterwards.
    context.views = content_views::capture_for(kPath, content);
    auto r = s->scan_content(content, kPath, "php", context);
    auto& views = context.views;
    EXPECT_TRUE(r) << r.error().full();
    if (r) {
      // Besides guarding the fixture, this keeps the views complete: a family hit would end the
      // matching early and the later views might be missing.
      EXPECT_TRUE(!r->has_value() || (*r)->empty()) << "no signature should match";
    }
    EXPECT_TRUE(views);
    if (views) seen.views = std::move(*views);
    return seen;
  }

  fs::path dir_;
};

TEST_F(PipelineInterpreter, SecondPassTextReplacesTheFirst) {
  // The eval at depth zero is what makes the first text qualify for a second pass. Each text has a
  // marker of its own, so the views show which pass they came from.
  const std::string t1 = "<?php eval($layer_two); first_layer_marker();";
  const std::string t2 = "<?php second_layer_marker(); echo 'decoded';";
  struct Case {
    std::optional<std::string> second_eval;
    std::string_view eval_marker;  // expected in the eval view
  };
  const Case cases[] = {
      {"<?php second_eval_marker(); run();", "second_eval_marker"},
      {std::nullopt, "first_eval_marker"},  // the first pass's eval text stays
  };
  for (const auto& c : cases) {
    ScriptedServices vm;
    vm.first = VmAnswer{t1, "<?php first_eval_marker(); run();"};
    vm.second = VmSecondPass{t2, c.second_eval};
    const Observed seen = scan(vm, kObfuscated);

    EXPECT_TRUE(seen.logged("VM iterative pass 2"));
    const auto produced = seen.line_with("VM pass 2 produced content");
    ASSERT_TRUE(produced);
    EXPECT_NE(produced->find("r2_len=" + std::to_string(t2.size())), std::string::npos)
        << *produced;
    // The second pass runs over the first text with the first pass's budgets.
    EXPECT_EQ(vm.second_inputs, std::vector<std::string>{t1});
    // The budget is passed on reduced by the time used, 2,000 - 10 = 1,990 ms, while the
    // instruction count goes through whole.
    ASSERT_EQ(vm.second_budgets.size(), 1u);
    // What the first pass left of the budget (it waited 10 ms of 2 s).
    EXPECT_EQ(vm.second_budgets[0], std::make_pair(uint64_t{1'990}, uint64_t{2'000'000}));

    EXPECT_TRUE(seen.views.raw_normalized.find("str_rot13") != std::string::npos);
    EXPECT_TRUE(holds(seen.views.deobfuscated_normalized, "second_layer_marker"));
    // Replaced means that the first text is gone from the view, not that the second is added after
    // it.
    EXPECT_FALSE(holds(seen.views.deobfuscated_normalized, "first_layer_marker"));
    // The two texts are replaced separately: a second pass without an eval text leaves the eval
    // text of the first in place, although the main text has changed.
    EXPECT_TRUE(holds(seen.views.vm_eval_normalized, c.eval_marker)) << c.eval_marker;
  }
}

// A second pass needs an eval at brace depth zero with something after its parenthesis, a first
// text below 102,400 bytes and less than half of the budget used. Each row moves one of these, and
// the limits are tried on both sides.
TEST_F(PipelineInterpreter, SecondPassConditions) {
  const std::string eval_head = "<?php eval($next);";
  // The waiting time is compared with the default budget of 2,000 ms, so 999 ms still allows
  // another pass and 1,000 ms does not.
  struct Case {
    const char* what;
    std::string t;
    uint64_t waited_ms;
    bool runs;
  };
  const Case cases[] = {
      {"eval at depth zero", eval_head + " first_layer_marker();", 10, true},
      {"eval only inside a block", "<?php function f() { eval($x); } first_layer_marker();", 10,
       false},
      {"eval after a closed block", "<?php if ($a) { $b = 1; } eval($x); first_layer_marker();",
       10, true},
      {"stray closing braces count as depth zero", "<?php } } eval($x); { first_layer_marker();",
       10, true},
      {"eval( as the last bytes", "<?php first_layer_marker(); $tail = 1; eval(", 10, false},
      {"largest text that may run again", padded(eval_head, 102'399), 10, true},
      {"one byte too large", padded(eval_head, 102'400), 10, false},
      {"just under half the budget", eval_head + " first_layer_marker();", 999, true},
      {"half the budget", eval_head + " first_layer_marker();", 1'000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedServices vm;
    // No eval text is supplied, so the outcome depends on the main text and the time alone.
    vm.first = VmAnswer{c.t, std::nullopt};
    vm.waited_ms = c.waited_ms;
    vm.second = VmSecondPass{"<?php second_layer_marker(); echo 'decoded';", std::nullopt};
    const Observed seen = scan(vm, kObfuscated);
    // Expected in all rows: refusing a second pass must not cost the file the result of the first.
    EXPECT_TRUE(seen.logged("VM deobfuscation produced content"));
    EXPECT_EQ(seen.logged("VM iterative pass 2"), c.runs);
    EXPECT_EQ(vm.second_inputs.size(), c.runs ? 1u : 0u);
    EXPECT_EQ(seen.logged("VM pass 2 produced content"), c.runs);
    // When the pass is refused, the second marker must be missing from the view, although the
    // script has an answer ready.
    EXPECT_EQ(holds(seen.views.deobfuscated_normalized, "second_layer_marker"), c.runs);
  }
}

// In each row the second pass does run but its main text is of no use: absent, 17 bytes long
// against a minimum of 21, or no different from its input. Its eval text is then dropped as well,
// even though it would be usable by itself.
TEST_F(PipelineInterpreter, UnusableSecondPassKeepsTheFirstTexts) {
  const std::string t1 = "<?php eval($layer_two); first_layer_marker();";
  struct Case {
    const char* what;
    VmSecondPass second;
  };
  const Case cases[] = {
      {"no main text, only an eval text", {std::nullopt, "<?php second_eval_marker(); run();"}},
      {"main text under 21 bytes", {"<?php second_l();", "<?php second_eval_marker(); run();"}},
      {"main text equal to the first", {t1, "<?php second_eval_marker(); run();"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedServices vm;
    vm.first = VmAnswer{t1, "<?php first_eval_marker(); run();"};
    vm.second = c.second;
    const Observed seen = scan(vm, kObfuscated);
    EXPECT_TRUE(seen.logged("VM iterative pass 2"));
    EXPECT_FALSE(seen.logged("VM pass 2 produced content"));
    EXPECT_TRUE(holds(seen.views.deobfuscated_normalized, "first_layer_marker"));
    EXPECT_TRUE(holds(seen.views.vm_eval_normalized, "first_eval_marker"));
    // Guards against mixing the passes, with a main text from the first beside an eval text from
    // the second.
    EXPECT_FALSE(holds(seen.views.vm_eval_normalized, "second_eval_marker"));
  }
}

// The discard needs both a text under 100 bytes and at least three gotos in the raw content. The
// second and third rows each miss one of the two by the smallest step, so the interpreter's text
// has to stay.
TEST_F(PipelineInterpreter, TinyResultOnGotoHeavyTextGivesWayToTheFallback) {
  struct Case {
    size_t t_len;
    int gotos;
    bool discarded;
  };
  const Case cases[] = {{99, 3, true}, {99, 2, false}, {100, 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.t_len) + " bytes, " + std::to_string(c.gotos) + " gotos");
    ScriptedServices vm;
    vm.first = VmAnswer{padded("<?php tiny_vm_marker();", c.t_len),
                        "<?php kept_eval_marker(); run();"};
    const Observed seen = scan(vm, goto_php(c.gotos));

    const auto discard = seen.line_with("discarding tiny VM output for goto fallback");
    EXPECT_EQ(discard.has_value(), c.discarded);
    if (discard) {
      EXPECT_NE(discard->find("vm_len=99"), std::string::npos) << *discard;
    }
    EXPECT_EQ(seen.logged("goto fallback (with function scope) applied"), c.discarded);
    EXPECT_EQ(holds(seen.views.deobfuscated_normalized, "goto_unwrapped_marker"), c.discarded);
    // Exactly one of the two markers is in the view: the fallback's text takes the place of the
    // interpreter's and is not joined to it.
    EXPECT_EQ(holds(seen.views.deobfuscated_normalized, "tiny_vm_marker"), !c.discarded);
    // The eval text survives the discard.
    EXPECT_TRUE(holds(seen.views.vm_eval_normalized, "kept_eval_marker"));
    // With a useful interpreter result the goto-heavy raw text also gets
    // its own unwrapped view.
    EXPECT_EQ(holds(seen.views.raw_goto_unwrapped_normalized, "goto_unwrapped_marker"),
              c.gotos >= 3);
  }
}

TEST_F(PipelineInterpreter, GotoFallbackWithoutAUsefulInterpreterResult) {
  struct Case {
    const char* what;
    std::optional<VmAnswer> answer;
    uint64_t pending;
    int gotos;
    bool deobfuscate;
    std::optional<std::string> unwrapped;
    bool applied;
  };
  // The answer in the third row has to equal the scanned content byte for byte, so both are made
  // by goto_php(3).
  const std::string raw3 = goto_php(3);
  const std::optional<std::string> unwrapped{std::string(kUnwrapped)};
  const Case cases[] = {
      {"no answer", std::nullopt, 0, 3, true, unwrapped, true},
      {"answer under 21 bytes", VmAnswer{"<?php short_one();", {}}, 0, 3, true, unwrapped, true},
      {"answer equal to the content", VmAnswer{raw3, {}}, 0, 3, true, unwrapped, true},
      {"pool saturated", std::nullopt, 4, 3, true, unwrapped, true},
      {"only two gotos", std::nullopt, 0, 2, true, unwrapped, false},
      {"deobfuscation off", std::nullopt, 0, 3, false, unwrapped, false},
      {"unwrapper gives nothing", std::nullopt, 0, 3, true, std::nullopt, false},
      {"unwrapper output under 21 bytes", std::nullopt, 0, 3, true, "<?php echo 'x';", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedServices vm;
    vm.first = c.answer;
    vm.pending = c.pending;
    vm.unwrapped = c.unwrapped;
    const Observed seen = scan(vm, goto_php(c.gotos), c.deobfuscate);

    const auto applied = seen.line_with("goto fallback (with function scope) applied");
    EXPECT_EQ(applied.has_value(), c.applied);
    if (applied) {
      EXPECT_NE(applied->find("goto_count=3"), std::string::npos) << *applied;
      EXPECT_NE(applied->find("unwrapped_len=" + std::to_string(kUnwrapped.size())),
                std::string::npos)
          << *applied;
    }
    EXPECT_EQ(seen.views.deobfuscated_normalized.has_value(), c.applied);
    EXPECT_EQ(holds(seen.views.deobfuscated_normalized, "goto_unwrapped_marker"), c.applied);
    // The separate unwrapped view needs a useful interpreter result.
    EXPECT_FALSE(seen.views.raw_goto_unwrapped_normalized.has_value());
    EXPECT_EQ(vm.submits, c.pending < 4 && c.deobfuscate ? 1 : 0);
  }
}

// 2,097,152 bytes is the largest size still unwrapped, and one byte more is refused. The padding
// sits in a trailing comment of plain letters, so the goto count stays at three and only the size
// differs.
TEST_F(PipelineInterpreter, GotoFallbackStopsAboveTwoMebibytes) {
  const std::string head = goto_php(3);
  for (const size_t size : {size_t{2'097'152}, size_t{2'097'153}}) {
    SCOPED_TRACE(size);
    ScriptedServices vm;
    const Observed seen = scan(vm, padded(head, size));
    const bool within = size <= 2'097'152;
    // Too large for the interpreter either way.
    EXPECT_EQ(vm.submits, 0);
    EXPECT_EQ(seen.logged("goto fallback (with function scope) applied"), within);
    EXPECT_EQ(holds(seen.views.deobfuscated_normalized, "goto_unwrapped_marker"), within);
    // Above the limit the unwrapper is not called at all, so its cost is avoided and not just its
    // output ignored.
    EXPECT_EQ(vm.unwraps, within ? 1 : 0);
  }
}

}  // namespace
}  // namespace tarnwick::scanner

namespace tarnwick::scanner {
namespace {

// A file whose raw text carries a signature's marker and that also passes
// the interpreter gate: what the interpreter stage does must not hide the
// raw match.
constexpr std::string_view kMarkedObfuscated =
    "<?php raw_marker_z9(); eval(str_rot13('cevag(1);'));";

// Unlike the fixture above, its one signature does match the raw text. The tests can then show
// that a detection survives whatever happens in the interpreter stage.
class OverBudgetInterpreter : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tw_pipeline_vm_over_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    test_tools::SigDb db;
    db.add(SigList::FlexDbShe, R"(raw_marker_z9\(\))", "PHP.RawMarker.1");
    db.version = "2024.03";
    ASSERT_TRUE(test_tools::write_sigdb(dir_ / "main.db", db));
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Names and messages are copied out as strings, so they can be compared after the scanner and
  // the context are gone.
  struct Outcome {
    std::vector<std::string> detections;
    std::vector<std::string> errors;
  };

  // The time budget is a parameter because one test needs it out of the way and the other needs it
  // to run out. Both it and the hooks must be in place before the scan starts.
  Outcome scan(std::shared_ptr<PipelineHooks> hooks, std::chrono::nanoseconds file_budget) {
    Outcome out;
    auto s = Scanner::create(test_support::deobf_scan_config(dir_, true));
    EXPECT_TRUE(s) << s.error().full();
    if (!s) return out;
    (*s)->session().content_scanner().set_pipeline_hooks_for_tests(std::move(hooks));
    (*s)->session().content_scanner().set_file_time_budget_for_tests(file_budget);
    FileContext context;
    auto r = (*s)->scan_content(kMarkedObfuscated, kPath, "php", context);
    EXPECT_TRUE(r) << r.error().full();
    if (r && r->has_value()) {
      for (const auto& d : **r) out.detections.push_back(d.name);
    }
    for (const auto& e : context.errors) out.errors.push_back(e.message);
    return out;
  }

  fs::path dir_;
};

TEST_F(OverBudgetInterpreter, TheBoundThatEndedTheRunIsReportedBesideTheDetection) {
  // Two different bounds are tried because the message is passed through as text; the pipeline
  // must not know just one of them.
  for (const std::string bound :
       {"memory limit exceeded (10485760 bytes)", "wall-clock timeout exceeded"}) {
    SCOPED_TRACE(bound);
    auto hooks = std::make_shared<PipelineHooks>();
    hooks->vm_submit = [bound](std::string_view, std::chrono::steady_clock::time_point, uint64_t) {
      VmJobOutcome job;
      job.limit_error = bound;
      job.budget_ms = 2'000;
      return job;
    };
    // Thirty seconds is far more than the scan needs, so the error list can hold only the
    // interpreter's bound and no overrun of the file's own budget.
    const Outcome seen = scan(hooks, std::chrono::seconds(30));
    EXPECT_EQ(seen.detections, std::vector<std::string>{"PHP.RawMarker.1"});
    EXPECT_EQ(seen.errors, std::vector<std::string>{"deobfuscation stopped: " + bound});
  }
}

TEST_F(OverBudgetInterpreter, ADeobfuscationPastTheFilesBudgetCostsOnlyThatStage) {
  auto hooks = std::make_shared<PipelineHooks>();
  hooks->vm_submit = [](std::string_view content, std::chrono::steady_clock::time_point slot_until,
                        uint64_t) {
    // The file's deadline is the slot deadline plus the job's own budget and
    // the answer grace: return only once it has passed.
    const auto file_deadline =
        slot_until + deobf_pool::budget_for(content).time + deobf_pool::kAnswerGrace;
    // Waits for the deadline worked out from the arguments and not for a fixed time, so the
    // overrun is certain however slow the machine is. The `<=` makes it return strictly after the
    // deadline. If the pipeline changes how it derives the slot deadline, the sum above has to
    // follow.
    while (std::chrono::steady_clock::now() <= file_deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    VmJobOutcome job;
    // The answer is usable by its length but arrives too late, and no signature matches it, so it
    // cannot be the source of the detection.
    job.answer = VmAnswer{"<?php deobfuscated_text_never_matched(); /* long enough */", {}};
    job.budget_ms = 2'000;
    return job;
  };
  const Outcome seen = scan(hooks, std::chrono::milliseconds(50));
  // Still matched on the raw view, the stage's scan error beside it.
  EXPECT_EQ(seen.detections, std::vector<std::string>{"PHP.RawMarker.1"});
  ASSERT_EQ(seen.errors.size(), 1u);
  EXPECT_NE(seen.errors[0].find("in stage \"deobfuscation\""), std::string::npos) << seen.errors[0];
}

}  // namespace
}  // namespace tarnwick::scanner
