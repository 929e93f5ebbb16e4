// Frame codec. The decoder follows one fixed order of checks so that every
// malformed body maps to one error, and the "have" of a truncation is the
// number of bytes left at that point. List counts are compared with the
// bytes left before anything is reserved.
#include "cloudonly/protocol.hpp"

#include <fmt/format.h>

#include <cerrno>

#include "utils/debug_form.hpp"
#include "utils/error.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::cloudonly {
namespace {

using Kind = ProtocolError::Kind;

// `need` is the size of the item being read, or the smallest size of a whole list when its count
// is checked. A 4-byte field with 3 bytes left gives need 4, have 3.
std::unexpected<ProtocolError> truncated(std::string_view field, uint64_t need, uint64_t have) {
  ProtocolError e;
  e.kind = Kind::Truncated;
  e.field = field;
  e.need = need;
  e.have = have;
  return std::unexpected(e);
}

// Serves the kinds that carry one offending number. Only InvalidEnum uses `field`; the version,
// message type and error code kinds pass it empty.
std::unexpected<ProtocolError> with_value(Kind kind, std::string_view field, uint64_t value) {
  ProtocolError e;
  e.kind = kind;
  e.field = field;
  e.value = value;
  return std::unexpected(e);
}

std::unexpected<ProtocolError> limit_exceeded(std::string_view field, uint64_t value,
                                              uint64_t max) {
  ProtocolError e;
  e.kind = Kind::LimitExceeded;
  e.field = field;
  e.value = value;
  e.max = max;
  return std::unexpected(e);
}

// The number of surplus bytes travels in `value`, where `message` and `debug` look for it.
std::unexpected<ProtocolError> trailing(std::string_view field, uint64_t count) {
  ProtocolError e;
  e.kind = Kind::TrailingBytes;
  e.field = field;
  e.value = count;
  return std::unexpected(e);
}

// Little-endian: the bytes 34 12 give 0x1234. The cast to unsigned char matters where char is
// signed, since a byte of 0x80 or more would otherwise smear ones over the higher bits. `n` is at
// most 8, and the caller has checked that `p` holds that many bytes.
uint64_t load_le(const char* p, size_t n) {
  uint64_t v = 0;
  for (size_t i = 0; i < n; ++i) v |= uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
  return v;
}

// Inverse of `load_le`. Bits that do not fit in `n` bytes are dropped silently, so ranges are
// checked before a value gets here.
void store_le(char* p, uint64_t v, size_t n) {
  for (size_t i = 0; i < n; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void put_le(std::string& out, uint64_t v, size_t n) {
  // Bounds `n` to 8, the widest field of the format.
  char buf[8];
  store_le(buf, v, n);
  out.append(buf, n);
}

// Takes the first N bytes and ignores the rest, so callers can pass a whole payload. There is no
// length check: `bytes` must hold at least N.
template <size_t N>
std::array<uint8_t, N> to_array(std::string_view bytes) {
  std::array<uint8_t, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = static_cast<uint8_t>(bytes[i]);
  return out;
}

// The view borrows the array and is valid only as long as the array is.
template <size_t N>
std::string_view as_chars(const std::array<uint8_t, N>& a) {
  return {reinterpret_cast<const char*>(a.data()), N};
}

// `decode_header` refuses a type that is not listed here, so a new case in `decode_frame` is
// unreachable until its number is added.
bool known_type(uint8_t t) {
  switch (t) {
    case 1: case 2: case 3: case 5: case 8: case 9: case 10: case 11:
      return true;
    default:
      return false;
  }
}

// One file record of a submission body.
Decoded<SubmitFile> decode_file_record(Cursor& c) {
  auto path_len = c.u16("path_len");
  if (!path_len) return std::unexpected(path_len.error());
  // The limit comes before the read, so an oversized length is reported as LimitExceeded even when
  // the body is also too short for it.
  if (*path_len > kMaxTextBytes) return limit_exceeded("path_len", *path_len, kMaxTextBytes);
  auto path = c.text(*path_len, "path");
  if (!path) return std::unexpected(path.error());
  auto sha = c.bytes(32, "sha256");
  if (!sha) return std::unexpected(sha.error());
  auto size = c.u64("size");
  if (!size) return std::unexpected(size.error());
  auto content_len = c.u32("content_len");
  if (!content_len) return std::unexpected(content_len.error());
  // The length has no limit of its own here; the bytes left in the body bound it.
  auto content = c.bytes(*content_len, "content");
  if (!content) return std::unexpected(content.error());
  // The cursor hands out views into the body. They are copied here so that the record can outlive
  // it.
  return SubmitFile{std::string(*path), to_array<32>(*sha), *size, std::string(*content)};
}

Decoded<FileVerdict> decode_verdict_entry(Cursor& c) {
  auto index = c.u32("verdict index");
  if (!index) return std::unexpected(index.error());
  auto verdict = c.u8("verdict");
  if (!verdict) return std::unexpected(verdict.error());
  // Tested before the cast below. The test takes ExtendedSuspicious as the highest valid value, so
  // a verdict added above it must replace it here.
  if (*verdict > static_cast<uint8_t>(Verdict::ExtendedSuspicious)) {
    return with_value(Kind::InvalidEnum, "verdict", *verdict);
  }
  auto class_len = c.u16("class_len");
  if (!class_len) return std::unexpected(class_len.error());
  if (*class_len > kMaxTextBytes) return limit_exceeded("class_len", *class_len, kMaxTextBytes);
  auto cls = c.text(*class_len, "class");
  if (!cls) return std::unexpected(cls.error());
  return FileVerdict{*index, static_cast<Verdict>(*verdict), std::string(*cls)};
}

// One target byte followed by a 16-byte id. The target is judged before the length, so a lone byte
// of 7 is an InvalidEnum and not a truncation. With target 1 and 10 bytes in all, the id is
// reported as need 16, have 9.
Decoded<Message> decode_cancel_req(std::string_view p) {
  if (p.empty()) return truncated("cancel target", 1, 0);
  const auto target = static_cast<uint8_t>(p[0]);
  if (target != 1 && target != 2) return with_value(Kind::InvalidEnum, "cancel target", target);
  if (p.size() < kCancelReqPayloadBytes) return truncated("cancel id", 16, p.size() - 1);
  if (p.size() > kCancelReqPayloadBytes) {
    return trailing("CancelReq", p.size() - kCancelReqPayloadBytes);
  }
  return CancelReq{static_cast<CancelTarget>(target), to_array<16>(p.substr(1))};
}

Decoded<Message> decode_cancel_resp(std::string_view p) {
  if (p.size() < 4) return truncated("cancelled_jobs", 4, p.size());
  // The first counter is whole at this point, so `have` counts only what follows it: a 6-byte
  // payload gives need 4, have 2.
  if (p.size() < 8) return truncated("cancelled_files", 4, p.size() - 4);
  if (p.size() > kCancelRespPayloadBytes) {
    return trailing("CancelResp", p.size() - kCancelRespPayloadBytes);
  }
  return CancelResp{static_cast<uint32_t>(load_le(p.data(), 4)),
                    static_cast<uint32_t>(load_le(p.data() + 4, 4))};
}

// The scan id is a plain prefix and the rest has the layout of a SubmitReq. Errors in that rest
// therefore carry the SubmitReq field names.
Decoded<Message> decode_scan_submit(std::string_view p) {
  if (p.size() < 16) return truncated("scan_id", 16, p.size());
  auto files = SubmitReq::decode_inner(p.substr(16));
  if (!files) return std::unexpected(files.error());
  return ScanSubmitReq{to_array<16>(p), std::move(*files)};
}

// Lifts a typed result into the `Message` variant and passes an error on unchanged, so the
// response decoders can also be called directly with their own types.
template <typename T>
Decoded<Message> widen(Decoded<T> r) {
  if (!r) return std::unexpected(r.error());
  return Message(std::move(*r));
}

// The bytes are whatever the peer sent and may be unprintable, hence hex.
std::string hex_list(const std::array<uint8_t, 4>& b) {
  return fmt::format("[{:02x}, {:02x}, {:02x}, {:02x}]", b[0], b[1], b[2], b[3]);
}

std::string_view kind_name(Kind k) {
  switch (k) {
    case Kind::BadMagic: return "BadMagic";
    case Kind::VersionUnsupported: return "VersionUnsupported";
    case Kind::UnknownMsgType: return "UnknownMsgType";
    case Kind::Truncated: return "Truncated";
    case Kind::PayloadLenMismatch: return "PayloadLenMismatch";
    case Kind::TrailingBytes: return "TrailingBytes";
    case Kind::InvalidUtf8: return "InvalidUtf8";
    case Kind::LimitExceeded: return "LimitExceeded";
    case Kind::InvalidEnum: return "InvalidEnum";
    case Kind::InvalidErrorCode: return "InvalidErrorCode";
  }
  return "?";
}

// What `value` means depends on the kind: the number of files, or the length in bytes of the path
// or content that was refused.
std::unexpected<EncodeError> encode_error(EncodeError::Kind kind, uint64_t value) {
  EncodeError e;
  e.kind = kind;
  e.value = value;
  return std::unexpected(e);
}

// The limits a set of files must keep to before any byte is written.
std::expected<void, EncodeError> check_files(std::span<const SubmitFileView> files) {
  // Refuses the whole set at the first file that breaks a limit; the error does not say which file
  // it was.
  if (files.size() > kMaxSubmitFiles) {
    return encode_error(EncodeError::Kind::TooManyFiles, files.size());
  }
  for (const SubmitFileView& f : files) {
    if (auto bad = path_unencodable(f.path)) return encode_error(*bad, f.path.size());
    // The record stores this length in four bytes, and `put_le` would cut a larger one without
    // notice.
    if (f.content.size() > UINT32_MAX) {
      return encode_error(EncodeError::Kind::ContentTooLong, f.content.size());
    }
  }
  return {};
}

// Appends one record; the limits were checked.
void append_record(std::string& out, const SubmitFileView& f) {
  // Field order and widths must match `decode_file_record`. The fixed fields take 2 + 32 + 8 + 4 =
  // 46 bytes, so a 5-byte path with 10 bytes of content makes a 61-byte record.
  put_le(out, f.path.size(), 2);
  out.append(f.path);
  // `sha256` is a pointer and is dereferenced unchecked, so each view must have it set.
  out.append(as_chars(*f.sha256));
  put_le(out, f.size, 8);
  put_le(out, f.content.size(), 4);
  out.append(f.content);
}

// The body, after the scan id when there is one, in one buffer sized first.
std::expected<std::string, EncodeError> encode_body(const Id16* scan_id,
                                                    std::span<const SubmitFileView> files) {
  // Every file is checked before the buffer is built, so a refused set yields an error and never a
  // partial body.
  if (auto ok = check_files(files); !ok) return std::unexpected(ok.error());
  std::string out;
  // `submit_inner_size` does not count the scan id, so its 16 bytes are added here.
  out.reserve(submit_inner_size(files) + (scan_id != nullptr ? 16 : 0));
  if (scan_id != nullptr) out.append(as_chars(*scan_id));
  put_le(out, files.size(), 4);
  for (const SubmitFileView& f : files) append_record(out, f);
  return out;
}

// Repeats until the sink has taken everything, since one write may accept only part of the bytes.
// An error other than an interruption ends it, and the bytes taken before that stay written.
std::expected<void, EncodeError> write_all(ByteSink& sink, std::string_view bytes) {
  while (!bytes.empty()) {
    auto n = sink.write(bytes);
    if (!n) {
      // An interrupted write took nothing, so the same bytes are offered again.
      if (n.error() == std::errc::interrupted) continue;
      EncodeError e;
      e.kind = EncodeError::Kind::Sink;
      e.sink = n.error();
      return std::unexpected(e);
    }
    // The minimum guards `remove_prefix`, which has undefined behaviour when asked to drop more
    // than the view holds.
    bytes.remove_prefix(std::min(*n, bytes.size()));
  }
  return {};
}

}  // namespace

// The switches in these name functions have no default, so a compiler that warns about unhandled
// enumerators can point at a missing one. "?" is left for numbers outside the enum. The returned
// views refer to literals and stay valid.
std::string_view name_of(RejectReason v) {
  switch (v) {
    case RejectReason::TooLarge: return "TooLarge";
    case RejectReason::Quota: return "Quota";
    case RejectReason::Malformed: return "Malformed";
  }
  return "?";
}

std::string_view name_of(JobState v) {
  switch (v) {
    case JobState::Pending: return "Pending";
    case JobState::Partial: return "Partial";
    case JobState::Complete: return "Complete";
    case JobState::Failed: return "Failed";
    case JobState::UnknownJob: return "UnknownJob";
  }
  return "?";
}

std::string_view name_of(Verdict v) {
  switch (v) {
    case Verdict::CleanHash: return "CleanHash";
    case Verdict::White: return "White";
    case Verdict::Black: return "Black";
    case Verdict::Injection: return "Injection";
    case Verdict::Unscannable: return "Unscannable";
    case Verdict::Suspicious: return "Suspicious";
    case Verdict::ExtendedSuspicious: return "ExtendedSuspicious";
  }
  return "?";
}

std::string_view name_of(ErrorCode v) {
  switch (v) {
    case ErrorCode::VersionMismatch: return "VersionMismatch";
    case ErrorCode::Auth: return "Auth";
    case ErrorCode::DictMismatch: return "DictMismatch";
    case ErrorCode::Overload: return "Overload";
    case ErrorCode::Internal: return "Internal";
  }
  return "?";
}

std::string_view name_of(CancelTarget v) {
  switch (v) {
    case CancelTarget::Job: return "Job";
    case CancelTarget::Scan: return "Scan";
  }
  return "?";
}

std::string_view kind_of(const Message& message) {
  // Indexed by the variant's alternative number, so the order must be that of the alternatives in
  // `Message`.
  static constexpr std::string_view kNames[] = {
      "SubmitReq (client->server only)",
      "SubmitReqCompressed (client->server only)",
      "SubmitResp",
      "PollResp",
      "Error",
      "ScanSubmitReq (client->server only)",
      "ScanSubmitReqCompressed (client->server only)",
      "CancelReq (client->server only)",
      "CancelResp (not a submit/poll response)",
  };
  // Catches a missing or surplus name, but not two names in the wrong order.
  static_assert(std::size(kNames) == std::variant_size_v<Message>);
  return kNames[message.index()];
}

// Each kind reads only the members its builder filled in. PayloadLenMismatch has no members of its
// own: `need` holds the declared length and `have` the actual one.
std::string ProtocolError::message() const {
  switch (kind) {
    case Kind::BadMagic: return "bad magic: expected CVCS, got " + hex_list(magic);
    case Kind::VersionUnsupported: return fmt::format("unsupported protocol version {}", value);
    case Kind::UnknownMsgType: return fmt::format("unknown message type {}", value);
    case Kind::Truncated:
      return fmt::format("truncated while reading {}: need {} bytes, {} available", field, need,
                         have);
    case Kind::PayloadLenMismatch:
      return fmt::format("payload_len mismatch: header declares {}, {} bytes available", need,
                         have);
    case Kind::TrailingBytes: return fmt::format("{} trailing byte(s) after {}", value, field);
    case Kind::InvalidUtf8: return fmt::format("invalid utf8 in {}", field);
    case Kind::LimitExceeded: return fmt::format("{} = {} exceeds limit {}", field, value, max);
    case Kind::InvalidEnum: return fmt::format("invalid value {} for {}", value, field);
    case Kind::InvalidErrorCode: return fmt::format("invalid error code {}", value);
  }
  return "?";
}

// The structured form of the same error, with the kind's name first. A header declaring 20 bytes
// with 12 present reads PayloadLenMismatch { declared: 20, actual: 12 }.
std::string ProtocolError::debug() const {
  const std::string_view name = kind_name(kind);
  const std::string f = utils::debug_quote(field);
  switch (kind) {
    case Kind::BadMagic: return fmt::format("{}({})", name, hex_list(magic));
    case Kind::VersionUnsupported:
    case Kind::UnknownMsgType:
    case Kind::InvalidErrorCode: return fmt::format("{}({})", name, value);
    case Kind::Truncated:
      return fmt::format("{} {{ field: {}, need: {}, have: {} }}", name, f, need, have);
    case Kind::PayloadLenMismatch:
      return fmt::format("{} {{ declared: {}, actual: {} }}", name, need, have);
    case Kind::TrailingBytes: return fmt::format("{} {{ field: {}, count: {} }}", name, f, value);
    case Kind::InvalidUtf8: return fmt::format("{} {{ field: {} }}", name, f);
    case Kind::LimitExceeded:
      return fmt::format("{} {{ field: {}, value: {}, max: {} }}", name, f, value, max);
    case Kind::InvalidEnum: return fmt::format("{} {{ field: {}, value: {} }}", name, f, value);
  }
  return std::string(name);
}

// This and the other fixed-width reads consume nothing when they fail, so `remaining` still shows
// what was left.
Decoded<uint8_t> Cursor::u8(std::string_view field) {
  if (rest_.empty()) return truncated(field, 1, 0);
  const auto v = static_cast<uint8_t>(rest_[0]);
  rest_.remove_prefix(1);
  return v;
}

Decoded<uint16_t> Cursor::u16(std::string_view field) {
  if (rest_.size() < 2) return truncated(field, 2, rest_.size());
  const auto v = static_cast<uint16_t>(load_le(rest_.data(), 2));
  rest_.remove_prefix(2);
  return v;
}

Decoded<uint32_t> Cursor::u32(std::string_view field) {
  if (rest_.size() < 4) return truncated(field, 4, rest_.size());
  const auto v = static_cast<uint32_t>(load_le(rest_.data(), 4));
  rest_.remove_prefix(4);
  return v;
}

Decoded<uint64_t> Cursor::u64(std::string_view field) {
  if (rest_.size() < 8) return truncated(field, 8, rest_.size());
  const uint64_t v = load_le(rest_.data(), 8);
  rest_.remove_prefix(8);
  return v;
}

// Returns a view into the body without copying. A length of 0 succeeds even at the end of the
// input, which is how an empty path, class or content is read.
Decoded<std::string_view> Cursor::bytes(size_t n, std::string_view field) {
  if (rest_.size() < n) return truncated(field, n, rest_.size());
  const std::string_view v = rest_.substr(0, n);
  rest_.remove_prefix(n);
  return v;
}

// The bytes are already consumed when the UTF-8 test fails, so the cursor then stands behind the
// bad text. The decoders here stop at the first error and never read on.
Decoded<std::string_view> Cursor::text(size_t n, std::string_view field) {
  auto v = bytes(n, field);
  if (v && !utils::is_valid_utf8(*v)) {
    ProtocolError e;
    e.kind = Kind::InvalidUtf8;
    e.field = field;
    return std::unexpected(e);
  }
  return v;
}

// Reads the 12 bytes of magic (4), version (1), type (1), flags (2) and payload length (4), and
// compares that length with the rest of the body. `body` must therefore be the whole frame, not
// just its header.
Decoded<FrameHeader> decode_header(std::string_view body) {
  if (body.size() < 4) return truncated("magic", 4, body.size());
  // Needs the length check above: a 3-byte body is a truncation, whatever its bytes are.
  if (body.substr(0, 4) != kFrameMagic) {
    ProtocolError e;
    e.kind = Kind::BadMagic;
    e.magic = to_array<4>(body);
    return std::unexpected(e);
  }
  Cursor c(body.substr(4));
  FrameHeader h;
  auto version = c.u8("version");
  if (!version) return std::unexpected(version.error());
  // Settled before the type is read, so a frame of another version reports its version even if its
  // type is unknown too.
  if (*version != kProtocolVersion) return with_value(Kind::VersionUnsupported, {}, *version);
  h.version = *version;
  auto type = c.u8("msg_type");
  if (!type) return std::unexpected(type.error());
  if (!known_type(*type)) return with_value(Kind::UnknownMsgType, {}, *type);
  h.msg_type = *type;
  auto flags = c.u16("flags");
  if (!flags) return std::unexpected(flags.error());
  h.flags = *flags;
  auto len = c.u32("payload_len");
  if (!len) return std::unexpected(len.error());
  h.payload_len = *len;
  // The match must be exact. Surplus bytes after the payload are reported here as a mismatch too,
  // so the payload decoders never see them.
  if (*len != c.remaining()) {
    ProtocolError e;
    e.kind = Kind::PayloadLenMismatch;
    e.need = *len;
    e.have = c.remaining();
    return std::unexpected(e);
  }
  return h;
}

Decoded<std::vector<SubmitFile>> SubmitReq::decode_inner(std::string_view payload) {
  Cursor c(payload);
  auto count = c.u32("file_count");
  if (!count) return std::unexpected(count.error());
  // Runs before the multiplication and the reserve below, so a forged count cannot ask for a huge
  // allocation.
  if (*count > kMaxSubmitFiles) return limit_exceeded("file_count", *count, kMaxSubmitFiles);
  const uint64_t need = uint64_t{*count} * kFileRecordFixedBytes;
  // A lower bound, counting each path and content as empty. Three records need at least 3 × 46 =
  // 138 bytes, so a count of 3 with 100 bytes left fails before any record is read.
  if (c.remaining() < need) return truncated("file_count", need, c.remaining());
  std::vector<SubmitFile> files;
  files.reserve(*count);
  for (uint32_t i = 0; i < *count; ++i) {
    // The bound above does not cover the variable parts, so each record still checks its own
    // lengths.
    auto f = decode_file_record(c);
    if (!f) return std::unexpected(f.error());
    files.push_back(std::move(*f));
  }
  // The count decides how many records are read; whatever follows the last one is an error.
  if (c.remaining() != 0) return trailing("SubmitReq", c.remaining());
  return files;
}

Decoded<SubmitResp> decode_submit_resp(std::string_view payload) {
  Cursor c(payload);
  SubmitResp r;
  auto job = c.bytes(16, "job_id");
  if (!job) return std::unexpected(job.error());
  r.job_id = to_array<16>(*job);
  auto accepted = c.u32("accepted_count");
  if (!accepted) return std::unexpected(accepted.error());
  r.accepted_count = *accepted;
  auto count = c.u32("rejected_count");
  if (!count) return std::unexpected(count.error());
  if (*count > kMaxRejected) return limit_exceeded("rejected_count", *count, kMaxRejected);
  // poll_after_ms follows the entries: its 4 bytes are not theirs.
  const uint64_t for_entries = c.remaining() >= 4 ? c.remaining() - 4 : 0;
  const uint64_t need = uint64_t{*count} * kRejectedEntryBytes;
  // With two 5-byte entries announced and 12 bytes left, 4 belong to the poll delay. The entries
  // need 10 but have 8, and those two numbers are what the error reports.
  if (for_entries < need) return truncated("rejected_count", need, for_entries);
  r.rejected.reserve(*count);
  for (uint32_t i = 0; i < *count; ++i) {
    auto index = c.u32("rejected index");
    if (!index) return std::unexpected(index.error());
    auto reason = c.u8("rejected reason");
    if (!reason) return std::unexpected(reason.error());
    // Checked before the cast, so `rejected` holds only reasons that have a name.
    if (*reason < 1 || *reason > 3) return with_value(Kind::InvalidEnum, "reject reason", *reason);
    r.rejected.push_back(Rejected{*index, static_cast<RejectReason>(*reason)});
  }
  auto poll = c.u32("poll_after_ms");
  if (!poll) return std::unexpected(poll.error());
  r.poll_after_ms = *poll;
  if (c.remaining() != 0) return trailing("SubmitResp", c.remaining());
  return r;
}

// The job state is judged before the verdict list, so an unknown state is reported even when the
// list is damaged as well.
Decoded<PollResp> decode_poll_resp(std::string_view payload) {
  Cursor c(payload);
  PollResp r;
  auto state = c.u8("job_state");
  if (!state) return std::unexpected(state.error());
  if (*state > static_cast<uint8_t>(JobState::UnknownJob)) {
    return with_value(Kind::InvalidEnum, "job_state", *state);
  }
  r.state = static_cast<JobState>(*state);
  auto count = c.u32("verdict_count");
  if (!count) return std::unexpected(count.error());
  if (*count > kMaxVerdicts) return limit_exceeded("verdict_count", *count, kMaxVerdicts);
  const uint64_t need = uint64_t{*count} * kVerdictEntryMinBytes;
  // An entry takes at least an index (4), a verdict (1) and a class length (2). Class text comes
  // on top, which `decode_verdict_entry` checks entry by entry.
  if (c.remaining() < need) return truncated("verdict_count", need, c.remaining());
  r.verdicts.reserve(*count);
  for (uint32_t i = 0; i < *count; ++i) {
    auto v = decode_verdict_entry(c);
    if (!v) return std::unexpected(v.error());
    r.verdicts.push_back(std::move(*v));
  }
  if (c.remaining() != 0) return trailing("PollResp", c.remaining());
  return r;
}

Decoded<ErrorFrame> decode_error(std::string_view payload) {
  Cursor c(payload);
  auto code = c.u16("error code");
  if (!code) return std::unexpected(code.error());
  // Comes before the message is read, so with an unknown code the text is not decoded and only the
  // number is reported.
  if (*code < 1 || *code > 5) return with_value(Kind::InvalidErrorCode, {}, *code);
  auto len = c.u16("msg_len");
  if (!len) return std::unexpected(len.error());
  if (*len > kMaxTextBytes) return limit_exceeded("msg_len", *len, kMaxTextBytes);
  auto msg = c.text(*len, "msg");
  if (!msg) return std::unexpected(msg.error());
  if (c.remaining() != 0) return trailing("Error", c.remaining());
  return ErrorFrame{static_cast<ErrorCode>(*code), std::string(*msg)};
}

// Validates the header, then picks the payload decoder by type. The result owns its data, so
// `body` may be released afterwards.
Decoded<Message> decode_frame(std::string_view body) {
  auto header = decode_header(body);
  if (!header) return std::unexpected(header.error());
  // `decode_header` succeeded, so the body holds the full header and `payload` has exactly the
  // declared length.
  const std::string_view payload = body.substr(kFrameHeaderBytes);
  // Only the two submission types look at this flag; it has no effect on responses, errors and
  // cancels.
  const bool compressed = (header->flags & kFlagCompressed) != 0;
  switch (static_cast<MsgType>(header->msg_type)) {
    case MsgType::SubmitReq: {
      // Compressed content is returned as it came. Once it has been decompressed,
      // `SubmitReq::decode_inner` can read the result.
      if (compressed) return SubmitReqCompressed{std::string(payload)};
      auto files = SubmitReq::decode_inner(payload);
      if (!files) return std::unexpected(files.error());
      return SubmitReq{std::move(*files)};
    }
    case MsgType::SubmitResp: return widen(decode_submit_resp(payload));
    case MsgType::PollResp: return widen(decode_poll_resp(payload));
    case MsgType::Error: return widen(decode_error(payload));
    case MsgType::ScanSubmitReq:
      // Tested before the scan id is looked for, because a compressed payload cannot be read at
      // fixed offsets.
      if (compressed) return ScanSubmitReqCompressed{std::string(payload)};
      return decode_scan_submit(payload);
    case MsgType::CancelReq: return decode_cancel_req(payload);
    case MsgType::CancelResp: return decode_cancel_resp(payload);
    case MsgType::StreamedScanSubmit: break;
  }
  // A streamed submission is never decoded.
  return with_value(Kind::UnknownMsgType, {}, header->msg_type);
}

// Builds the whole frame in one buffer, with the fields in the order `decode_header` reads them.
std::string frame(uint8_t msg_type, uint16_t flags, std::string_view payload) {
  // The comparison includes equality because that length is the marker `streamed_submit_header`
  // writes; a buffered frame must never carry it. A payload this large throws and is not returned
  // as an error.
  if (payload.size() >= kStreamedPayloadLen) {
    throw utils::Panic(fmt::format("frame payload of {} bytes does not fit", payload.size()));
  }
  std::string out;
  out.reserve(kFrameHeaderBytes + payload.size());
  out.append(kFrameMagic);
  out.push_back(static_cast<char>(kProtocolVersion));
  out.push_back(static_cast<char>(msg_type));
  put_le(out, flags, 2);
  put_le(out, payload.size(), 4);
  out.append(payload);
  return out;
}

// The payload's length is not known when streaming starts, so a fixed marker takes its place. The
// flag announces compressed content, but nothing here compresses: the caller must send the
// prologue and the records in compressed form after this header.
std::string streamed_submit_header() {
  std::string out(kFrameMagic);
  out.push_back(static_cast<char>(kProtocolVersion));
  out.push_back(static_cast<char>(MsgType::StreamedScanSubmit));
  put_le(out, kFlagCompressed, 2);
  put_le(out, kStreamedPayloadLen, 4);
  return out;
}

// The layout `decode_cancel_req` expects: the target's number in one byte, then the 16 bytes of
// the id.
std::string encode_cancel_req(CancelTarget target, const Id16& id) {
  std::string payload(1, static_cast<char>(target));
  payload.append(as_chars(id));
  return frame(static_cast<uint8_t>(MsgType::CancelReq), 0, payload);
}

std::string EncodeError::message() const {
  switch (kind) {
    case Kind::TooManyFiles:
      return fmt::format("{} files exceed the submission limit of {}", value, kMaxSubmitFiles);
    case Kind::PathTooLong:
      return fmt::format("path of {} bytes exceeds the limit of {}", value, kMaxTextBytes);
    case Kind::PathNotUtf8: return "path is not valid UTF-8";
    case Kind::ContentTooLong:
      return fmt::format("content of {} bytes does not fit a record", value);
    // For a failed write the text comes from the sink's own error code, and `value` is not used.
    case Kind::Sink: return sink.message();
  }
  return "?";
}

// Length goes first, so an overlong path is refused without scanning it, and one that is also
// invalid UTF-8 reports PathTooLong. A caller can use this to drop a single file, since
// `check_files` would refuse the whole set for it.
std::optional<EncodeError::Kind> path_unencodable(std::string_view path) {
  if (path.size() > kMaxTextBytes) return EncodeError::Kind::PathTooLong;
  if (!utils::is_valid_utf8(path)) return EncodeError::Kind::PathNotUtf8;
  return std::nullopt;
}

// Starts with the 4-byte file count. One file with a 5-byte path and 10 bytes of content gives 4 +
// 46 + 15 = 65. No limits are checked here.
uint64_t submit_inner_size(std::span<const SubmitFileView> files) {
  uint64_t n = 4;
  for (const SubmitFileView& f : files) n += kFileRecordFixedBytes + f.path.size() + f.content.size();
  return n;
}

// The views need to live only for the call, because their bytes are copied into the returned
// string.
std::expected<std::string, EncodeError> encode_submit_inner_borrowed(
    std::span<const SubmitFileView> files) {
  return encode_body(nullptr, files);
}

// Gives the same body with the 16-byte id in front, the form `decode_scan_submit` reads.
std::expected<std::string, EncodeError> encode_scan_submit_inner_borrowed(
    const Id16& scan_id, std::span<const SubmitFileView> files) {
  return encode_body(&scan_id, files);
}

// Makes a single write, which may take fewer bytes than offered or be interrupted; `write_all`
// deals with both.
std::expected<size_t, std::error_code> FdSink::write(std::string_view bytes) {
  const ssize_t n = env_.write(fd_, bytes.data(), bytes.size());
  // errno must be read here, before another call can overwrite it.
  if (n < 0) return std::unexpected(std::error_code(errno, std::system_category()));
  return static_cast<size_t>(n);
}

// The count goes out before any file does, so the caller must follow with exactly that many calls
// of `write_submit_file_record`. Nothing here counts them, and a decoder rejects both a missing
// and a surplus record.
std::expected<void, EncodeError> write_scan_submit_prologue(ByteSink& sink, const Id16& scan_id,
                                                            uint32_t file_count) {
  if (file_count > kMaxSubmitFiles) return encode_error(EncodeError::Kind::TooManyFiles, file_count);
  std::string head(as_chars(scan_id));
  put_le(head, file_count, 4);
  return write_all(sink, head);
}

// The streaming counterpart of `append_record`: the pieces written add up to the same bytes,
// without a second copy of the content in memory.
std::expected<void, EncodeError> write_submit_file_record(ByteSink& sink,
                                                          const SubmitFileView& file) {
  // A file that breaks a limit is refused before its first byte, so the stream is still intact and
  // can go on with other files. The count already sent must then still be met.
  if (auto ok = check_files(std::span(&file, 1)); !ok) return std::unexpected(ok.error());
  // The fixed fields around the path go in two small pieces; the path and
  // the content are written straight from their owner.
  std::string before_path;
  put_le(before_path, file.path.size(), 2);
  std::string after_path(as_chars(*file.sha256));
  put_le(after_path, file.size, 8);
  put_le(after_path, file.content.size(), 4);
  // The order of the pieces is the record layout. An empty path or content simply writes nothing.
  for (std::string_view piece : {std::string_view(before_path), file.path,
                                 std::string_view(after_path), file.content}) {
    // A sink failure can leave half a record behind, after which the stream cannot be continued.
    if (auto ok = write_all(sink, piece); !ok) return ok;
  }
  return {};
}

}  // namespace tarnwick::cloudonly
