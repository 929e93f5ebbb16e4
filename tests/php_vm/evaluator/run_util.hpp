#pragma once
// Runs a PHP text on a fresh interpreter instance and keeps what the tests
// look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "php_vm/php_vm.hpp"

namespace tarnwick::php_vm::evaluator::testing {

struct RunResult {
  VmResult<value::PhpValue> outcome;
  std::string output;
  std::vector<std::string> captures;
  std::vector<std::string> bodies;
  uint64_t ticks = 0;
};

inline RunResult run_php(std::string_view text, const std::function<void(PhpVm&)>& setup = {}) {
  PhpVm vm;
  if (setup) setup(vm);
  RunResult r{vm.execute(text), {}, {}, {}, 0};
  r.output = vm.output;
  r.captures = vm.eval_results;
  r.bodies = vm.create_function_bodies;
  r.ticks = vm.ticks;
  return r;
}

// What a program echoes on a fresh instance, or "error: " and the error's
// text when the run fails.
inline std::string vm_output(std::string_view program) {
  auto r = run_php(program);
  if (!r.outcome) return "error: " + r.outcome.error().message();
  return r.output;
}

// The run's error text, or "no error".
inline std::string error_of(const RunResult& r) {
  return r.outcome ? "no error" : r.outcome.error().message();
}

// A program and what it must echo.
struct OutputCase {
  const char* program;
  std::string output;
};

// Runs each program, after `prelude`, on a fresh instance: it must end
// without an error and echo exactly its output.
inline void expect_outputs(std::initializer_list<OutputCase> cases,
                           std::string_view prelude = "<?php ") {
  for (const auto& c : cases) {
    auto r = run_php(std::string(prelude) + c.program);
    EXPECT_TRUE(r.outcome) << c.program << ": " << (r.outcome ? "" : r.outcome.error().message());
    EXPECT_EQ(r.output, c.output) << c.program;
  }
}

// Standard error of `fn`, read back from a temporary file.
template <class F>
std::string capture_stderr(F&& fn) {
  std::fflush(stderr);
  char path[] = "/tmp/tw_vm_stderr_XXXXXX";
  const int fd = mkstemp(path);
  const int saved = dup(STDERR_FILENO);
  dup2(fd, STDERR_FILENO);
  fn();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::string out;
  lseek(fd, 0, SEEK_SET);
  char buf[512];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  close(fd);
  unlink(path);
  return out;
}

}  // namespace tarnwick::php_vm::evaluator::testing
