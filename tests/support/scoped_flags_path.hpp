#pragma once
// The process's feature-flag file set for one scope, as the entry sets it
// from TARNWICK_FLAGS_PATH, and the one before put back when the scope ends.
#include <filesystem>

#include "feature_flags/feature_flags.hpp"

namespace tarnwick::test_support {

class ScopedFlagsPath {
 public:
  explicit ScopedFlagsPath(std::filesystem::path path) : old_(feature_flags::flags_path()) {
    feature_flags::set_flags_path(std::move(path));
  }
  ~ScopedFlagsPath() { feature_flags::set_flags_path(old_); }
  ScopedFlagsPath(const ScopedFlagsPath&) = delete;
  ScopedFlagsPath& operator=(const ScopedFlagsPath&) = delete;

 private:
  std::filesystem::path old_;
};

}  // namespace tarnwick::test_support
