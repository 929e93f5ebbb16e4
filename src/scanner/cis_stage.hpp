#pragma once
// The instant-scan stage: files the local engines found suspicious are
// uploaded to Cloud Instant Scan, and the service's black or injection
// verdicts become cloud-hash detections.
//
// Entry points (free functions with explicit inputs; none needs the
// scanner):
//
//   size_t submit_detections_to_cis(cis::CisClient& main, cis::CisClient* esus,
//                                   std::span<const Detection> detections,
//                                   const CisSubmitScope& scope,
//                                   const StopTest& stop, const UploadOpener& open,
//                                   utils::sys::Env& env);
//     Picks the files to upload among `detections` (suspicious ones, then
//     extended-suspicious ones when the scope says so, each path once),
//     applies the gates (client off, queue pressure, size 1..5 MiB, the
//     per-scan extended-suspicious budget), reads each picked file through
//     `open` and queues it. Returns the number queued; never fails.
//
//   void apply_cis_stage(const ResidentCisInputs& in, ScanResult& result,
//                        const StopTest& stop);
//     The resident notify job's stage, after the job's file-list scan:
//     decides the activation from the flags file, keeps one client across
//     jobs in `in.slot` (under `in.slot_mutex`), uploads the job's
//     suspicious files, waits at most `kResidentVerdictWait` (or until
//     `stop`) and adds each verdict, deduplicated by (path, class), to
//     `result` as a cloud-hash detection. Call it only when the job's scan
//     neither failed nor was interrupted.
//
//   CisScanClients set_up_instant_scan(const CisSetUpInputs& in);
//   void finalize_instant_scan(CisScanClients& clients, ScanResult& result);
//     The one-shot scan's set-up (concurrency, activation, client,
//     extended-suspicious routing and cap) and its end (close, counters,
//     verdicts as detections, the "cis_finalization" trace state).
//
// Upload source: a file is never read by following its path again. The
// caller's `UploadOpener` opens it the way the scan opened it (below its
// scan root, links refused unless links are followed) and hands back the
// descriptor with its fstat only when that is still the file that was
// scanned (device, inode, size and modification time); the owner uid sent
// comes from that same fstat. `gate_upload_opener` is that opener for a
// file of a directory scan; `checked_upload_opener` wraps a resident job's
// own opener with the size and time check against the detection.
//
// Threads: `submit_detections_to_cis` runs on every scan-pool thread at
// once; clients, counters and the budget are atomics or lock-protected.
// `apply_cis_stage` runs on the resident job thread and holds the slot's
// mutex only while deciding and building or dropping the client.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cis/cis.hpp"
#include "scanner/file_gate.hpp"
#include "scanner/finder/file_entry.hpp"
#include "scanner/finder/opened_file.hpp"
#include "scanner/result/result.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::scanner {

// True when the caller wants the stage to stop now.
using StopTest = std::function<bool()>;

// Why a file could not be taken for upload: its metadata (`Stat`) or the
// file itself (`Open`: it could not be opened, or it is no longer the file
// that was scanned).
struct UploadSourceFailure {
  enum class Kind : uint8_t { Stat, Open };
  Kind kind = Kind::Open;
  std::string text;
};
using UploadSource = std::expected<finder::OpenedFile, UploadSourceFailure>;
// Opens the file of `detection` for upload.
using UploadOpener = std::function<UploadSource(const Detection& detection)>;

// The file of a directory scan, re-opened through `gate` as the scan opened
// it, accepted only with the device, inode, size and modification time of
// `entry`.
[[nodiscard]] UploadOpener gate_upload_opener(const FileGate& gate, const finder::FileEntry& entry);
// `open` (a resident job's opener of a path), accepted only with the size
// and modification time the detection recorded.
[[nodiscard]] UploadOpener checked_upload_opener(
    std::function<utils::Result<finder::OpenedFile>(const std::string& path)> open);

// The extended-suspicious part of a submission.
struct CisSubmitScope {
  bool extended = false;
  // Uploads of extended-suspicious files still allowed in this scan; taken
  // one at a time, never below 0.
  std::atomic<uint64_t>* esus_budget = nullptr;
  // Extended-suspicious files refused because the budget was used up.
  std::atomic<uint64_t>* esus_capped = nullptr;
};

[[nodiscard]] size_t submit_detections_to_cis(cis::CisClient& main, cis::CisClient* esus,
                                              std::span<const Detection> detections,
                                              const CisSubmitScope& scope, const StopTest& stop,
                                              const UploadOpener& open, utils::sys::Env& env);

// ---- Resident jobs ----------------------------------------------------------

// How long a notify job waits for the verdicts of its uploads.
inline constexpr std::chrono::seconds kResidentVerdictWait{5};
// The agent token file the resident client reads for X-Auth.
inline constexpr std::string_view kResidentTokenFile = cloudscan::kXAuthTokenPath;

struct ResidentCisInputs {
  // The feature-flag file (feature_flags::flags_path()).
  std::filesystem::path flags_file;
  // --cloud-instant-scan (or CIS_URL) and the resolved server identity.
  std::optional<std::string> cloud_instant_scan;
  std::optional<std::string> server_id;
  // The client kept across jobs and its lock (CloudSlots::cis_mutex and
  // CloudSlots::cis_uploader of the session).
  std::mutex* slot_mutex = nullptr;
  std::shared_ptr<cis::CisClient>* slot = nullptr;
  // How the job's files are opened for upload (see checked_upload_opener).
  UploadOpener open;
  utils::sys::Env* env = &utils::sys::default_env();
  // The agent token file handed to the client when X-Auth is on.
  std::filesystem::path token_file{std::string(kResidentTokenFile)};
  // Passed to a client this stage builds (tests: CA file, environment).
  cis::CisClientOptions client_options;
};

void apply_cis_stage(const ResidentCisInputs& in, ScanResult& result, const StopTest& stop);

// ---- One-shot scans -------------------------------------------------------------

// Per-scan cap of extended-suspicious uploads unless the flag sets one.
inline constexpr uint64_t kDefaultEsusCap = 200;

struct CisSetUpInputs {
  std::filesystem::path flags_file;
  std::optional<std::string> cloud_instant_scan;
  std::optional<std::string> server_id;
  std::filesystem::path token_file{std::string(cloudscan::kXAuthTokenPath)};
  cis::CisClientOptions client_options;
};

// The instant-scan state of one scan, from set-up to finalisation.
struct CisScanClients {
  std::shared_ptr<cis::CisClient> main;
  // A dedicated client of extended-suspicious files (none: the main one
  // takes them when `extended`).
  std::shared_ptr<cis::CisClient> esus;
  bool extended = false;
  std::atomic<uint64_t> esus_budget{kDefaultEsusCap};
  std::atomic<uint64_t> esus_capped{0};
  // Time spent handing files over, summed over every scanning thread.
  std::atomic<uint64_t> hand_off_ns{0};

  [[nodiscard]] CisSubmitScope scope() { return CisSubmitScope{extended, &esus_budget, &esus_capped}; }
};

// The upload concurrency of a `cis_upload_concurrency` flag: its first
// parameter as a decimal count ("+" allowed, blanks trimmed), 0 and
// anything unreadable giving 1, at most kMaxUploaders; whether the flag set
// it.
[[nodiscard]] std::pair<size_t, bool> upload_concurrency(bool flag_enabled,
                                                         const std::vector<std::string>& params);

[[nodiscard]] std::unique_ptr<CisScanClients> set_up_instant_scan(const CisSetUpInputs& in);
// The files of one locally scanned file's detections, handed to the
// clients (the scan pipeline's per-file hook); its time is added up.
void hand_off_to_cis(CisScanClients& clients, const FileGate& gate, const finder::FileEntry& entry,
                     const std::vector<Detection>& detections);
// Closes the clients and files their verdicts (no-op without a main client).
void finalize_instant_scan(CisScanClients& clients, ScanResult& result, utils::sys::Env& env);

}  // namespace tarnwick::scanner
