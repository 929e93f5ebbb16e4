#pragma once
// Answer frames of the framed binary protocol, built by hand for fake
// servers (the system itself only decodes them), and a small dictionary
// file for the clients that compress with one.
#include <zstd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cloudonly/cloudonly.hpp"

namespace tarnwick::test_support {

inline std::string le_bytes(uint64_t v, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return out;
}

struct VerdictEntry {
  uint32_t index = 0;
  cloudonly::Verdict verdict = cloudonly::Verdict::White;
  std::string cls;
};

// A PollResp frame (type 3) with the entries in order.
inline std::string poll_resp_frame(cloudonly::JobState state, const std::vector<VerdictEntry>& entries) {
  std::string p = le_bytes(static_cast<uint8_t>(state), 1) + le_bytes(entries.size(), 4);
  for (const auto& e : entries) {
    p += le_bytes(e.index, 4) + le_bytes(static_cast<uint8_t>(e.verdict), 1) +
         le_bytes(e.cls.size(), 2) + e.cls;
  }
  return cloudonly::frame(static_cast<uint8_t>(cloudonly::MsgType::PollResp), 0, p);
}

// An Error frame (type 5).
inline std::string error_frame(cloudonly::ErrorCode code, const std::string& msg) {
  return cloudonly::frame(static_cast<uint8_t>(cloudonly::MsgType::Error), 0,
                          le_bytes(static_cast<uint16_t>(code), 2) + le_bytes(msg.size(), 2) + msg);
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
      out = "zstd error: " + std::string(ZSTD_getErrorName(rc));
      break;
    }
    out.append(chunk.data(), o.pos);
    if (rc == 0 || (in.pos == in.size && o.pos < o.size)) break;
  }
  ZSTD_freeDCtx(dctx);
  return out;
}

}  // namespace tarnwick::test_support
