#pragma once
// The entry and exit of a method, constructor, destructor or static call:
// the class context is saved and replaced, a receiver may be pushed on
// `this_stack`, and one level of call depth is taken (unless the body runs
// as a user-function call, which takes its own). The destructor undoes all
// three on every way out of the call.
#include <optional>
#include <string>

#include "php_vm/evaluator/evaluator.hpp"

namespace tarnwick::php_vm::evaluator {

class MethodFrame {
 public:
  // A call with no receiver: $this stays the caller's.
  MethodFrame(Evaluator& ev, const std::string& class_name, bool takes_depth = true)
      : ev_(ev), pushed_(false), takes_depth_(takes_depth) {
    enter(class_name);
  }
  // A call on `receiver`, which is pushed as $this.
  MethodFrame(Evaluator& ev, const std::string& class_name, PhpValue receiver, bool takes_depth = true)
      : ev_(ev), pushed_(true), takes_depth_(takes_depth) {
    ev_.this_stack.push_back(std::move(receiver));
    enter(class_name);
  }
  MethodFrame(const MethodFrame&) = delete;
  MethodFrame& operator=(const MethodFrame&) = delete;
  ~MethodFrame() {
    if (takes_depth_) --ev_.call_depth;
    if (pushed_) ev_.this_stack.pop_back();
    ev_.current_class = std::move(saved_class_);
  }

  // False when the call would pass the depth limit; the frame is then
  // left at once.
  [[nodiscard]] bool entered() const { return entered_; }
  // The receiver as the call left it (only for a frame that pushed one).
  PhpValue take_this() { return std::move(ev_.this_stack.back()); }

  static VmError depth_error() { return VmError::runtime_error("maximum call depth exceeded"); }

 private:
  void enter(const std::string& class_name) {
    // Copied before the current name is moved aside: the name may be it.
    std::optional<std::string> next(class_name);
    saved_class_ = std::move(ev_.current_class);
    ev_.current_class = std::move(next);
    entered_ = !takes_depth_ || ++ev_.call_depth <= Evaluator::kMaxCallDepth;
  }

  Evaluator& ev_;
  std::optional<std::string> saved_class_;
  bool pushed_;
  bool takes_depth_;
  bool entered_ = false;
};

}  // namespace tarnwick::php_vm::evaluator
