/*
 * Counts gate decisions per extension key and size label, then turns the counts into report rows.
 * `add` chooses the extension keys from the gate's settings and `add_row` updates the nested maps,
 * while `merge` folds one collector into another key by key. `report_data` orders the rows and
 * folds the less counted extensions together, and `report_json` writes the result out. Throughout,
 * an entry's `size_keys` must stay parallel to its `buckets`, so both grow together when a label
 * is new.
 */
#include "scanner/decision_stats/decision_stats.hpp"

#include <algorithm>
#include <bit>
#include <nlohmann/json.hpp>

#include "scanner/decision_stats/decision_stats_exts.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::scanner::decision_stats_exts {

const std::unordered_set<std::string_view>& known_exts() {
  static const std::unordered_set<std::string_view> kSet = [] {
    // Asking for this many hash buckets up front avoids rehashing while the table is inserted.
    std::unordered_set<std::string_view> set(kHardcodedExtCount);
    set.insert(kHardcodedExts.begin(), kHardcodedExts.end());
    return set;
  }();
  return kSet;
}

}  // namespace tarnwick::scanner::decision_stats_exts

namespace tarnwick::scanner::decision_stats {

namespace {

constexpr std::string_view kNoSizeLabel = "no_size";

// The braces in the table below fill `by_extension` first and `by_size` second, so {true, false}
// splits by extension alone.
struct GateRow {
  std::string_view name;
  GateSettings settings;
};

// Gates whose rows are not split both ways.
constexpr GateRow kStatSettings[] = {
    {"finder", {true, true}},
    {"checker_is_file", {true, false}},
    {"checker_size_range", {true, false}},
    {"checker_ext", {true, false}},
    {"checker_ignore_excludes", {false, false}},
    {"checker_ignore_path_pattern", {false, false}},
    {"checker_file_patterns", {false, false}},
    {"checker_file_not_patterns", {false, false}},
    {"checker_is_not_root", {false, false}},
    {"checker_is_not_system", {false, false}},
    {"checker_file_older", {false, false}},
    {"checker_ignore_filename_template", {false, false}},
    {"checker_ignore_file", {false, false}},
    {"checker_only_filepath_template", {false, false}},
    {"checker_skip_ext", {true, false}},
    {"checker_corvane_filter", {true, false}},
    {"rapid_scan", {false, false}},
    {"cloud_assisted_scan", {true, false}},
    {"elf", {false, false}},
    {"checker_size_range_sig_scan", {true, false}},
    {"smart_scan", {true, false}},
    {"checker_before_norm", {false, false}},
    {"deobfuscator", {true, false}},
    {"files_submitted_to_scan_hs", {true, true}},
    {"files_submitted_to_scan_pcre", {true, false}},
    {"hyperscan", {true, false}},
    {"pcre", {true, false}},
};

constexpr std::string_view kPinnedKeys[] = {"js", "php", "html", kDirKey, kTotalKey, kUnknownKey};

bool is_pinned(std::string_view key) {
  return std::find(std::begin(kPinnedKeys), std::end(kPinnedKeys), key) != std::end(kPinnedKeys);
}

// The decimal text of a bucket value.
std::string_view bucket_label(int32_t bucket) {
  // The default covers 32, the one remaining value `size_bucket` returns.
  switch (bucket) {
    case 8: return "8";
    case 12: return "12";
    case 16: return "16";
    case 20: return "20";
    case 24: return "24";
    default: return "32";
  }
}

// Index `i` addresses both the bucket and its numeric key, which is why the two lists must match.
// The key is passed in because a folded entry has no extension of its own.
void emit_rows(std::string_view key, const ExtEntry& entry, std::vector<StatRow>& rows) {
  for (size_t i = 0; i < entry.buckets.size(); ++i) {
    const Bucket& b = entry.buckets.value_at(i);
    rows.push_back(StatRow{StatKeys{std::string(key), entry.size_keys[i]}, b.count, b.bytes,
                           b.variance()});
  }
}

std::vector<StatRow> decision_rows(const OrderedMap<ExtEntry>& exts) {
  // Indices are sorted instead of entries, which leaves the const map untouched and copies no
  // nested maps.
  std::vector<size_t> order(exts.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const bool pa = is_pinned(exts.key_at(a));
    const bool pb = is_pinned(exts.key_at(b));
    if (pa != pb) return pa;
    if (pa) return false;  // pinned keys keep their insertion order
    // Equal counts compare as equivalent, so the stable sort leaves them in insertion order.
    return exts.value_at(a).count > exts.value_at(b).count;
  });
  std::vector<StatRow> rows;
  ExtEntry other;
  bool folded = false;
  size_t leading = 0;
  for (const size_t i : order) {
    const std::string& key = exts.key_at(i);
    // The short circuit means pinned keys do not use up the leading places. With php 5, txt 9, css
    // 4 and xml 1, php is pinned, txt and css take the two places, and xml is folded into "other".
    if (is_pinned(key) || leading++ < kReportedLeadingKeys) {
      emit_rows(key, exts.value_at(i), rows);
    } else {
      other.merge(exts.value_at(i));
      folded = true;
    }
  }
  if (folded) emit_rows(kOtherKey, other, rows);
  return rows;
}

nlohmann::ordered_json row_json(const StatRow& row) {
  nlohmann::ordered_json keys = nlohmann::ordered_json::object();
  keys["extension"] = row.keys.extension;
  // The member is left out, not written as null, for gates that are not split by size.
  if (row.keys.file_size) keys["file-size"] = *row.keys.file_size;
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["keys"] = std::move(keys);
  out["count"] = row.count;
  out["bytes"] = row.bytes;
  // nlohmann writes a non-finite number as null and a whole one with ".0".
  out["bytes_var"] = row.bytes_var;
  return out;
}

}  // namespace

// `d` must be taken before the mean moves, and the last step needs the mean after it. Sizes 2 and
// 4 give mean 2 and m2 0, then d = 2, mean 3 and m2 = (4 - 3) * 2 = 2, so the variance is 2 / 2 =
// 1.
void Bucket::add(uint64_t size) {
  const double x = static_cast<double>(size);
  count += 1;
  bytes += size;
  const double d = x - mean;
  mean += d / static_cast<double>(count);
  m2 += (x - mean) * d;
}

void Bucket::combine(const Bucket& other) {
  // The two early exits also keep n + m above zero in the divisions below.
  if (other.count == 0) return;
  if (count == 0) {
    *this = other;
    return;
  }
  const double n = static_cast<double>(count);
  const double m = static_cast<double>(other.count);
  const double d = other.mean - mean;
  mean += d * m / (n + m);
  // The d * d term adds the spread between the two means. Joining {2, 4} (mean 3, m2 2) with {6}
  // gives d = 3, mean 4 and m2 = 2 + 9 * 2 * 1 / 3 = 8, the same as adding all three sizes singly.
  m2 += other.m2 + d * d * n * m / (n + m);
  count += other.count;
  bytes += other.bytes;
}

double Bucket::variance() const {
  return count >= 2 ? m2 / static_cast<double>(count) : 0.0;
}

void ExtEntry::merge(const ExtEntry& other) {
  count += other.count;
  for (size_t i = 0; i < other.buckets.size(); ++i) {
    const std::string& label = other.buckets.key_at(i);
    // Test before `entry_mut`, which creates the label; afterwards it would look present and
    // `size_keys` would fall behind. The two entries may hold their labels in different orders, so
    // buckets are matched by label, not index.
    if (!buckets.contains(label)) size_keys.push_back(other.size_keys[i]);
    buckets.entry_mut(label).combine(other.buckets.value_at(i));
  }
}

GateSettings settings_for(std::string_view name) {
  static const std::unordered_map<std::string_view, GateSettings> kTable = [] {
    std::unordered_map<std::string_view, GateSettings> t;
    for (const auto& row : kStatSettings) t.emplace(row.name, row.settings);
    return t;
  }();
  auto it = kTable.find(name);
  return it == kTable.end() ? GateSettings{} : it->second;
}

int32_t size_bucket(uint64_t size) {
  // floor(log2(size)); exact on integers, where the float form could round
  // up just below a power of two (irrelevant past 2^25, the last band).
  const int k = size == 0 ? 0 : static_cast<int>(std::bit_width(size)) - 1;
  // Each band ends just below a power of two: 511 has k = 8 and lands in 8, 512 has k = 9 and
  // lands in 12. Size 0 is treated as k = 0.
  if (k < 9) return 8;
  if (k < 13) return 12;
  if (k < 17) return 16;
  if (k < 21) return 20;
  if (k < 25) return 24;
  return 32;
}

// Scans back from the end to the last dot but stops at a slash, so "a/b.tar.gz" gives "gz" and
// "conf.d/file" gives an empty extension. A leading dot counts too: ".profile" gives "profile".
std::string_view extension_key(std::string_view path) {
  std::string_view ext;
  if (!path.empty() && path.back() != '.' && path.back() != '/') {
    for (size_t i = path.size(); i-- > 0;) {
      if (path[i] == '/') break;
      if (path[i] == '.') {
        ext = path.substr(i + 1);
        break;
      }
    }
  }
  const auto& known = decision_stats_exts::known_exts();
  if (!utils::is_valid_utf8(ext)) return kUnknownKey;
  auto it = known.find(ext);
  // Returns the set's own view instead of `ext`, so the result does not point into the caller's
  // path.
  return it == known.end() ? kUnknownKey : *it;
}

// With an extension split, a file is counted twice, under its own key and under "total", so
// summing all rows would double it. A directory is counted once under "/dir" and stays out of
// "total"; gates without that split ignore directories.
void DecisionStats::add(std::string_view name, std::string_view decision, std::string_view path,
                        bool is_dir, uint64_t size) {
  const GateSettings s = settings_for(name);
  if (s.by_extension) {
    if (is_dir) {
      add_row(name, s.by_size, decision, kDirKey, size);
    } else {
      add_row(name, s.by_size, decision, extension_key(path), size);
      add_row(name, s.by_size, decision, kTotalKey, size);
    }
  } else if (!is_dir) {
    add_row(name, s.by_size, decision, kTotalKey, size);
  }
}

// Adds just the one row: no "total" row follows, and the gate's `by_extension` setting is not
// consulted.
void DecisionStats::add_to(std::string_view name, std::string_view decision,
                           std::string_view ext_key, uint64_t size) {
  add_row(name, settings_for(name).by_size, decision, ext_key, size);
}

void DecisionStats::add_row(std::string_view name, bool by_size, std::string_view decision,
                            std::string_view ext_key, uint64_t size) {
  ExtEntry& entry = gates_.entry_mut(name).entry_mut(decision).entry_mut(ext_key);
  // This total across size labels is what ranks the extensions in the report.
  entry.count += 1;
  std::optional<int32_t> size_key;
  std::string_view label = kNoSizeLabel;
  if (by_size) {
    size_key = size_bucket(size);
    label = bucket_label(*size_key);
  }
  if (!entry.buckets.contains(label)) entry.size_keys.push_back(size_key);
  // The size is added even without a size split, so a "no_size" row still carries bytes and
  // variance.
  entry.buckets.entry_mut(label).add(size);
}

// Keys new to this collector are appended in the other's order, so the order of merges can decide
// how equal counts are listed. The references held here stay valid because only maps nested below
// them grow in the inner loops.
void DecisionStats::merge(const DecisionStats& other) {
  for (size_t g = 0; g < other.gates_.size(); ++g) {
    const DecisionMap& theirs = other.gates_.value_at(g);
    DecisionMap& ours = gates_.entry_mut(other.gates_.key_at(g));
    for (size_t d = 0; d < theirs.size(); ++d) {
      const OrderedMap<ExtEntry>& their_exts = theirs.value_at(d);
      OrderedMap<ExtEntry>& our_exts = ours.entry_mut(theirs.key_at(d));
      for (size_t e = 0; e < their_exts.size(); ++e) {
        our_exts.entry_mut(their_exts.key_at(e)).merge(their_exts.value_at(e));
      }
    }
  }
}

ReportData DecisionStats::report_data() const {
  ReportData data;
  for (size_t g = 0; g < gates_.size(); ++g) {
    // The std::map sorts gates and decisions, while the rows keep the order from `decision_rows`.
    auto& decisions = data[gates_.key_at(g)];
    const DecisionMap& map = gates_.value_at(g);
    for (size_t d = 0; d < map.size(); ++d) {
      decisions[map.key_at(d)] = decision_rows(map.value_at(d));
    }
  }
  return data;
}

nlohmann::ordered_json report_json(const ReportData& data) {
  // An ordered object keeps insertion order, so the sorted order of `data` carries over to the
  // output.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [gate, decisions] : data) {
    nlohmann::ordered_json gate_json = nlohmann::ordered_json::object();
    for (const auto& [decision, rows] : decisions) {
      nlohmann::ordered_json arr = nlohmann::ordered_json::array();
      for (const auto& row : rows) arr.push_back(row_json(row));
      gate_json[decision] = std::move(arr);
    }
    out[gate] = std::move(gate_json);
  }
  return out;
}

}  // namespace tarnwick::scanner::decision_stats
