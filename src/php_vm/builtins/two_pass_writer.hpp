#pragma once
// Builds a builtin's result from a format in two passes: the first measures
// the result (and refuses one that would pass the cap), the second writes
// it into a buffer of exactly that size. Measuring first keeps the peak at
// the result itself; growing a buffer as it fills would hold the old and
// the new buffer at once.
//
// `Derived` provides `bool scan(std::string_view format)`, one pass over the
// format that appends (or, while `measuring_`, only counts) into `out_` and
// `size_`, reads its values from `args_` starting at `next_`, and answers
// false when the result would pass `cap_`.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins {

template <class Derived>
class TwoPassWriter {
 public:
  TwoPassWriter(BuiltinArgs args, uint64_t cap) : args_(args), cap_(cap) {}

  // The result, or none when it would pass the cap. The format is the
  // first argument's string form.
  std::optional<std::string> run() {
    const auto format_str = args_[0].to_php_string();
    const std::string_view f = format_str.view();
    auto& self = static_cast<Derived&>(*this);
    if (!self.scan(f)) return std::nullopt;
    const uint64_t total = size_;
    measuring_ = false;
    size_ = 0;
    next_ = 1;
    out_.reserve(static_cast<size_t>(total));
    (void)self.scan(f);
    return std::move(out_);
  }

 protected:
  BuiltinArgs args_;
  uint64_t cap_;
  bool measuring_ = true;
  uint64_t size_ = 0;
  size_t next_ = 1;
  std::string out_;
};

}  // namespace tarnwick::php_vm::builtins
