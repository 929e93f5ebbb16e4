// Content digests, the SHA-256 ignore list and the small path and extension
// classifiers of the scanner core.
//
// The digests are byte-exact outside the program: the whitelist database
// stores `whitelist_text_hash` digests and reports carry `compute_sha1`, so
// both are built only from the token normaliser's passes and the
// printable-ASCII SHA-1.
#include "scanner/content_hash.hpp"

#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "filters/cron_paths.hpp"
#include "scanner/php_tokenizer/php_tokenizer.hpp"
#include "utils/debug_form.hpp"
#include "utils/digest.hpp"
#include "utils/hex.hpp"
#include "utils/log.hpp"

namespace tarnwick::scanner {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner";

using php_tokenizer::PhpTokenizer;

// Lower case and without a dot, since the lookup is an exact comparison. An extension listed here
// ends `ContentPipeline::run` before any hash or signature is tried.
constexpr std::array<std::string_view, 15> kPureBinaryExtensions = {
    "eot", "ttf", "otf", "mp3", "ogg", "wav", "mp4", "avi",
    "mov", "wmv", "woff", "flac", "webm", "wasm", "woff2"};

// Two literals, because a hex escape takes every hex digit that follows it and would swallow the
// "E" of "ELF".
constexpr std::string_view kElfMagic = "\x7f" "ELF";


}  // namespace

std::string compute_sha1(std::string_view content) {
  if (content.starts_with(kElfMagic)) return utils::sha1_hex(content);
  const auto normalized = PhpTokenizer::normalize(content);
  return utils::sha1_normalized(normalized.view());
}

// `ContentPipeline::whitelisted` uses this digest for content without a NUL byte; content with one
// is looked up by its plain SHA-1.
std::string whitelist_text_hash(std::string_view content) {
  if (auto split = PhpTokenizer::split_halt_compiler(content)) {
    const auto head = PhpTokenizer::strip_comments_fast(split->head);
    if (split->tail.empty()) return utils::sha1_normalized(head.view());
    std::string whole(head.view());
    whole.append(split->tail);
    return utils::sha1_normalized(whole);
  }
  // The temporary lives until the end of the full expression, so its view stays valid throughout
  // the hash call.
  return utils::sha1_normalized(PhpTokenizer::strip_comments_fast(content).view());
}

std::array<uint8_t, 32> sha256_bytes(std::string_view content) {
  std::array<uint8_t, 32> out{};
  // SHA256 writes exactly 32 bytes, the size of `out`.
  SHA256(reinterpret_cast<const unsigned char*>(content.data()), content.size(), out.data());
  return out;
}

std::string sha256_hex(std::string_view content) { return utils::hex::encode(sha256_bytes(content)); }

std::string sha256_or_warn(const std::optional<std::string>& hash, std::string_view path,
                           std::string_view context) {
  // An empty string counts as missing, so the caller gets "" in both cases, the value that
  // `extract_ignored` passes over.
  if (hash && !hash->empty()) return *hash;
  TW_WARN("{}: missing/empty sha256 for {}", context, utils::debug_quote(path));
  return {};
}

bool is_crontab_file(std::string_view path) { return filters::cron_family_applies(path); }

bool is_pure_binary_extension(std::string_view extension) {
  return std::find(kPureBinaryExtensions.begin(), kPureBinaryExtensions.end(), extension) !=
         kPureBinaryExtensions.end();
}

std::vector<Detection> extract_ignored(const whitelist::ReloadableIgnoreHashList& list,
                                       std::vector<Detection>& detections) {
  // Fetched once and used for the whole pass.
  const auto set = list.current();
  std::vector<Detection> ignored;
  if (set->empty() || detections.empty()) return ignored;
  size_t i = 0;
  while (i < detections.size()) {
    Detection& d = detections[i];
    // A detection without a hash stays where it is, whatever the list holds.
    if (d.sha256.empty() || !set->contains(d.sha256)) {
      ++i;
      continue;
    }
    TW_DEBUG("Detection on {} (sig {}) suppressed by SHA256 ignore-list", utils::debug_quote(d.path),
             d.name);
    // Swap-remove: the last detection takes this place and is examined next.
    Detection taken = std::move(d);
    // The test avoids moving the last element onto itself. Example: with A listed in [A, B, C], C
    // moves to index 0, the vector becomes [C, B], and `i` stays 0 so that C is examined too. The
    // order of the remaining detections is therefore not kept.
    if (i + 1 != detections.size()) d = std::move(detections.back());
    detections.pop_back();
    // Overwrites the category the detection had before.
    taken.category = DetectionCategory::IgnoredByHash;
    ignored.push_back(std::move(taken));
  }
  return ignored;
}

}  // namespace tarnwick::scanner
