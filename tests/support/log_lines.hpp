#pragma once
// Log lines captured while a test runs, with substring queries. Safe to
// fill from several threads (pool workers log too).
#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "utils/log.hpp"

namespace tarnwick::test_support {

class LogLines {
 public:
  LogLines()
      : cap_([this](std::string_view line) {
          std::lock_guard lock(mu_);
          lines_.emplace_back(line);
        }) {}

  [[nodiscard]] std::size_t count(std::string_view needle) const {
    std::lock_guard lock(mu_);
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& l) {
      return l.find(needle) != std::string::npos;
    }));
  }
  [[nodiscard]] bool has(std::string_view needle) const { return count(needle) > 0; }
  [[nodiscard]] std::string all() const {
    std::lock_guard lock(mu_);
    std::string out;
    for (const auto& l : lines_) out += l;
    return out;
  }

 private:
  mutable std::mutex mu_;
  std::vector<std::string> lines_;
  utils::log::CaptureForTests cap_;
};

}  // namespace tarnwick::test_support
