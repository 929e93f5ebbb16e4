#pragma once
// The engine set: everything the scanner core matches content with, built at
// most once per process, at once (eager) or on the first file that needs
// local matching (lazy).
//
// What stands so far is the signature database part: the set holds the
// loaded (or built-in) database, merged for the scan mode. The literal
// prefilter, the prebuilt multi-pattern databases and their inline
// verification join the set later; until then a set has none of them and
// the scanner matches every family with PCRE2 over whole lists.
//
// Ownership: `LazyEngines` owns the parameters and a one-time cell with the
// built set or the text of the error that stopped the build; the set itself
// is shared read-only by every scanning thread.
//
// Thread-safety: the build runs once inside the cell; concurrent first
// callers wait for it. The version and name questions answer from their own
// one-time cells without building anything.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "signatures/signatures.hpp"
#include "utils/error.hpp"

namespace tarnwick::scanner::engines {

// How the engine set is built.
enum class EngineLoad : uint8_t { Eager = 0, Lazy = 1 };
// "Eager" / "Lazy".
std::string_view engine_load_name(EngineLoad load);

struct EngineParams {
  std::optional<std::filesystem::path> avdb_path;
  std::optional<std::filesystem::path> hyperscan_dir;
  bool disable_prefilter = false;
  bool hyperscan_enabled = true;
  uint8_t mode = 2;
};

struct EngineSet {
  std::shared_ptr<const signatures::SignatureDatabase> db;
};

// The error text of every file scan once the engine set failed to build.
std::string engines_unavailable_text(std::string_view load_error);

class LazyEngines {
 public:
  // Eager: builds now and fails with the build's error. Lazy: builds nothing.
  [[nodiscard]] static utils::Result<std::shared_ptr<LazyEngines>> create(EngineParams params,
                                                                         EngineLoad load);
  // A set that is already built: an empty database, nothing else.
  [[nodiscard]] static std::shared_ptr<LazyEngines> preloaded_empty();

  LazyEngines(const LazyEngines&) = delete;
  LazyEngines& operator=(const LazyEngines&) = delete;

  // The built set, building it on first use; the stored failure afterwards.
  [[nodiscard]] utils::Result<std::shared_ptr<const EngineSet>> get();
  // The built set's database version, else the file's (read once).
  [[nodiscard]] std::string db_version();
  // Names of the built PHP malware list, else of the file's name table.
  [[nodiscard]] std::shared_ptr<const signatures::SignatureNameSet> signature_ids();
  [[nodiscard]] bool load_attempted() const { return load_attempted_.load(); }
  // The failure text when a finished build failed.
  [[nodiscard]] std::optional<std::string> load_error() const;
  [[nodiscard]] const EngineParams& params() const { return params_; }

 private:
  LazyEngines(EngineParams params, bool eager);
  void build();
  [[nodiscard]] bool built() const { return done_.load(std::memory_order_acquire); }

  EngineParams params_;
  bool eager_ = false;
  std::once_flag once_;
  std::atomic<bool> done_{false};
  std::shared_ptr<const EngineSet> set_;
  std::optional<std::string> error_;
  signatures::DatabaseInfoCells info_;
  std::atomic<bool> load_attempted_{false};
};

}  // namespace tarnwick::scanner::engines
