#pragma once
// Decision statistics: for every gate a file passes during a scan (a pipeline
// stage or a per-path checker), how many files took which decision, keyed by
// extension and by size bucket, with their byte sum and size variance.
//
// Shape: gate -> decision -> extension key -> size bucket, each level kept in
// insertion order with a hash index beside it, so an update is a few hash
// lookups and nothing is sorted until the report. Rows are split by
// extension and/or size bucket as `settings_for` says per gate.
//
// Bounds: extension keys are limited to the known-extension table plus
// "unknown", "/dir" and "total", and there are six size buckets, so the
// number of rows is bounded by the (fixed) gates and decisions the code
// records, whatever the scanned tree holds.
//
// Ownership and thread-safety: a `DecisionStats` has no lock. Each file's
// context holds one, the finder one behind a mutex (`LockedDecisionStats`);
// they are merged into the scan result on one thread at a time. Whether a
// scan collects at all is the scan's own setting, carried by the file
// contexts; this module holds no switch.
#include <cstdint>
#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarnwick::scanner::decision_stats {

// A text-keyed map that keeps insertion order. Keys are never removed.
template <typename V>
class OrderedMap {
 public:
  [[nodiscard]] const V* get(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &values_[it->second];
  }
  // The value of `key`, appended with a default value first when new.
  V& entry_mut(std::string_view key) {
    auto it = index_.find(key);
    if (it != index_.end()) return values_[it->second];
    index_.emplace(std::string(key), values_.size());
    keys_.emplace_back(key);
    return values_.emplace_back();
  }
  [[nodiscard]] bool contains(std::string_view key) const { return index_.contains(key); }
  [[nodiscard]] size_t size() const { return keys_.size(); }
  [[nodiscard]] bool empty() const { return keys_.empty(); }
  [[nodiscard]] const std::string& key_at(size_t i) const { return keys_[i]; }
  [[nodiscard]] const V& value_at(size_t i) const { return values_[i]; }
  V& value_at(size_t i) { return values_[i]; }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<std::string> keys_;
  std::vector<V> values_;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
};

// Running statistics of one row (Welford's method).
struct Bucket {
  double mean = 0.0;
  double m2 = 0.0;
  uint64_t count = 0;
  uint64_t bytes = 0;

  void add(uint64_t size);
  // Folds another row of the same key into this one.
  void combine(const Bucket& other);
  // Population variance; 0 for fewer than two files.
  [[nodiscard]] double variance() const;
};

// Rows of one extension key under one (gate, decision).
struct ExtEntry {
  OrderedMap<Bucket> buckets;                  // by label: "8".."32" or "no_size"
  std::vector<std::optional<int32_t>> size_keys;  // parallel to bucket labels
  uint64_t count = 0;

  void merge(const ExtEntry& other);
};

struct StatKeys {
  std::string extension;
  std::optional<int32_t> file_size;
  bool operator==(const StatKeys&) const = default;
};
struct StatRow {
  StatKeys keys;
  uint64_t count = 0;
  uint64_t bytes = 0;
  double bytes_var = 0.0;
};
// Gate -> decision -> rows, gates and decisions in byte-wise sorted order.
using ReportData = std::map<std::string, std::map<std::string, std::vector<StatRow>>>;

struct GateSettings {
  bool by_extension = true;
  bool by_size = true;
};
// How a gate's rows are split; gates not in the table are split both ways.
[[nodiscard]] GateSettings settings_for(std::string_view name);

// Size bucket of a file: 8, 12, 16, 20, 24 or 32 (floor(log2(size)) banded).
[[nodiscard]] int32_t size_bucket(uint64_t size);
// Extension key of a path: a known extension (exact), the empty key for none,
// else "unknown".
[[nodiscard]] std::string_view extension_key(std::string_view path);

inline constexpr std::string_view kDirKey = "/dir";
inline constexpr std::string_view kTotalKey = "total";
inline constexpr std::string_view kUnknownKey = "unknown";
inline constexpr std::string_view kOtherKey = "other";
// Extension keys the report always lists; beside them it lists the
// kReportedLeadingKeys most counted others and folds the rest into "other".
inline constexpr size_t kReportedLeadingKeys = 2;

class DecisionStats {
 public:
  // Records one judgement of `path` (raw bytes) by gate `name`.
  void add(std::string_view name, std::string_view decision, std::string_view path, bool is_dir,
           uint64_t size);
  // The row update behind `add`, for an extension key already worked out.
  void add_to(std::string_view name, std::string_view decision, std::string_view ext_key,
              uint64_t size);
  // Adds every row of `other` into this one.
  void merge(const DecisionStats& other);
  [[nodiscard]] bool empty() const { return gates_.empty(); }
  [[nodiscard]] ReportData report_data() const;

  using DecisionMap = OrderedMap<OrderedMap<ExtEntry>>;
  [[nodiscard]] const OrderedMap<DecisionMap>& gates() const { return gates_; }

 private:
  void add_row(std::string_view name, bool by_size, std::string_view decision,
               std::string_view ext_key, uint64_t size);

  OrderedMap<DecisionMap> gates_;
};

// The JSON form of the report data: gates and decisions as object members in
// sorted order, each decision an array of {"keys", "count", "bytes",
// "bytes_var"} objects.
[[nodiscard]] nlohmann::ordered_json report_json(const ReportData& data);

// A collector shared between the finder and the scanner core.
struct LockedDecisionStats {
  std::mutex mutex;
  DecisionStats stats;
};

}  // namespace tarnwick::scanner::decision_stats
