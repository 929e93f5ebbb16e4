#pragma once
// The one error type of tarnwick and the Result alias built on it.
//
// An Error holds a chain of context messages, outermost first. The outermost
// text is what reaches logs and reports; `full()` joins the whole chain with
// ": " for the places that print every cause. Errors are plain values: cheap
// to move, safe to copy, no exceptions involved. Exceptions are kept for the
// unexpected (`Panic`), caught at every thread entry and per file.
#include <expected>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwick::utils {

class Error {
 public:
  Error() : chain_{std::string()} {}
  explicit Error(std::string message) : chain_{std::move(message)} {}

  // The outermost message: the text that reaches logs and reports.
  [[nodiscard]] const std::string& message() const { return chain_.front(); }
  // All messages, outermost first; the last is the root cause.
  [[nodiscard]] const std::vector<std::string>& chain() const { return chain_; }
  // "outer: inner: root".
  [[nodiscard]] std::string full() const;

  // Wraps this error in an outer context message (which becomes `message()`).
  [[nodiscard]] Error context(std::string outer) &&;
  [[nodiscard]] Error context(std::string outer) const&;

  bool operator==(const Error&) const = default;

 private:
  std::vector<std::string> chain_;  // never empty
};

template <typename T>
using Result = std::expected<T, Error>;
using Status = Result<void>;

// Shorthand for returning an error: `return fail("bad thing");`
inline std::unexpected<Error> fail(std::string message) {
  return std::unexpected<Error>(Error(std::move(message)));
}
inline std::unexpected<Error> fail(Error e) { return std::unexpected<Error>(std::move(e)); }

// An internal fault that should never happen ("panic"). It escapes to the
// nearest thread entry, which turns it into the system's error text.
class Panic : public std::runtime_error {
 public:
  explicit Panic(const std::string& what) : std::runtime_error(what) {}
};

// Text of an exception caught as std::exception_ptr (for "... panicked: {}").
std::string panic_message(const std::exception_ptr& e);

namespace detail {
template <typename T>
T take(std::expected<T, Error>&& r) {
  return std::move(*r);
}
inline void take(std::expected<void, Error>&&) {}
}  // namespace detail

}  // namespace tarnwick::utils

// Evaluates a Result expression; on error returns it from the enclosing
// function, else yields the value (or nothing, for Status).
#define TW_TRY(expr)                                                        \
  ({                                                                        \
    auto _tw_r = (expr);                                                    \
    if (!_tw_r) return std::unexpected(std::move(_tw_r).error());           \
    ::tarnwick::utils::detail::take(std::move(_tw_r));                      \
  })

// As TW_TRY, but wraps a failure in an outer context message first.
#define TW_TRY_CTX(expr, outer)                                             \
  ({                                                                        \
    auto _tw_r = (expr);                                                    \
    if (!_tw_r) return std::unexpected(std::move(_tw_r).error().context(outer)); \
    ::tarnwick::utils::detail::take(std::move(_tw_r));                      \
  })
