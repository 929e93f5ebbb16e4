/*
 * Plays the service side of the cloud protocol for tests: it builds the reply frames a client
 * reads and takes apart the submissions a client sends. Replies are put together field by field
 * with `le_bytes` and wrapped by `cloud_frame`. A submission is checked by its header,
 * decompressed with the dictionary, then split into a scan id and a file list. The dictionary is
 * generated the same way on each call, so `write_and_load_dict` and `decompress_with_dictionary`
 * agree on its bytes without sharing any state.
 */
#pragma once
// Server-side frames for the fake cloud: the answers a cloud-only service
// gives (SubmitResp, PollResp, Error, CancelResp) and the decoder of the
// submissions it receives, buffered (type 8, one zstd frame decoded with a
// prepared decompression dictionary) or streamed (type 11, a zstd stream to
// the end of the chunked body); and a small dictionary file for the clients
// that compress with one.
#include <zstd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloudonly/cloudonly.hpp"
#include "cloudonly/dict.hpp"
#include "cloudonly/protocol.hpp"

namespace tarnwick::test_support {

// Lowest byte first: `le_bytes(0x0102, 2)` gives the bytes 02 01. Higher bytes that do not fit in
// `n` are dropped, and `n` must not exceed 8, since shifting by 64 is undefined.
inline std::string le_bytes(uint64_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

inline std::string cloud_frame(cloudonly::MsgType type, const std::string& payload) {
  return cloudonly::frame(static_cast<uint8_t>(type), 0, payload);
}

struct FakeVerdict {
  uint32_t index = 0;
  cloudonly::Verdict verdict = cloudonly::Verdict::White;
  std::string class_name;
};
using VerdictEntry = FakeVerdict;

// After the job id come the accepted count, the rejected count, 5 bytes for each rejected index
// and the poll delay. One rejected file makes 4 + 4 + 5 + 4 = 17 bytes after the id.
inline std::string submit_resp_frame(const cloudonly::Id16& job, uint32_t accepted,
                                     const std::vector<uint32_t>& rejected = {},
                                     uint32_t poll_after_ms = 0) {
  std::string p(job.begin(), job.end());
  p += le_bytes(accepted, 4) + le_bytes(rejected.size(), 4);
  for (uint32_t i : rejected) p += le_bytes(i, 4) + le_bytes(1, 1);
  p += le_bytes(poll_after_ms, 4);
  return cloud_frame(cloudonly::MsgType::SubmitResp, p);
}

inline std::string poll_resp_frame(cloudonly::JobState state, const std::vector<FakeVerdict>& v) {
  std::string p = le_bytes(static_cast<uint8_t>(state), 1) + le_bytes(v.size(), 4);
  for (const auto& e : v) {
    // An entry takes 7 bytes plus its name, so `abc` makes 10. The name's length field has two
    // bytes, which limits a name to 65535 bytes.
    p += le_bytes(e.index, 4) + le_bytes(static_cast<uint8_t>(e.verdict), 1) +
         le_bytes(e.class_name.size(), 2) + e.class_name;
  }
  return cloud_frame(cloudonly::MsgType::PollResp, p);
}

inline std::string error_frame(cloudonly::ErrorCode code, const std::string& msg) {
  return cloud_frame(cloudonly::MsgType::Error,
                     le_bytes(static_cast<uint16_t>(code), 2) + le_bytes(msg.size(), 2) + msg);
}

inline std::string cancel_resp_frame(uint32_t jobs, uint32_t files) {
  return cloud_frame(cloudonly::MsgType::CancelResp, le_bytes(jobs, 4) + le_bytes(files, 4));
}

struct DecodedSubmission {
  uint8_t msg_type = 0;
  cloudonly::ScanSubmitReq req;
};

// Decodes a submission body with the raw dictionary bytes; none when it is
// not a well-formed type 8 or type 11 submission. Output is capped at
// `max_out` bytes.
inline std::optional<DecodedSubmission> decode_submission(std::string_view body,
                                                          std::string_view dict,
                                                          size_t max_out = 256u << 20) {
  // The size test must come first: `substr` throws when it starts past the end of a short body.
  if (body.size() < cloudonly::kFrameHeaderBytes || body.substr(0, 4) != "CVCS") return std::nullopt;
  const auto type = static_cast<uint8_t>(body[5]);
  const std::string_view zbody = body.substr(cloudonly::kFrameHeaderBytes);
  // The free functions act as deleters, so each early return releases both objects. The context is
  // declared second and therefore freed first, while the dictionary it may refer to still exists.
  std::unique_ptr<ZSTD_DDict, size_t (*)(ZSTD_DDict*)> ddict(
      ZSTD_createDDict(dict.data(), dict.size()), ZSTD_freeDDict);
  std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> dctx(ZSTD_createDCtx(), ZSTD_freeDCtx);
  if (!ddict || !dctx) return std::nullopt;
  std::string plain;
  if (type == static_cast<uint8_t>(cloudonly::MsgType::ScanSubmitReq)) {
    // The size claimed by the frame is checked before `resize`, so a false claim cannot force a
    // huge allocation. A frame that states no size is refused as well.
    const auto want = ZSTD_getFrameContentSize(zbody.data(), zbody.size());
    if (want == ZSTD_CONTENTSIZE_ERROR || want == ZSTD_CONTENTSIZE_UNKNOWN || want > max_out) {
      return std::nullopt;
    }
    plain.resize(want);
    const size_t n = ZSTD_decompress_usingDDict(dctx.get(), plain.data(), plain.size(),
                                                zbody.data(), zbody.size(), ddict.get());
    if (ZSTD_isError(n) || n != want) return std::nullopt;
  } else if (type == static_cast<uint8_t>(cloudonly::MsgType::StreamedScanSubmit)) {
    // The context keeps a reference, not a copy, so `ddict` has to live until decoding ends.
    ZSTD_DCtx_refDDict(dctx.get(), ddict.get());
    ZSTD_inBuffer in{zbody.data(), zbody.size(), 0};
    std::string buf(64 * 1024, '\0');
    // Starting at 1 makes an empty body fail the check after the loop, which then never runs.
    size_t rc = 1;
    while (in.pos < in.size) {
      ZSTD_outBuffer out{buf.data(), buf.size(), 0};
      rc = ZSTD_decompressStream(dctx.get(), &out, &in);
      if (ZSTD_isError(rc)) return std::nullopt;
      plain.append(buf.data(), out.pos);
      // Checked after each piece, so `plain` passes the cap by at most one 64 KiB buffer before
      // the submission is refused.
      if (plain.size() > max_out) return std::nullopt;
    }
    // zstd returns 0 only when a frame is complete and flushed; anything else here means the
    // stream was cut short.
    if (rc != 0) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // The scan id fills the first 16 bytes and the file list follows, so a shorter text would make
  // the copy below read past the end.
  if (plain.size() < 16) return std::nullopt;
  DecodedSubmission d;
  d.msg_type = type;
  std::copy(plain.begin(), plain.begin() + 16, d.req.scan_id.begin());
  auto files = cloudonly::SubmitReq::decode_inner(std::string_view(plain).substr(16));
  if (!files) return std::nullopt;
  d.req.files = std::move(*files);
  return d;
}

// Raw-content dictionary bytes: PHP boilerplate, enough for zstd to use.
inline std::string dictionary_bytes() {
  std::string d;
  for (int i = 0; i < 64; ++i) {
    d += "<?php\nfunction wp_plugin_helper_" + std::to_string(i) +
         "($args) { return esc_html(get_option('page')); }\n";
  }
  return d;
}

// Writes the dictionary to `path` and loads it.
inline cloudonly::LoadedDict write_and_load_dict(const std::filesystem::path& path) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before `load_dict` reads it.
  std::ofstream(path, std::ios::binary) << dictionary_bytes();
  auto d = cloudonly::load_dict(path);
  if (!d) throw std::runtime_error("test dictionary did not load: " + d.error().message());
  return std::move(*d);
}

// Decompresses one frame made with the dictionary above.
inline std::string decompress_with_dictionary(std::string_view frame) {
  const std::string dict = dictionary_bytes();
  ZSTD_DCtx* dctx = ZSTD_createDCtx();
  ZSTD_DCtx_loadDictionary(dctx, dict.data(), dict.size());
  std::string out;
  std::string chunk(1 << 16, '\0');
  ZSTD_inBuffer in{frame.data(), frame.size(), 0};
  while (true) {
    ZSTD_outBuffer o{chunk.data(), chunk.size(), 0};
    const size_t rc = ZSTD_decompressStream(dctx, &o, &in);
    if (ZSTD_isError(rc)) {
      // The error is returned as text, so a comparison in the calling test fails with the reason
      // in view.
      out = "zstd error: " + std::string(ZSTD_getErrorName(rc));
      break;
    }
    out.append(chunk.data(), o.pos);
    // Stops at the end of the frame, or when the input is used up and the chunk was not filled. A
    // full chunk may mean that more output is waiting, so the loop then goes round again.
    if (rc == 0 || (in.pos == in.size && o.pos < o.size)) break;
  }
  ZSTD_freeDCtx(dctx);
  return out;
}

}  // namespace tarnwick::test_support
