// The worker pool with a scripted interpreter: concurrency cap and pending
// count, thread names, timeouts, fault containment and a failed build.
#include "scanner/deobf_pool/deobf_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "scanner/deobf_pool/fake_deobfuscator.hpp"
#include "utils/error.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner::deobf_pool {
namespace {

using namespace std::chrono_literals;
using testing::FakeScript;
using testing::ScopedFakeInterpreter;

// Polls `done` for up to ten seconds.
template <typename F>
bool eventually(F done) {
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(5ms);
  }
  // One last look, for a condition that came true during the final sleep.
  return done();
}

// Tracks how many scripted runs are inside execute at once, and holds them
// there until released.
struct RunGate {
  // Guards the fields below while runs are under way. The tests read the counters without it only
  // after joining the callers.
  std::mutex mu;
  std::condition_variable cv;
  bool released = false;
  int in_flight = 0;
  int max_in_flight = 0;
  int runs = 0;

  // Called from on_execute on the worker. The wait gives up the mutex, so further runs can enter
  // and be counted, and it ends after 10 s even without release, so a failed test does not hold
  // the workers for good. Since released stays set, runs that enter later pass straight through.
  void enter() {
    std::unique_lock lock(mu);
    ++runs;
    max_in_flight = std::max(max_in_flight, ++in_flight);
    cv.notify_all();
    cv.wait_for(lock, 10s, [&] { return released; });
    --in_flight;
  }
  bool wait_in_flight(int n) {
    std::unique_lock lock(mu);
    return cv.wait_for(lock, 10s, [&] { return in_flight >= n; });
  }
  void release() {
    std::lock_guard lock(mu);
    released = true;
    cv.notify_all();
  }
};

DeobfPool::Options test_pool_options(size_t workers) {
  DeobfPool::Options o;
  o.workers = workers;
  o.name_prefix = "deobf-test-";
  return o;
}

TEST(DeobfPool, FiveJobsRunAtMostFourAtOnceAndLaterOnesSeeThePoolFull) {
  RunGate gate;
  FakeScript script;
  script.reconstructed = "<?php echo 'unpacked';";
  script.on_execute = [&](std::string_view) { gate.enter(); };
  ScopedFakeInterpreter interpreter(script);
  // submit_job works on the pool shared by the whole process, so a job left from an earlier test
  // would upset the counts here.
  ASSERT_TRUE(eventually([] { return vm_pending() == 0; }));

  // Sized beforehand so that each caller writes to its own element and needs no lock.
  std::vector<std::optional<Answer>> answers(5);
  std::vector<std::thread> callers;
  for (int i = 0; i < 4; ++i) {
    callers.emplace_back([&, i] { answers[i] = submit_job("<?php eval($a);").answer; });
  }
  ASSERT_TRUE(gate.wait_in_flight(4));
  EXPECT_EQ(vm_pending(), kMaxPendingJobs);
  // The fifth file waits for a pending slot instead of skipping the
  // interpreter: it is not counted (nor queued) while the four run.
  std::atomic<bool> fifth_returned{false};
  callers.emplace_back([&] {
    answers[4] = submit_job("<?php eval($b);", deobfuscator::helpers::safe_exec::kDefaultMaxDecompressSize,
                            std::chrono::steady_clock::now() + 10s)
                     .answer;
    fifth_returned = true;
  });
  // Gives the fifth caller time to reach the full pool. Its own limit for getting a slot is 10 s,
  // so it should still be waiting afterwards.
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(fifth_returned.load());
  EXPECT_EQ(vm_pending(), kMaxPendingJobs);
  gate.release();
  for (auto& t : callers) t.join();

  // Four shows both that the workers ran side by side and that the fifth run did not join them.
  EXPECT_EQ(gate.max_in_flight, 4);
  EXPECT_EQ(gate.runs, 5);
  for (const auto& a : answers) {
    ASSERT_TRUE(a);
    EXPECT_EQ(a->main, "<?php echo 'unpacked';");
  }
  EXPECT_TRUE(eventually([] { return vm_pending() == 0; }));
}

TEST(DeobfPool, AFileThatFindsNoPendingSlotBeforeItsSlotDeadlineIsToldSo) {
  RunGate gate;
  FakeScript script;
  script.reconstructed = "<?php echo 'unpacked';";
  script.on_execute = [&](std::string_view) { gate.enter(); };
  ScopedFakeInterpreter interpreter(script);
  // As many workers as pending slots, so the accepted jobs can all be running, with none queued,
  // when the late ones ask.
  DeobfPool pool(test_pool_options(kMaxPendingJobs));
  std::vector<std::thread> callers;
  for (uint64_t i = 0; i < kMaxPendingJobs; ++i) {
    callers.emplace_back([&] { (void)pool.submit("<?php eval($a);"); });
  }
  ASSERT_TRUE(gate.wait_in_flight(static_cast<int>(kMaxPendingJobs)));
  const uint64_t cap = deobfuscator::helpers::safe_exec::kDefaultMaxDecompressSize;
  // A deadline already past and one a little later: neither finds a slot.
  for (const auto wait : {0ms, 30ms}) {
    JobOutcome late = pool.submit("<?php eval($b);", cap, std::chrono::steady_clock::now() + wait);
    EXPECT_TRUE(late.no_slot);
    EXPECT_FALSE(late.answer);
  }
  EXPECT_EQ(pool.pending(), kMaxPendingJobs);
  gate.release();
  for (auto& t : callers) t.join();
  EXPECT_EQ(gate.runs, static_cast<int>(kMaxPendingJobs));
  // Once the slots are free again, the same call runs at once.
  JobOutcome free = pool.submit("<?php eval($c);", cap, std::chrono::steady_clock::now());
  // The deadline limits only the wait for a slot: it has already been reached here, yet a free
  // slot is still taken.
  EXPECT_FALSE(free.no_slot);
  ASSERT_TRUE(free.answer);
  EXPECT_EQ(free.answer->main, "<?php echo 'unpacked';");
}

// Linux lists each thread of the process under /proc/self/task, with its name in comm. A thread
// that ends during the walk leaves no name to read and is skipped.
std::set<std::string> thread_names_with_prefix(const std::string& prefix) {
  std::set<std::string> names;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (std::getline(comm, name) && name.starts_with(prefix)) names.insert(name);
  }
  return names;
}

TEST(DeobfPool, WorkersAreNamedByIndex) {
  FakeScript script;
  script.reconstructed = "<?php ok();";
  ScopedFakeInterpreter interpreter(script);
  // Running a job first makes sure the shared pool has its threads. Their names are 15 characters
  // long, the most Linux keeps for a thread, so a longer prefix would cost the index.
  ASSERT_TRUE(submit_job("<?php eval($a);").answer);
  EXPECT_EQ(thread_names_with_prefix("php-vm-worker"),
            (std::set<std::string>{"php-vm-worker-0", "php-vm-worker-1", "php-vm-worker-2",
                                   "php-vm-worker-3"}));
}

TEST(DeobfPool, LateAnswerIsDiscardedAndStaysPendingUntilTheRunEnds) {
  // The slow run is held until the test has seen the caller give up, so the
  // order does not depend on how fast the machine is.
  RunGate gate;
  std::atomic<bool> slow_run_done{false};
  FakeScript script;
  script.reconstructed = "<?php late();";
  script.on_execute = [&](std::string_view text) {
    if (text == "slow") {
      gate.enter();
      slow_run_done = true;
    }
  };
  ScopedFakeInterpreter interpreter(script);
  DeobfPool::Options options = test_pool_options(1);
  // A 50 ms budget keeps the test short: with a grace of 500 ms the caller gives up after 550 ms,
  // far below the 10 s for which the gate can hold the run.
  options.budget_rule = [](std::string_view) { return Budget{50ms, 50'000}; };
  DeobfPool pool(options);

  JobOutcome slow = pool.submit("slow");
  EXPECT_FALSE(slow.answer);
  EXPECT_GE(slow.waited, 550ms);  // the budget plus the grace
  EXPECT_FALSE(slow_run_done.load());
  // The abandoned run still occupies the worker, so it still counts as pending.
  EXPECT_EQ(pool.pending(), 1u);
  gate.release();
  ASSERT_TRUE(eventually([&] { return pool.pending() == 0; }));
  EXPECT_TRUE(slow_run_done.load());

  // The same worker answers the next job with that job's own answer.
  JobOutcome next = pool.submit("fast");
  ASSERT_TRUE(next.answer);
  EXPECT_EQ(next.answer->main, "<?php late();");
}

TEST(DeobfPool, FaultInARunGivesNoAnswerAndTheWorkerGoesOn) {
  FakeScript script;
  script.reconstructed = "<?php fine();";
  // Both exceptions leave the interpreter on the worker thread, where an uncaught one would end
  // the whole process.
  script.on_execute = [](std::string_view text) {
    if (text == "panic") throw utils::Panic("evaluator invariant violated");
    if (text == "oom") throw std::bad_alloc();
  };
  ScopedFakeInterpreter interpreter(script);
  DeobfPool pool(test_pool_options(1));

  // With one worker, the fine job after each fault is answered only if the pool can still run
  // jobs.
  for (const char* faulty : {"panic", "oom"}) {
    EXPECT_FALSE(pool.submit(faulty).answer) << faulty;
    JobOutcome after = pool.submit("fine");
    ASSERT_TRUE(after.answer) << "after " << faulty;
    EXPECT_EQ(after.answer->main, "<?php fine();");
  }
  EXPECT_TRUE(eventually([&] { return pool.pending() == 0; }));
}

TEST(DeobfPool, FailedBuildTurnsDeobfuscationOffWithOneLogLine) {
  FakeScript script;
  script.reconstructed = "<?php never();";
  ScopedFakeInterpreter interpreter(script);
  std::vector<std::string> lines;
  std::mutex lines_mu;
  utils::log::CaptureForTests capture([&](std::string_view line) {
    std::lock_guard lock(lines_mu);
    lines.emplace_back(line);
  });
  DeobfPool::Options options = test_pool_options(kWorkerCount);
  options.stack_bytes = 1;  // below the platform minimum: threads cannot start
  DeobfPool pool(options);

  EXPECT_FALSE(pool.submit("<?php eval($a);").answer);
  // The second call must fail without a further build line: the count of one below covers both
  // calls.
  EXPECT_FALSE(pool.submit("<?php eval($b);").answer);
  EXPECT_TRUE(pool.disabled());
  EXPECT_EQ(pool.pending(), 0u);
  std::lock_guard lock(lines_mu);
  int build_lines = 0;
  for (const auto& l : lines) {
    if (l.find("Failed to build VM thread pool") != std::string::npos) {
      ++build_lines;
      EXPECT_NE(l.find("deobfuscation turned off"), std::string::npos) << l;
      EXPECT_NE(l.find(" WARN "), std::string::npos) << l;
    }
  }
  EXPECT_EQ(build_lines, 1);
}

TEST(DeobfPool, SecondPassRunsOnTheCallingThread) {
  std::thread::id ran_on;
  FakeScript script;
  script.reconstructed = "<?php second();";
  // A plain variable is enough, as the run is expected on this very thread. If the run were
  // skipped, ran_on would keep the default id, which matches no running thread, and the test would
  // fail.
  script.on_execute = [&](std::string_view) { ran_on = std::this_thread::get_id(); };
  ScopedFakeInterpreter interpreter(script);
  SecondPassOutcome out = second_pass("<?php eval($c);", budget_for("x"));
  EXPECT_EQ(out.main, "<?php second();");
  EXPECT_EQ(ran_on, std::this_thread::get_id());
}

TEST(DeobfPool, JobsAndSecondPassesRunUnderTheScansOutputCap) {
  // Written on the worker and read here, therefore atomic.
  std::atomic<uint64_t> seen{0};
  FakeScript script;
  script.reconstructed = "<?php capped();";
  script.on_execute = [&](std::string_view) {
    seen = deobfuscator::helpers::safe_exec::max_decompress_size();
  };
  ScopedFakeInterpreter interpreter(script);
  DeobfPool pool(test_pool_options(1));
  // Two caps on one worker show that the cap is applied per job and does not stick from the one
  // before.
  for (const uint64_t cap : {uint64_t{1234}, uint64_t{99'999}}) {
    SCOPED_TRACE(cap);
    ASSERT_TRUE(pool.submit("<?php eval($a);", cap).answer);
    EXPECT_EQ(seen.load(), cap);
    Budget budget = budget_for("x");
    // One more than the job's cap, so a value left in seen by the job cannot pass for that of the
    // second pass.
    budget.output_cap = cap + 1;
    (void)second_pass("<?php eval($c);", budget);
    EXPECT_EQ(seen.load(), cap + 1);
    // The calling thread's own cap is untouched by either.
    EXPECT_EQ(deobfuscator::helpers::safe_exec::max_decompress_size(),
              deobfuscator::helpers::safe_exec::kDefaultMaxDecompressSize);
  }
}

TEST(DeobfPool, DefaultInterpreterPutsThePayloadInPlaceOfTheEval) {
  // Clears any scripted factory, so the packed text goes through the default interpreter.
  set_deobfuscator_factory_for_tests(nullptr);
  // base64 of: echo 'hello world';
  const std::string packed = "<?php eval(base64_decode('ZWNobyAnaGVsbG8gd29ybGQnOw=='));";
  JobOutcome job = submit_job(packed);
  ASSERT_TRUE(job.answer);
  // The payload brings its own semicolon, so the replaced part includes the one after eval;
  // otherwise there would be two.
  EXPECT_EQ(job.answer->main, "<?php echo 'hello world';");
  EXPECT_FALSE(job.answer->eval);  // the capture is not longer than 100 bytes
  EXPECT_EQ(job.budget, budget_for(packed));
}

}  // namespace
}  // namespace tarnwick::scanner::deobf_pool
