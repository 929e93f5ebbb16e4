/*
 * Builds an error's chain of messages, newest context first, and turns a caught exception into
 * text.
 */
#include "utils/error.hpp"

#include <exception>

namespace tarnwick::utils {

std::string Error::full() const {
  std::string out;
  for (size_t i = 0; i < chain_.size(); ++i) {
    if (i) out += ": ";
    out += chain_[i];
  }
  return out;
}

Error Error::context(std::string outer) && {
  chain_.insert(chain_.begin(), std::move(outer));
  return std::move(*this);
}

// Works on a copy, so the error it is called on keeps its chain.
Error Error::context(std::string outer) const& {
  Error copy = *this;
  return std::move(copy).context(std::move(outer));
}

std::string panic_message(const std::exception_ptr& e) {
  if (!e) return "unknown panic";
  try {
    // Rethrowing lets the handlers below recover the exception's type, which the pointer hides.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (const std::string& s) {
    return s;
  } catch (const char* s) {
    return s;
  } catch (...) {
    return "Box<dyn Any>";
  }
}

}  // namespace tarnwick::utils
