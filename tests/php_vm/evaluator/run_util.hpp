#pragma once
// Runs a PHP text on a fresh interpreter instance and keeps what the tests
// look at.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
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
