#include "scanner/result/result.hpp"

#include <fmt/format.h>

namespace tarnwick::scanner {

ScanResult ScanResult::error_result(std::string scan_path, std::string db_version) {
  ScanResult r;
  r.scan_path = std::move(scan_path);
  r.db_version = std::move(db_version);
  return r;
}

std::vector<Detection>& ScanResult::list_for(DetectionCategory category) {
  return const_cast<std::vector<Detection>&>(std::as_const(*this).list_for(category));
}

const std::vector<Detection>& ScanResult::list_for(DetectionCategory category) const {
  switch (category) {
    case DetectionCategory::PhpMalware: return php_malware;
    case DetectionCategory::JsMalware: return js_malware;
    case DetectionCategory::Phishing: return phishing;
    case DetectionCategory::Adware: return adware;
    case DetectionCategory::Suspicious: return suspicious;
    case DetectionCategory::ExtendedSuspicious: return extended_suspicious;
    case DetectionCategory::CloudHash: return cloudhash;
    case DetectionCategory::IgnoredByHash: return ignored;
  }
  throw utils::Panic("detection category out of range");
}

void ScanResult::add_detection(Detection detection) {
  list_for(detection.category).push_back(std::move(detection));
}

namespace {
template <typename T>
void append(std::vector<T>& into, std::vector<T>& from) {
  if (into.empty()) {
    into = std::move(from);
    return;
  }
  into.insert(into.end(), std::make_move_iterator(from.begin()),
              std::make_move_iterator(from.end()));
}
}  // namespace

utils::Status ScanResult::merge(ScanResult other) {
  if (db_version != other.db_version) {
    return utils::fail(fmt::format("Cannot merge ScanResults with different db_versions: '{}' vs '{}'",
                                   db_version, other.db_version));
  }
  for (uint8_t c = 0; c < kDetectionCategoryCount; ++c) {
    auto category = static_cast<DetectionCategory>(c);
    append(list_for(category), other.list_for(category));
  }
  append(errors, other.errors);

  for (auto [mine, theirs] : {
           std::pair{&finder_time, &other.finder_time},
           std::pair{&scan_time, &other.scan_time},
           std::pair{&deobfuscate_time, &other.deobfuscate_time},
           std::pair{&scan_time_hs, &other.scan_time_hs},
           std::pair{&smart_time_hs, &other.smart_time_hs},
           std::pair{&scan_time_preg, &other.scan_time_preg},
           std::pair{&smart_time_preg, &other.smart_time_preg},
           std::pair{&cas_time, &other.cas_time},
           std::pair{&cas_hash_time, &other.cas_hash_time},
           std::pair{&cas_http_time, &other.cas_http_time},
           std::pair{&io_paused, &other.io_paused},
           std::pair{&cis_time, &other.cis_time},
       }) {
    *mine += *theirs;
  }
  for (auto [mine, theirs] : {
           std::pair{&total_files, &other.total_files},
           std::pair{&scanned_files, &other.scanned_files},
           std::pair{&cloud_batch_size, &other.cloud_batch_size},
           std::pair{&cas_batches_skipped, &other.cas_batches_skipped},
           std::pair{&cas_files_unanswered, &other.cas_files_unanswered},
           std::pair{&cas_white_count, &other.cas_white_count},
           std::pair{&cas_white_extended_count, &other.cas_white_extended_count},
           std::pair{&cas_black_count, &other.cas_black_count},
           std::pair{&cas_injection_count, &other.cas_injection_count},
           std::pair{&rapid_writes, &other.rapid_writes},
           std::pair{&rapid_hits, &other.rapid_hits},
           std::pair{&rapid_misses, &other.rapid_misses},
           std::pair{&rapid_withheld, &other.rapid_withheld},
           std::pair{&io_pause_count, &other.io_pause_count},
           std::pair{&cis_submitted, &other.cis_submitted},
           std::pair{&cis_errors, &other.cis_errors},
           std::pair{&cis_skipped, &other.cis_skipped},
           std::pair{&cis_capped, &other.cis_capped},
           std::pair{&cis_esus_submitted, &other.cis_esus_submitted},
           std::pair{&cis_esus_errors, &other.cis_esus_errors},
       }) {
    *mine += *theirs;
  }
  cas_incomplete = cas_incomplete || other.cas_incomplete;
  rapid_requested = rapid_requested || other.rapid_requested;
  rapid_enabled = rapid_enabled || other.rapid_enabled;
  interrupted = interrupted || other.interrupted;
  return {};
}

size_t ScanResult::detection_count() const {
  size_t n = 0;
  for (uint8_t c = 0; c < kDetectionCategoryCount; ++c) {
    n += list_for(static_cast<DetectionCategory>(c)).size();
  }
  return n;
}

}  // namespace tarnwick::scanner
