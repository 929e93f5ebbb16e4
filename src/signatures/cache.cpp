/*
 * Writes the signature cache and reads it back. `write_cache_file` turns a `CacheData` into text
 * in PHP's serialize notation, compresses it with zlib, encodes it as base64 and replaces the
 * file; `read_cache_text` undoes the encoding and compression and returns the text, not a record.
 * `find_stored_hash` then picks the hash out of that text without parsing the rest. The functions
 * share no state, but the serialised layout ties them together: a change to the hash entry must
 * also be made in `kHashPattern`.
 */
#include "signatures/cache.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <fmt/format.h>

#include "pcre2_utils/pcre2_utils.hpp"
#include "signatures/codec.hpp"
#include "signatures/signatures.hpp"
#include "signatures/text_layers.hpp"
#include "utils/atomic_write.hpp"
#include "utils/debug_form.hpp"
#include "utils/digest.hpp"
#include "utils/file_io.hpp"
#include "utils/hex.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"
#include "utils/sys.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::signatures::cache {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::signatures::cache";

// The stored hash entry (the quick API is caseless, so upper-case digits
// are found too and then fail the byte comparison).
constexpr std::string_view kHashPattern = R"re(s:4:"hash";s:64:"([0-9a-f]{64})")re";

constexpr mode_t kCacheFileMode = 0644;

// The length counts bytes, not characters, and the content is not escaped because a reader goes by
// the length: a"b becomes s:3:"a"b";.
void append_string(std::string& out, std::string_view s) {
  fmt::format_to(std::back_inserter(out), "s:{}:\"{}\";", s.size(), s);
}

std::string serialize_mnemo(const SignatureNameTable& mnemo) {
  std::vector<std::pair<std::uint64_t, const std::string*>> pairs;
  pairs.reserve(mnemo.size());
  for (const auto& [id, name] : mnemo) pairs.emplace_back(id, &name);
  // Sorting by id makes equal tables give equal text, whatever order the table iterates in. The
  // pairs only point at the names, so `mnemo` must stay unchanged until the loop ends.
  std::sort(pairs.begin(), pairs.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string out = fmt::format("s:6:\"_Mnemo\";a:{}:{{", pairs.size());
  for (const auto& [id, name] : pairs) {
    fmt::format_to(std::back_inserter(out), "i:{};", id);
    append_string(out, *name);
  }
  out.push_back('}');
  return out;
}

std::string serialize_meta(const CacheMetaInfo& meta) {
  // The 2 counts key and value pairs, so four strings follow. Arrays close with a brace and no
  // semicolon.
  std::string out = "s:16:\"sig_db_meta_info\";a:2:{";
  append_string(out, "version");
  append_string(out, meta.version);
  append_string(out, "build_date");
  append_string(out, meta.build_date);
  out.push_back('}');
  return out;
}

}  // namespace

std::filesystem::path cache_path_for(const std::filesystem::path& db_path) {
  const std::string name = db_path.filename().string();
  const std::size_t dot = name.rfind('.');
  // Only the last extension is replaced: sigs.db gives sigs.cache.db and a.b.db gives
  // a.b.cache.db. A leading dot is not taken as an extension, so .sigs gives .sigs.cache.db.
  std::string cache_name = (dot == std::string::npos || dot == 0)
                               ? name + ".cache.db"
                               : name.substr(0, dot) + ".cache.db";
  return db_path.parent_path() / cache_name;
}

std::string compute_mnemo_hash_from_raw(std::string_view ids_text, std::string_view names_text) {
  const auto ids = text::split_lf(ids_text);
  const auto names = text::split_lf(names_text);
  // Ids and names pair up by line number; extra lines of the longer text are ignored.
  const std::size_t n = std::min(ids.size(), names.size());
  std::string entries;
  std::size_t emitted = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string_view id = utils::trim_unicode_whitespace(ids[i]);
    const std::string_view name = utils::trim_unicode_whitespace(names[i]);
    // A pair with either side blank is left out and not counted, yet later pairs keep their line
    // match. Ids 7, blank, 9 with names A, B, C give a:2:{i:7;s:1:"A";i:9;s:1:"C";}.
    if (id.empty() || name.empty()) continue;
    fmt::format_to(std::back_inserter(entries), "i:{};", id);
    append_string(entries, name);
    ++emitted;
  }
  // The count stands before the entries but is known only after the loop. Ids enter as their
  // trimmed text in line order, neither parsed nor sorted as in `serialize_mnemo`, so reordering
  // lines changes the hash.
  const std::string hashed = fmt::format("a:{}:{{{}}}", emitted, entries);
  utils::MemorySource source(hashed);
  // Reading memory cannot fail.
  auto digest = utils::stream_sha256(source, hashed.size());
  return utils::hex::encode(digest->digest);
}

// Positions become the integer keys: key K with items x and yz gives
// s:1:"K";a:2:{i:0;s:1:"x";i:1;s:2:"yz";}, and an empty list gives a:0:{}.
std::string serialize_string_array(std::string_view key, const std::vector<std::string>& items) {
  std::string out;
  append_string(out, key);
  fmt::format_to(std::back_inserter(out), "a:{}:{{", items.size());
  for (std::size_t k = 0; k < items.size(); ++k) {
    fmt::format_to(std::back_inserter(out), "i:{};", k);
    append_string(out, items[k]);
  }
  out.push_back('}');
  return out;
}

std::string serialize_cache_data(const CacheData& d) {
  // 18 is the 13 arrays below plus the name table, the meta info, the two counts and the hash.
  // Adding or removing an entry must change this number too.
  std::string out = "a:18:{";
  const std::pair<std::string_view, const std::vector<std::string>*> arrays[] = {
      {"_DBShe", &d.db_she},           {"X_DBShe", &d.x_db_she},
      {"_FlexDBShe", &d.flex_db_she},  {"X_FlexDBShe", &d.x_flex_db_she},
      {"XX_FlexDBShe", &d.xx_flex_db_she}, {"_JSVirSig", &d.js_vir_sig},
      {"X_JSVirSig", &d.x_js_vir_sig}, {"_SusDB", &d.sus_db},
      {"_CronDB", &d.cron_db},         {"_ExceptFlex", &d.except_flex},
      {"_AdwareSig", &d.adware_sig},   {"_PhishingSig", &d.phishing_sig},
      {"_DeMapper", &d.de_mapper},
  };
  for (const auto& [key, items] : arrays) out += serialize_string_array(key, *items);
  out += serialize_mnemo(d.mnemo);
  out += serialize_meta(d.meta_info);
  fmt::format_to(std::back_inserter(out), "s:5:\"count\";i:{};", d.count);
  fmt::format_to(std::back_inserter(out), "s:10:\"count_susp\";i:{};", d.count_susp);
  // `kHashPattern` matches exactly this pair of strings, and only when `d.hash` has 64 hex digits.
  append_string(out, "hash");
  append_string(out, d.hash);
  out.push_back('}');
  return out;
}

utils::Status write_cache_file(const std::filesystem::path& path, const CacheData& data) {
  const std::string text = serialize_cache_data(data);
  TW_DEBUG("Serialized cache data: {} bytes, {} patterns", text.size(), data.flex_db_she.size());
  const std::string compressed = TW_TRY(codec::deflate_zlib(text, kCompressionLevel));
  TW_DEBUG("Compressed cache: {} bytes", compressed.size());
  const std::string encoded = codec::base64_encode(compressed);
  auto written = utils::atomic_write(path, encoded);
  if (!written) return utils::fail(std::move(written).error().context("Failed to write cache file"));
  // Set explicitly because `chmod`, unlike a mode given at creation, is not narrowed by the umask.
  // The new file is already in place here, so a failure is reported although the cache was
  // written.
  if (utils::sys::default_env().chmod(path.c_str(), kCacheFileMode) != 0) {
    return utils::fail(utils::Error(utils::os_error_text(errno))
                           .context("Failed to set cache file permissions"));
  }
  TW_INFO("Cache written to {}: {} bytes", utils::debug_quote(path.string()), encoded.size());
  return {};
}

// A missing file counts as a failure like any other and leaves only a debug line.
void delete_cache_silently(const std::filesystem::path& path) {
  if (utils::sys::unlink(path.c_str()) != 0) {
    TW_DEBUG("Failed to delete cache file {}: {}", utils::debug_quote(path.string()),
             utils::os_error_text(errno));
  }
}

utils::Result<std::string> read_cache_text(const std::filesystem::path& path) {
  auto bytes = utils::read_file_bounded(path, kMaxCacheFileBytes);
  if (!bytes) {
    return utils::fail(utils::Error(bytes.error().message)
                           .context(fmt::format("Failed to read cache {}",
                                                utils::debug_quote(path.string()))));
  }
  // The steps run in the reverse order of `write_cache_file`, and each failure gets its own
  // context, so the message tells which layer was damaged.
  auto compressed = codec::base64_decode_strict(*bytes);
  if (!compressed) {
    return utils::fail(utils::Error("not canonical base64").context("Cache base64 decode failed"));
  }
  auto text = codec::inflate_zlib(*compressed);
  if (!text) return utils::fail(std::move(text).error().context("Cache zlib decompress failed"));
  if (!utils::is_valid_utf8(*text)) {
    return utils::fail(utils::Error("invalid UTF-8").context("Cache zlib decompress failed"));
  }
  return std::move(*text);
}

utils::Result<std::string> find_stored_hash(std::string_view text) {
  auto groups = pcre2_utils::quick::captures(kHashPattern, text);
  // Group 0 is the whole match and group 1 the digits. A failed match call, no match and an unset
  // group all end in the same error.
  if (!groups || groups->size() < 2 || !(*groups)[1]) return utils::fail("Cache hash not found");
  return *(*groups)[1];
}

}  // namespace tarnwick::signatures::cache
