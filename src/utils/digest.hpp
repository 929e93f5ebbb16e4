#pragma once
// Streaming SHA-256 and SHA-1 digests of files and buffers, and the
// normalised SHA-1 under which the whitelist knows a text.
//
// Every streaming call uses one 64 KiB buffer, so memory does not grow with
// the input, and reads its source once even when it computes two digests.
// A byte limit bounds what is hashed; reaching it is not an error (a caller
// that must tell truncation apart passes limit + 1 and compares the count).
// Stateless and thread-safe; nothing is logged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "utils/error.hpp"
#include "utils/unique_fd.hpp"

namespace tarnwick::utils {

using Sha256Digest = std::array<std::uint8_t, 32>;
using Sha1Digest = std::array<std::uint8_t, 20>;

// Size of the one read buffer of a streaming digest.
inline constexpr std::size_t kDigestBufferSize = 64 * 1024;

// A readable source of bytes. `read` fills at most `buf.size()` bytes and
// returns how many; 0 means the end. An error ends the digest at once.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  [[nodiscard]] virtual Result<std::size_t> read(std::span<std::uint8_t> buf) = 0;
};

// Reads a borrowed descriptor from its current offset. An interrupted read
// is reported as an error, not retried.
class FdSource final : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  [[nodiscard]] Result<std::size_t> read(std::span<std::uint8_t> buf) override;

 private:
  int fd_;
};

// Reads a borrowed descriptor with pread from offset 0 on, so that other
// users of the same open file never see its position move. Interrupted
// reads are retried.
class PreadSource final : public ByteSource {
 public:
  explicit PreadSource(int fd) : fd_(fd) {}
  [[nodiscard]] Result<std::size_t> read(std::span<std::uint8_t> buf) override;

 private:
  int fd_;
  std::uint64_t offset_ = 0;
};

// Reads a borrowed buffer.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  [[nodiscard]] Result<std::size_t> read(std::span<std::uint8_t> buf) override;

 private:
  std::string_view bytes_;
};

struct Sha256Stream {
  Sha256Digest digest{};
  std::uint64_t bytes = 0;
};

struct DualDigest {
  std::string sha256_hex;  // 64 lowercase hex characters
  std::string sha1_hex;    // 40 lowercase hex characters
  std::uint64_t bytes = 0;
};

// The outcome of hashing one file for file selection and the cloud stages.
// Immutable once made; share it with std::shared_ptr<const ContentMemo>.
struct ContentMemo {
  Sha256Digest sha256{};
  std::uint64_t bytes_hashed = 0;
  // Whole seconds since the Unix epoch taken before the first read; 0 when
  // the clock reads earlier than the epoch.
  std::uint64_t hashed_at = 0;
  // At least four bytes were read and they are 7F 45 4C 46.
  bool is_elf = false;
};

// SHA-256 of at most `limit` bytes of `source` (left open for the caller).
[[nodiscard]] Result<Sha256Stream> stream_sha256(ByteSource& source, std::uint64_t limit);

// SHA-256 and SHA-1 of the whole file, or of at most `limit` bytes of it,
// in one read pass. The file is closed at the end, on success and on error.
[[nodiscard]] Result<DualDigest> stream_sha256_sha1(UniqueFd file);
[[nodiscard]] Result<DualDigest> stream_sha256_sha1(UniqueFd file, std::uint64_t limit);
// The same over any source (left open for the caller).
[[nodiscard]] Result<DualDigest> stream_sha256_sha1(ByteSource& source, std::uint64_t limit);

// SHA-256 content memo of at most `limit` bytes; the file is closed at the end.
[[nodiscard]] Result<ContentMemo> stream_content_hash(UniqueFd file, std::uint64_t limit);
// The same over any source (left open for the caller).
[[nodiscard]] Result<ContentMemo> stream_content_hash(ByteSource& source, std::uint64_t limit);

// SHA-1 of `bytes` as 40 lowercase hex characters.
[[nodiscard]] std::string sha1_hex(std::string_view bytes);

// SHA-1 (hex) of only the bytes 0x21..0x7F of `bytes`, in order: every
// space, control byte and non-ASCII byte is dropped before hashing.
[[nodiscard]] std::string sha1_normalized(std::string_view bytes);

}  // namespace tarnwick::utils
