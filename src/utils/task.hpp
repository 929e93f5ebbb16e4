#pragma once
// A value computed on a named thread of its own, started through the
// environment (so a test's fault form can refuse the start). `get` waits
// for the thread and hands back the value, or rethrows what escaped the
// body; a task never got is waited for when it goes.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "utils/error.hpp"
#include "utils/sys/env.hpp"
#include "utils/thread.hpp"

namespace tarnwick::utils {

template <class T>
class Task {
 public:
  // Thread names are cut to 15 bytes by the system.
  [[nodiscard]] static Result<Task> start(std::string name, std::function<T()> body,
                                          sys::Env& env = sys::default_env()) {
    auto value = std::make_shared<std::optional<T>>();
    auto thread = NamedThread::spawn(
        std::move(name), 0, [value, body = std::move(body)] { value->emplace(body()); }, env);
    if (!thread) return std::unexpected(std::move(thread).error());
    Task task;
    task.value_ = std::move(value);
    task.thread_ = std::move(*thread);
    return task;
  }

  // Once only.
  [[nodiscard]] T get() {
    if (std::exception_ptr escaped = thread_.join()) std::rethrow_exception(escaped);
    return std::move(**value_);
  }

 private:
  Task() = default;
  std::shared_ptr<std::optional<T>> value_;
  NamedThread thread_;
};

}  // namespace tarnwick::utils
