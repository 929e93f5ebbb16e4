// The whitelist database: loading the chunked file and the lookup.
//
// The loader trusts the file's header for the shape of the chunks but not
// for their size: every chunk length is checked against the bytes the file
// has left before its buffer is allocated, so a damaged header claiming
// gigabytes fails as the short read it is instead of exhausting the memory
// budget.
#include <algorithm>
#include <cstring>

#include "utils/file_io.hpp"
#include "utils/hex.hpp"
#include "utils/log.hpp"
#include "whitelist/list_io.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::whitelist {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::whitelist";

using utils::Error;

std::uint32_t le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::unexpected<Error> chunk_failure(std::size_t k, Error cause) {
  return utils::fail(std::move(cause).context(fmt::format("Failed to read whitelist chunk {}", k)));
}

}  // namespace

utils::Result<WhitelistDb> WhitelistDb::load(const std::filesystem::path& path) {
  auto fd = detail::open_read(path);
  if (!fd) {
    return utils::fail(Error(utils::os_error_text(fd.error()))
                           .context("Failed to open whitelist database: " + detail::quoted(path)));
  }
  auto st = detail::fstat_fd(fd->get());
  if (!st) return utils::fail(utils::os_error_text(st.error()));
  const std::uint64_t file_size = st->st_size > 0 ? static_cast<std::uint64_t>(st->st_size) : 0;

  std::array<std::uint8_t, kHeaderBytes> header{};
  if (auto r = detail::read_exact(fd->get(), header.data(), header.size()); !r) {
    return utils::fail(std::move(r).error().context("Failed to read whitelist header"));
  }

  WhitelistDb db;
  std::uint64_t left = file_size > kHeaderBytes ? file_size - kHeaderBytes : 0;
  for (std::size_t k = 0; k < kChunkCount; ++k) {
    const std::uint32_t len = le32(header.data() + 4 * k);
    if (len == 0) continue;
    if (len > left) return chunk_failure(k, Error(std::string(detail::kUnexpectedEof)));
    left -= len;
    std::vector<std::uint8_t>& chunk = db.chunks_[k];
    chunk.resize(len);
    if (auto r = detail::read_exact(fd->get(), chunk.data(), len); !r) {
      return chunk_failure(k, std::move(r).error());
    }
  }
  db.known_files_ = file_size < kHeaderBytes ? 0 : (file_size - kHeaderBytes) / kRecordBytes;
  TW_INFO("Loaded {} known files from {}", db.known_files_, detail::quoted(path));
  return db;
}

WhitelistDb WhitelistDb::from_digests(const std::vector<std::string>& sha1_hex) {
  std::vector<std::array<std::uint8_t, kRecordBytes>> records;
  for (const auto& hex : sha1_hex) {
    auto bytes = utils::hex::decode(hex);
    if (!bytes || bytes->size() != kRecordBytes) continue;
    std::array<std::uint8_t, kRecordBytes> rec{};
    std::copy(bytes->begin(), bytes->end(), rec.begin());
    records.push_back(rec);
  }
  std::sort(records.begin(), records.end());
  records.erase(std::unique(records.begin(), records.end()), records.end());
  WhitelistDb db;
  for (const auto& rec : records) db.chunks_[rec[0]].insert(db.chunks_[rec[0]].end(), rec.begin(), rec.end());
  db.known_files_ = records.size();
  return db;
}

bool WhitelistDb::contains(std::string_view sha1_hex) const {
  const auto bytes = utils::hex::decode(sha1_hex);
  if (!bytes || bytes->size() != kRecordBytes) return false;
  return contains_bytes(bytes->data());
}

bool WhitelistDb::contains_bytes(const std::uint8_t* digest) const {
  const std::vector<std::uint8_t>& chunk = chunks_[digest[0]];
  // A trailing partial record is never searched.
  std::size_t lo = 0;
  std::size_t hi = chunk.size() / kRecordBytes;
  const std::uint8_t* base = chunk.data();
  // Lower bound: the first record not less than the digest.
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (std::memcmp(base + mid * kRecordBytes, digest, kRecordBytes) < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  const std::size_t n = chunk.size() / kRecordBytes;
  return lo < n && std::memcmp(base + lo * kRecordBytes, digest, kRecordBytes) == 0;
}

OptionalWhitelist OptionalWhitelist::load_if_exists(const std::filesystem::path& path) {
  auto db = WhitelistDb::load(path);
  if (!db) {
    TW_DEBUG("Could not load whitelist from {}: {}", detail::quoted(path), db.error().message());
    return {};
  }
  return OptionalWhitelist(std::make_shared<const WhitelistDb>(std::move(*db)));
}

}  // namespace tarnwick::whitelist
