#pragma once
// The engine set: everything the scanner core matches content with (the
// signature database merged for the scan mode, the literal prefilter built
// over it, the prebuilt Hyperscan
// databases and the lookup that confirms their hits), built at most once per
// process, at once (eager) or on the first file that needs local matching
// (lazy; for scans the cloud-only service is expected to answer whole).
//
// Only an unloadable signature database stops the build. A missing or
// unusable Hyperscan directory, or a missing inline-verify lookup, removes
// just that part of the set, with one log line.
//
// Ownership: `LazyEngines` owns the parameters and a one-time cell holding
// the built set or the text of the error that stopped the build; that
// outcome is final for the process. The set itself is shared read-only by
// every scanning thread and released when its last holder drops it.
//
// Thread-safety: the build runs once inside the cell; concurrent first
// callers of `get` wait for it and all see the same outcome. The version and
// name questions answer from their own one-time cells without building
// anything. `load_attempted` is an atomic flag readable from any thread.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "hyperscan/hyperscan.hpp"
#include "prefilter/prefilter.hpp"
#include "signatures/signatures.hpp"
#include "utils/error.hpp"

namespace tarnwick::scanner::engines {

// How the engine set is built.
enum class EngineLoad : uint8_t { Eager = 0, Lazy = 1 };
// "Eager" / "Lazy".
std::string_view engine_load_name(EngineLoad load);

struct EngineParams {
  // Signature database file (--avdb); absent: the built-in set.
  std::optional<std::filesystem::path> avdb_path;
  // Hyperscan database directory (--hs); absent: hyperscan::kDefaultHyperscanDir.
  std::optional<std::filesystem::path> hyperscan_dir;
  // --disable-prefilter: only a log line here; the scanner decides whether
  // to consult the prefilter.
  bool disable_prefilter = false;
  // Off when the agent configuration turned Hyperscan off, and for the
  // content-views run: then no Hyperscan file is opened.
  bool hyperscan_enabled = true;
  // 0 basic, 1 expert, 2 (or more) paranoid.
  uint8_t mode = 2;
};

struct EngineSet {
  std::shared_ptr<const signatures::SignatureDatabase> db;
  // Always built (also with --disable-prefilter; the scanner decides whether
  // to consult it).
  std::shared_ptr<const prefilter::SuperPrefilterEngine> prefilter;
  // Present when Hyperscan is enabled and one of its PHP, JS, SUS and CRON
  // databases loaded.
  std::shared_ptr<const hyperscan::HyperscanEngine> hyperscan;
  // Only beside `hyperscan`, with a signature file configured and at least
  // one id in the lookup.
  std::shared_ptr<const hyperscan::LazyVerifyLookup> inline_verify;
};

// "scan engines unavailable (signature database failed to load): {}": the
// error of every caller once the build failed.
std::string engines_unavailable_text(std::string_view load_error);

class LazyEngines {
 public:
  // Eager: builds now and fails with the build's error. Lazy: builds nothing.
  [[nodiscard]] static utils::Result<std::shared_ptr<LazyEngines>> create(EngineParams params,
                                                                         EngineLoad load);
  // An already built set with an empty database and nothing else; reads no
  // file.
  [[nodiscard]] static std::shared_ptr<LazyEngines> preloaded_empty();

  LazyEngines(const LazyEngines&) = delete;
  LazyEngines& operator=(const LazyEngines&) = delete;

  // The built set, building it on first use; the stored failure afterwards.
  [[nodiscard]] utils::Result<std::shared_ptr<const EngineSet>> get();
  // The built set's database version, else the file's (read once).
  [[nodiscard]] std::string db_version();
  // Names of the built PHP malware list, else of the file's name table.
  [[nodiscard]] std::shared_ptr<const signatures::SignatureNameSet> signature_ids();
  // True once a build has started, whatever its outcome.
  [[nodiscard]] bool load_attempted() const { return load_attempted_.load(); }
  // The failure text when a finished build failed.
  [[nodiscard]] std::optional<std::string> load_error() const;
  [[nodiscard]] const EngineParams& params() const { return params_; }
  [[nodiscard]] bool eager() const { return eager_; }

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
