// The whitelist database: loading the chunked file and the lookup.
//
// The loader trusts the file's header for the shape of the chunks but not
// for their size: every chunk length is checked against the bytes the file
// has left before the block for the chunks is allocated, so a damaged
// header claiming gigabytes fails as the short read it is instead of
// exhausting the memory budget.
//
// Lookup design. A production database holds about 10^7 digests (200 MB),
// so a chunk is ~800 KB and a plain binary search in it costs a dozen
// dependent memory misses. SHA-1 digests are spread uniformly, so each
// chunk gets an index of bucket starts keyed by the digest bits after the
// first byte, sized for about 32 records per bucket (the whole index is
// ~1/160 of the data and stays in the caches). A lookup reads one index
// entry, asks for the bucket's few cache lines at once, and binary-searches
// them with branch-free steps: about one memory miss in all. The bucket
// starts are built by one monotone pass, so for sorted records the answer
// equals a lower-bound search over the whole chunk, and for unsorted ones
// every range still lies inside the chunk.
#include <sys/mman.h>

#include <algorithm>
#include <new>
#include <cstring>

#include "utils/file_io.hpp"
#include "utils/hex.hpp"
#include "utils/log.hpp"
#include "utils/sys/env.hpp"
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

// Records per index bucket aimed at: a bucket spans a few cache lines.
constexpr std::size_t kRecordsPerBucket = 32;
// Alignment and advice unit of large chunk blocks (x86-64 and arm64).
constexpr std::size_t kHugePage = 2u << 20;
// Bucket bytes fetched ahead of the search: a bucket of a sorted chunk
// of uniformly spread digests rarely holds more than this.
constexpr std::size_t kPrefetchBytes = 1280;
// Largest bucket index width; bits come from digest bytes 1..3.
constexpr unsigned kMaxBucketBits = 20;

std::uint32_t bucket_key(const std::uint8_t* record, unsigned bits) {
  if (bits == 0) return 0;
  const std::uint32_t next24 = static_cast<std::uint32_t>(record[1]) << 16 |
                               static_cast<std::uint32_t>(record[2]) << 8 | record[3];
  return next24 >> (24 - bits);
}

// A record as three big-endian words, compared in byte order.
struct Key {
  std::uint64_t a, b;
  std::uint32_t c;
};

Key key_of(const std::uint8_t* p) {
  std::uint64_t a, b;
  std::uint32_t c;
  std::memcpy(&a, p, 8);
  std::memcpy(&b, p + 8, 8);
  std::memcpy(&c, p + 16, 4);
  return Key{__builtin_bswap64(a), __builtin_bswap64(b), __builtin_bswap32(c)};
}

bool less(const Key& x, const Key& y) {
  return (x.a < y.a) | ((x.a == y.a) & ((x.b < y.b) | ((x.b == y.b) & (x.c < y.c))));
}

std::unexpected<Error> chunk_failure(std::size_t k, Error cause) {
  return utils::fail(std::move(cause).context(fmt::format("Failed to read whitelist chunk {}", k)));
}

}  // namespace

utils::Result<WhitelistDb> WhitelistDb::load(const std::filesystem::path& path) {
  auto fd = detail::open_regular(path);
  if (!fd) {
    return utils::fail(std::move(fd).error().context("Failed to open whitelist database: " +
                                                     detail::quoted(path)));
  }
  auto st = detail::fstat_fd(fd->get());
  if (!st) return utils::fail(utils::os_error_text(st.error()));
  const std::uint64_t file_size = st->st_size > 0 ? static_cast<std::uint64_t>(st->st_size) : 0;

  std::array<std::uint8_t, kHeaderBytes> header{};
  if (auto r = detail::read_exact(fd->get(), header.data(), header.size()); !r) {
    return utils::fail(std::move(r).error().context("Failed to read whitelist header"));
  }

  // Every length is held against the bytes the file has left before the
  // one block for all chunks is allocated.
  std::array<std::uint32_t, kChunkCount> lengths{};
  std::uint64_t left = file_size > kHeaderBytes ? file_size - kHeaderBytes : 0;
  std::size_t total = 0;
  for (std::size_t k = 0; k < kChunkCount; ++k) {
    lengths[k] = le32(header.data() + 4 * k);
    if (lengths[k] > left) return chunk_failure(k, Error(std::string(detail::kUnexpectedEof)));
    left -= lengths[k];
    total += lengths[k];
  }

  WhitelistDb db;
  db.storage_ = allocate(total);
  std::uint8_t* at = db.storage_.get();
  for (std::size_t k = 0; k < kChunkCount; ++k) {
    Chunk& chunk = db.chunks_[k];
    chunk.data = at;
    chunk.size = lengths[k];
    if (auto r = detail::read_exact(fd->get(), at, lengths[k]); !r) {
      return chunk_failure(k, std::move(r).error());
    }
    at += lengths[k];
  }
  db.build_index();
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
  db.storage_ = allocate(records.size() * kRecordBytes);
  std::uint8_t* at = db.storage_.get();
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::copy(records[i].begin(), records[i].end(), at + i * kRecordBytes);
  }
  // Records are sorted, so each chunk is the run of records with its first byte.
  std::size_t i = 0;
  for (std::size_t k = 0; k < kChunkCount; ++k) {
    Chunk& chunk = db.chunks_[k];
    chunk.data = at + i * kRecordBytes;
    const std::size_t first = i;
    while (i < records.size() && records[i][0] == k) ++i;
    chunk.size = (i - first) * kRecordBytes;
  }
  db.build_index();
  db.known_files_ = records.size();
  return db;
}

bool WhitelistDb::contains(std::string_view sha1_hex) const {
  std::array<std::uint8_t, kRecordBytes> digest;
  if (!utils::hex::decode_into(sha1_hex, digest)) return false;
  return contains_bytes(digest.data());
}

void ChunkStorageFree::operator()(std::uint8_t* p) const {
  if (alignment == 0) {
    ::operator delete[](p);
  } else {
    ::operator delete[](p, std::align_val_t{alignment});
  }
}

WhitelistDb::Storage WhitelistDb::allocate(std::size_t bytes) {
  if (bytes < kHugePage) return Storage(new std::uint8_t[bytes], ChunkStorageFree{0});
  // A large database is searched at random: on huge pages a lookup costs
  // one TLB entry instead of a page walk. Only advice; the kernel may
  // decline.
  auto* p = new (std::align_val_t{kHugePage}) std::uint8_t[bytes];
  (void)utils::sys::default_env().madvise(p, bytes / kHugePage * kHugePage, MADV_HUGEPAGE);
  return Storage(p, ChunkStorageFree{kHugePage});
}

void WhitelistDb::build_index() {
  std::size_t entries = 0;
  for (Chunk& chunk : chunks_) {
    // A trailing partial record is never indexed nor searched.
    const std::size_t n = chunk.size / kRecordBytes;
    chunk.bits = 0;
    while (chunk.bits < kMaxBucketBits && (n >> (chunk.bits + 1)) >= kRecordsPerBucket) ++chunk.bits;
    chunk.index_at = entries;
    entries += (std::size_t{1} << chunk.bits) + 1;
  }
  index_.assign(entries, 0);
  for (const Chunk& chunk : chunks_) {
    const std::size_t n = chunk.size / kRecordBytes;
    std::uint32_t* starts = index_.data() + chunk.index_at;
    const std::size_t buckets = std::size_t{1} << chunk.bits;
    // One pass in record order. Starts only ever grow, so every bucket is a
    // valid range even when the records are out of order (such a chunk may
    // then miss digests it holds, as any binary search over it would).
    std::size_t next = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t key = bucket_key(chunk.data + i * kRecordBytes, chunk.bits);
      while (next <= key) starts[next++] = static_cast<std::uint32_t>(i);
    }
    while (next <= buckets) starts[next++] = static_cast<std::uint32_t>(n);
  }
}

bool WhitelistDb::contains_bytes(const std::uint8_t* digest) const {
  const Chunk& chunk = chunks_[digest[0]];
  const std::size_t n = chunk.size / kRecordBytes;
  if (n == 0) return false;
  const std::uint32_t key = bucket_key(digest, chunk.bits);
  const std::uint32_t* starts = index_.data() + chunk.index_at;
  std::size_t lo = starts[key];
  std::size_t hi = starts[key + 1];
  const std::uint8_t* base = chunk.data;
  // Ask for the bucket's cache lines at once, so that the search steps do
  // not each wait for memory in turn.
  const std::uint8_t* first = base + lo * kRecordBytes;
  const std::uint8_t* last = base + hi * kRecordBytes;
  for (const std::uint8_t* p = first; p < last && p < first + kPrefetchBytes; p += 64) {
    __builtin_prefetch(p);
  }
  // Lower bound within the bucket: the first record not less than the
  // digest. Each halving step picks its side without a branch, so the
  // processor never guesses, and undoes, the direction of a step.
  const Key want = key_of(digest);
  std::size_t len = hi - lo;
  while (len > 1) {
    const std::size_t half = len / 2;
    lo = less(key_of(base + (lo + half - 1) * kRecordBytes), want) ? lo + half : lo;
    len -= half;
  }
  if (len == 1 && less(key_of(base + lo * kRecordBytes), want)) ++lo;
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
