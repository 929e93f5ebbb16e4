#pragma once
// The framed binary protocol of the cloud-only service and the batch
// instant scan: every request and response body is one frame, a 12-byte
// header ("CVCS", version 1, message type, flags, payload length) and a
// typed payload. All integers are unsigned little-endian.
//
// The codec is pure: no I/O except the byte sink the incremental writer is
// handed, no state, no logging; any thread may use it.
//
// Bounds: the decoder checks every count against the bytes that are left
// before it reserves a list, so a hostile body can make it hold no more
// entries than the body could carry (at most 65,536 files, 65,536 refusals,
// 1,000,000 verdicts); texts are at most 4,096 bytes of UTF-8. Every
// malformed body gives exactly one `ProtocolError` and nothing else. The
// encoders check the same limits before they write anything, so a path the
// decoder would refuse (or one whose length would wrap its u16 field and
// let its tail read as forged records) is never put on the wire.
#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace tarnwick::utils::sys {
class Env;
Env& default_env();
}  // namespace tarnwick::utils::sys

namespace tarnwick::cloudonly {

// Header and limits of the wire format.
inline constexpr std::string_view kFrameMagic = "CVCS";
inline constexpr uint8_t kProtocolVersion = 1;
inline constexpr size_t kFrameHeaderBytes = 12;
inline constexpr uint16_t kFlagCompressed = 0x0001;
// payload_len of a streamed submission, whose body ends with the HTTP body.
inline constexpr uint32_t kStreamedPayloadLen = 0xFFFFFFFF;
// Files in one submission body.
inline constexpr uint32_t kMaxSubmitFiles = 65'536;
// Wire size of a file record without its path and content bytes.
inline constexpr size_t kFileRecordFixedBytes = 46;
// Bytes of a path, a detection class or an error message.
inline constexpr uint32_t kMaxTextBytes = 4'096;
inline constexpr uint32_t kMaxRejected = 65'536;
inline constexpr size_t kRejectedEntryBytes = 5;
inline constexpr uint32_t kMaxVerdicts = 1'000'000;
inline constexpr size_t kVerdictEntryMinBytes = 7;
inline constexpr size_t kCancelReqPayloadBytes = 17;
inline constexpr size_t kCancelRespPayloadBytes = 8;

using Id16 = std::array<uint8_t, 16>;
using Sha256 = std::array<uint8_t, 32>;

enum class MsgType : uint8_t {
  SubmitReq = 1,
  SubmitResp = 2,
  PollResp = 3,
  Error = 5,
  ScanSubmitReq = 8,
  CancelReq = 9,
  CancelResp = 10,
  StreamedScanSubmit = 11,
};

enum class RejectReason : uint8_t { TooLarge = 1, Quota = 2, Malformed = 3 };
enum class JobState : uint8_t { Pending = 0, Partial = 1, Complete = 2, Failed = 3, UnknownJob = 4 };
enum class Verdict : uint8_t {
  CleanHash = 0,
  White = 1,
  Black = 2,
  Injection = 3,
  Unscannable = 4,
  Suspicious = 5,
  ExtendedSuspicious = 6,
};
enum class ErrorCode : uint16_t {
  VersionMismatch = 1,
  Auth = 2,
  DictMismatch = 3,
  Overload = 4,
  Internal = 5,
};
enum class CancelTarget : uint8_t { Job = 1, Scan = 2 };

// Variant names, the debug rendering of each enumeration.
[[nodiscard]] std::string_view name_of(RejectReason v);
[[nodiscard]] std::string_view name_of(JobState v);
[[nodiscard]] std::string_view name_of(Verdict v);
[[nodiscard]] std::string_view name_of(ErrorCode v);
[[nodiscard]] std::string_view name_of(CancelTarget v);

// The decoder's error: one per malformed body.
struct ProtocolError {
  enum class Kind : uint8_t {
    BadMagic,
    VersionUnsupported,
    UnknownMsgType,
    Truncated,
    PayloadLenMismatch,
    TrailingBytes,
    InvalidUtf8,
    LimitExceeded,
    InvalidEnum,
    InvalidErrorCode,
  };
  Kind kind = Kind::BadMagic;
  std::string_view field;  // static texts only
  // BadMagic: the four bytes; VersionUnsupported / UnknownMsgType /
  // InvalidEnum / InvalidErrorCode: the value; Truncated: need and have;
  // PayloadLenMismatch: declared and actual; TrailingBytes: count;
  // LimitExceeded: value and max.
  std::array<uint8_t, 4> magic{};
  uint64_t value = 0;
  uint64_t need = 0;
  uint64_t have = 0;
  uint64_t max = 0;

  [[nodiscard]] std::string message() const;
  [[nodiscard]] std::string debug() const;
  bool operator==(const ProtocolError&) const = default;
};

template <typename T>
using Decoded = std::expected<T, ProtocolError>;

// Decoded records; each owns its bytes.
struct SubmitFile {
  std::string path;
  Sha256 sha256{};
  uint64_t size = 0;
  std::string content;
  bool operator==(const SubmitFile&) const = default;
};
struct Rejected {
  uint32_t index = 0;
  RejectReason reason = RejectReason::TooLarge;
  bool operator==(const Rejected&) const = default;
};
struct FileVerdict {
  uint32_t index = 0;
  Verdict verdict = Verdict::CleanHash;
  std::string class_name;
  bool operator==(const FileVerdict&) const = default;
};
struct ErrorFrame {
  ErrorCode code = ErrorCode::Internal;
  std::string msg;
  bool operator==(const ErrorFrame&) const = default;
};

// One struct per decodable frame.
struct SubmitReq {
  std::vector<SubmitFile> files;
  // Decodes a submission body (file_count, then the records).
  [[nodiscard]] static Decoded<std::vector<SubmitFile>> decode_inner(std::string_view payload);
  bool operator==(const SubmitReq&) const = default;
};
struct SubmitReqCompressed {
  std::string payload;  // still compressed; not decompressed by the decoder
  bool operator==(const SubmitReqCompressed&) const = default;
};
struct SubmitResp {
  Id16 job_id{};
  uint32_t accepted_count = 0;
  std::vector<Rejected> rejected;
  uint32_t poll_after_ms = 0;
  bool operator==(const SubmitResp&) const = default;
};
struct PollResp {
  JobState state = JobState::Pending;
  std::vector<FileVerdict> verdicts;
  bool operator==(const PollResp&) const = default;
};
struct ScanSubmitReq {
  Id16 scan_id{};
  std::vector<SubmitFile> files;
  bool operator==(const ScanSubmitReq&) const = default;
};
struct ScanSubmitReqCompressed {
  std::string payload;
  bool operator==(const ScanSubmitReqCompressed&) const = default;
};
struct CancelReq {
  CancelTarget target = CancelTarget::Job;
  Id16 id{};
  bool operator==(const CancelReq&) const = default;
};
struct CancelResp {
  uint32_t cancelled_jobs = 0;
  uint32_t cancelled_files = 0;
  bool operator==(const CancelResp&) const = default;
};

// The variant index is the order above; `ErrorFrame` is the `Error` variant.
using Message = std::variant<SubmitReq, SubmitReqCompressed, SubmitResp, PollResp, ErrorFrame,
                             ScanSubmitReq, ScanSubmitReqCompressed, CancelReq, CancelResp>;

// The kind name of a message, for the clients' log and error texts.
[[nodiscard]] std::string_view kind_of(const Message& message);

// A read cursor over one body that never reads past its end; a short read
// reports `Truncated` with the given field name and the bytes left.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}
  [[nodiscard]] size_t remaining() const { return rest_.size(); }
  [[nodiscard]] std::string_view rest() const { return rest_; }
  [[nodiscard]] Decoded<uint8_t> u8(std::string_view field);
  [[nodiscard]] Decoded<uint16_t> u16(std::string_view field);
  [[nodiscard]] Decoded<uint32_t> u32(std::string_view field);
  [[nodiscard]] Decoded<uint64_t> u64(std::string_view field);
  [[nodiscard]] Decoded<std::string_view> bytes(size_t n, std::string_view field);
  // Valid UTF-8 of n bytes, else `InvalidUtf8` with the field.
  [[nodiscard]] Decoded<std::string_view> text(size_t n, std::string_view field);

 private:
  std::string_view rest_;
};

struct FrameHeader {
  uint8_t version = kProtocolVersion;
  uint8_t msg_type = 0;
  uint16_t flags = 0;
  uint32_t payload_len = 0;
};

// The header checks of `decode_frame` (steps up to the payload length);
// on success the payload is the rest of the body.
[[nodiscard]] Decoded<FrameHeader> decode_header(std::string_view body);
[[nodiscard]] Decoded<SubmitResp> decode_submit_resp(std::string_view payload);
[[nodiscard]] Decoded<PollResp> decode_poll_resp(std::string_view payload);
[[nodiscard]] Decoded<ErrorFrame> decode_error(std::string_view payload);
// Decodes one whole body; the first failing check decides the error.
[[nodiscard]] Decoded<Message> decode_frame(std::string_view body);

// The 12-byte header with payload_len = payload length, then the payload.
// The payload must be shorter than 4 GiB - 1 (the streamed marker).
[[nodiscard]] std::string frame(uint8_t msg_type, uint16_t flags, std::string_view payload);
// The header of a streamed submission: type 11, flags 1, payload_len
// 0xFFFFFFFF.
[[nodiscard]] std::string streamed_submit_header();
// A cancel request frame (type 9, flags 0).
[[nodiscard]] std::string encode_cancel_req(CancelTarget target, const Id16& id);

// A file to encode, borrowed from its owner.
struct SubmitFileView {
  std::string_view path;
  const Sha256* sha256 = nullptr;
  uint64_t size = 0;
  std::string_view content;
};

// Why an encoder wrote nothing (limits) or stopped (sink).
struct EncodeError {
  enum class Kind : uint8_t { TooManyFiles, PathTooLong, PathNotUtf8, ContentTooLong, Sink };
  Kind kind = Kind::Sink;
  std::error_code sink;  // Sink: the sink's error, unchanged
  uint64_t value = 0;    // the count or length that broke the limit

  [[nodiscard]] std::string message() const;
};

// Whether a path can go on the wire: at most 4,096 bytes of UTF-8. None
// when it can, else the reason.
[[nodiscard]] std::optional<EncodeError::Kind> path_unencodable(std::string_view path);

// A submission body: file_count, then the records. The buffer is sized
// exactly before it is filled.
[[nodiscard]] std::expected<std::string, EncodeError> encode_submit_inner_borrowed(
    std::span<const SubmitFileView> files);
// The scan id, then the submission body.
[[nodiscard]] std::expected<std::string, EncodeError> encode_scan_submit_inner_borrowed(
    const Id16& scan_id, std::span<const SubmitFileView> files);
// The exact size of the body `encode_submit_inner_borrowed` makes.
[[nodiscard]] uint64_t submit_inner_size(std::span<const SubmitFileView> files);

// Where the incremental writer puts its bytes. `write` moves some of the
// bytes (possibly fewer than given, at least one) and returns how many, or
// fails with an error; EINTR means "try again".
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  [[nodiscard]] virtual std::expected<size_t, std::error_code> write(std::string_view bytes) = 0;
};

// A sink over a file descriptor (borrowed), written through the
// environment.
class FdSink final : public ByteSink {
 public:
  explicit FdSink(int fd, utils::sys::Env& env = utils::sys::default_env()) : fd_(fd), env_(env) {}
  [[nodiscard]] std::expected<size_t, std::error_code> write(std::string_view bytes) override;

 private:
  int fd_;
  utils::sys::Env& env_;
};

// The same bytes as the buffered encoder, written as they are made: the
// scan id and file_count, then one record per call. Each write is carried
// out in full; an interrupted write is retried, any other sink error is
// returned unchanged. The count must not exceed 65,536.
[[nodiscard]] std::expected<void, EncodeError> write_scan_submit_prologue(ByteSink& sink,
                                                                         const Id16& scan_id,
                                                                         uint32_t file_count);
[[nodiscard]] std::expected<void, EncodeError> write_submit_file_record(ByteSink& sink,
                                                                       const SubmitFileView& file);

}  // namespace tarnwick::cloudonly
