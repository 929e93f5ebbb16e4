/*
 * Computes SHA-256 and SHA-1 digests through OpenSSL. The streaming calls pull chunks from a byte
 * source into one buffer and feed them to one or two running digests, which are finalised after
 * the last chunk. A read error comes back as a Result and discards the partial digest, while an
 * OpenSSL failure throws Panic. Overloads that take a file own it for the length of the call and
 * delegate to the overloads that take a source.
 */
#include "utils/digest.hpp"

#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <vector>

#include "utils/file_io.hpp"
#include "utils/hex.hpp"
#include "utils/sys.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::utils {
namespace {

constexpr std::uint64_t kNoLimit = UINT64_MAX;

// One EVP digest context; a failure of OpenSSL itself is an internal fault.
class Hasher {
 public:
  // `ctx_` is already constructed when the body throws, so its deleter still frees the context.
  explicit Hasher(const EVP_MD* md) : ctx_(EVP_MD_CTX_new()) {
    if (!ctx_ || EVP_DigestInit_ex(ctx_.get(), md, nullptr) != 1) {
      throw Panic("OpenSSL digest initialisation failed");
    }
  }
  void update(std::span<const std::uint8_t> data) {
    if (EVP_DigestUpdate(ctx_.get(), data.data(), data.size()) != 1) {
      throw Panic("OpenSSL digest update failed");
    }
  }
  // Call once, after the last update. N must be the digest's own size, 32 for SHA-256 or 20 for
  // SHA-1: OpenSSL writes the full digest before the length is compared, so a smaller N would
  // overrun `out`.
  template <std::size_t N>
  std::array<std::uint8_t, N> finish() {
    std::array<std::uint8_t, N> out{};
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx_.get(), out.data(), &len) != 1 || len != N) {
      throw Panic("OpenSSL digest finalisation failed");
    }
    return out;
  }

 private:
  struct Free {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
  };
  std::unique_ptr<EVP_MD_CTX, Free> ctx_;
};

// Reads `source` up to `limit` bytes through one buffer, handing every chunk
// to `sink`. Returns the byte count or the first read error.
template <typename Sink>
Result<std::uint64_t> pump(ByteSource& source, std::uint64_t limit, Sink&& sink) {
  std::vector<std::uint8_t> buf(kDigestBufferSize, 0);
  std::uint64_t total = 0;
  while (total < limit) {
    // Caps the request so the total cannot pass `limit`: with a limit of 100000, a full first read
    // takes 65536 bytes and the next asks for at most 34464. A limit of 0 reads nothing and yields
    // the digest of empty input.
    const auto want =
        static_cast<std::size_t>(std::min<std::uint64_t>(kDigestBufferSize, limit - total));
    const std::size_t n = TW_TRY(source.read(std::span(buf.data(), want)));
    // A short read does not mean the end, so the loop asks again until it gets 0 or reaches the
    // limit.
    if (n == 0) break;
    sink(std::span<const std::uint8_t>(buf.data(), n));
    total += n;
  }
  return total;
}

std::uint64_t unix_seconds_now() {
  const auto since = sys::default_env().system_now().time_since_epoch();
  const auto secs = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  return secs < 0 ? 0 : static_cast<std::uint64_t>(secs);
}

}  // namespace

Result<std::size_t> FdSource::read(std::span<std::uint8_t> buf) {
  const ssize_t n = sys::read(fd_, buf.data(), buf.size());
  if (n < 0) return fail(os_error_text(errno));
  return static_cast<std::size_t>(n);
}

Result<std::size_t> PreadSource::read(std::span<std::uint8_t> buf) {
  for (;;) {
    const ssize_t n = sys::pread(fd_, buf.data(), buf.size(), static_cast<off_t>(offset_));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(os_error_text(errno));
    // Advances after a successful read, so a retry following EINTR asks for the same range again.
    offset_ += static_cast<std::uint64_t>(n);
    return static_cast<std::size_t>(n);
  }
}

// Consumes the view from the front; once it is empty the result is 0, which `pump` takes as the
// end.
Result<std::size_t> MemorySource::read(std::span<std::uint8_t> buf) {
  const std::size_t n = std::min(buf.size(), bytes_.size());
  std::copy_n(bytes_.data(), n, buf.data());
  bytes_.remove_prefix(n);
  return n;
}

Result<Sha256Stream> stream_sha256(ByteSource& source, std::uint64_t limit) {
  Hasher sha256(EVP_sha256());
  const std::uint64_t n =
      TW_TRY(pump(source, limit, [&](std::span<const std::uint8_t> d) { sha256.update(d); }));
  return Sha256Stream{sha256.finish<32>(), n};
}

Result<DualDigest> stream_sha256_sha1(UniqueFd file) {
  return stream_sha256_sha1(std::move(file), kNoLimit);
}

Result<DualDigest> stream_sha256_sha1(UniqueFd file, std::uint64_t limit) {
  // A local is destroyed on return, whereas a parameter may live until the caller's full
  // expression ends. Declared before `source`, it also outlives the object that borrows its
  // descriptor.
  const UniqueFd owned = std::move(file);
  FdSource source(owned.get());
  return stream_sha256_sha1(source, limit);
}

Result<DualDigest> stream_sha256_sha1(ByteSource& source, std::uint64_t limit) {
  Hasher sha256(EVP_sha256());
  Hasher sha1(EVP_sha1());
  const std::uint64_t n = TW_TRY(pump(source, limit, [&](std::span<const std::uint8_t> d) {
    sha256.update(d);
    sha1.update(d);
  }));
  return DualDigest{hex::encode(sha256.finish<32>()), hex::encode(sha1.finish<20>()), n};
}

Result<ContentMemo> stream_content_hash(UniqueFd file, std::uint64_t limit) {
  const UniqueFd owned = std::move(file);
  FdSource source(owned.get());
  return stream_content_hash(source, limit);
}

Result<ContentMemo> stream_content_hash(ByteSource& source, std::uint64_t limit) {
  static constexpr std::array<std::uint8_t, 4> kElfMagic = {0x7F, 0x45, 0x4C, 0x46};
  ContentMemo memo;
  memo.hashed_at = unix_seconds_now();
  Hasher sha256(EVP_sha256());
  std::array<std::uint8_t, 4> head{};
  std::size_t head_len = 0;
  const std::uint64_t n = TW_TRY(pump(source, limit, [&](std::span<const std::uint8_t> d) {
    // Gathers the first four bytes across chunks, because a read may return fewer: reads of 1 and
    // 3 bytes still fill `head`. Later chunks skip the loop.
    for (std::size_t i = 0; i < d.size() && head_len < head.size(); ++i) head[head_len++] = d[i];
    sha256.update(d);
  }));
  memo.sha256 = sha256.finish<32>();
  memo.bytes_hashed = n;
  // The length test keeps input shorter than four bytes, or a limit below four, from counting as
  // ELF.
  memo.is_elf = head_len == head.size() && head == kElfMagic;
  return memo;
}

std::string sha1_hex(std::string_view bytes) {
  Hasher sha1(EVP_sha1());
  sha1.update(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  return hex::encode(sha1.finish<20>());
}

// `a b` followed by a newline hashes like `ab`, so spacing and line ends do not affect the digest,
// while letter case does. Moving either bound changes the result for texts holding the affected
// bytes.
std::string sha1_normalized(std::string_view bytes) {
  Hasher sha1(EVP_sha1());
  // Filter through a small stack buffer so large texts are not copied whole.
  std::array<std::uint8_t, 4096> chunk{};
  std::size_t used = 0;
  for (char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 0x21 || b > 0x7F) continue;
    chunk[used++] = b;
    // Flushes as soon as the buffer is full, so the next write to `chunk[used]` stays in range.
    if (used == chunk.size()) {
      sha1.update(chunk);
      used = 0;
    }
  }
  // Hashes what is left after the last flush; if no byte passed the filter, the result is the
  // SHA-1 of empty input.
  sha1.update(std::span(chunk.data(), used));
  return hex::encode(sha1.finish<20>());
}

}  // namespace tarnwick::utils
