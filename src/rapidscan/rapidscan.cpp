#include "rapidscan/rapidscan.hpp"

#include <fmt/format.h>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <string>

#include "utils/debug_form.hpp"

namespace tarnwick::rapidscan {
namespace {

// Unicode upper-casing (full mappings, so "ſ" becomes "S"), as the mode words
// have always been compared.
std::string to_upper(std::string_view text) {
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toUpper(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

}  // namespace

utils::Result<RescanMode> RescanMode::from_text(std::string_view text) {
  const std::string upper = to_upper(text);
  if (upper == "NONE" || upper == "0") return RescanMode(None);
  if (upper == "ALL" || upper == "1") return RescanMode(All);
  if (upper == "SUSPICIOUS" || upper == "2") return RescanMode(Suspicious);
  return utils::fail(
      fmt::format("Invalid rescan mode '{}'. Valid values: NONE, ALL, SUSPICIOUS", text));
}

std::string_view RescanMode::display() const {
  switch (value_) {
    case None: return "NONE";
    case All: return "ALL";
    case Suspicious: return "SUSPICIOUS";
  }
  return "SUSPICIOUS";
}

}  // namespace tarnwick::rapidscan

// ---- Verdicts, keys, records and the signature cell --------------------------

namespace tarnwick::rapidscan {

namespace verdict {
namespace {
constexpr std::array<std::string_view, kVerdictCount> kNames = {
    "NEW_FILE",      "WHITE",          "DUAL_USE",         "UNKNOWN",
    "HEURISTIC",     "CONFLICT",       "BLACK",            "RX_MALWARE",
    "RX_SUSPICIOUS", "RX_GOOD",        "RX_SKIPPED_SMART", "RX_SKIPPED_DIE",
    "WHITE_EXTENDED", "RX_SUSPICIOUS_EXTENDED", "RX_SUSPICIOUS_IGNORED",
};
}  // namespace

std::string_view name(Verdict v) {
  const auto i = static_cast<size_t>(v);
  return i < kNames.size() ? kNames[i] : std::string_view("INVALID");
}

std::optional<Verdict> from_byte(uint8_t byte) {
  if (byte >= kVerdictCount) return std::nullopt;
  return static_cast<Verdict>(byte);
}

}  // namespace verdict

namespace key {

namespace {

// h = 5381, then h = (h * 33 + byte) mod 2^31 for every byte. Since 2^31
// divides 2^64, reducing once at the end of wrapping 64-bit arithmetic
// gives the same h, which lets four bytes be folded per step instead of
// one multiply-add chained through every byte. `any_high` tells whether a
// byte above 0x7f was seen (only then can the text be invalid UTF-8).
uint64_t path_hash(std::string_view text, bool& any_high) {
  constexpr uint64_t k1 = 33, k2 = k1 * k1, k3 = k2 * k1, k4 = k2 * k2;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  uint64_t h = 5381;
  unsigned high = 0;
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    high |= p[i] | p[i + 1] | p[i + 2] | p[i + 3];
    h = h * k4 + p[i] * k3 + p[i + 1] * k2 + p[i + 2] * k1 + p[i + 3];
  }
  for (; i < n; ++i) {
    high |= p[i];
    h = h * k1 + p[i];
  }
  any_high = (high & 0x80) != 0;
  return h & ((1ull << 31) - 1);
}

}  // namespace

int64_t compute_key(std::string_view path, uint64_t inode) {
  bool any_high = false;
  uint64_t h = path_hash(path, any_high);
  if (any_high && !utils::is_valid_utf8(path)) h = path_hash(utils::utf8_lossy(path), any_high);
  // Nine digits for the inode whatever its value: h = 12 with inode 345 and
  // h = 123 with inode 45 must not meet in one key.
  constexpr uint64_t kInodeSpan = 1'000'000'000ull;
  return static_cast<int64_t>(h * kInodeSpan + inode % kInodeSpan);
}

uint64_t rescan_rank(int64_t key) {
  // splitmix64's finaliser: neighbouring keys get unrelated ranks, so the
  // records of one second that sort first by rank are spread over the
  // whole key space, not bunched where a sample happens to start.
  uint64_t z = static_cast<uint64_t>(key) + 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

std::array<char, 8> key_bytes(int64_t key) {
  std::array<char, 8> out{};
  auto v = static_cast<uint64_t>(key);
  for (char& b : out) {
    b = static_cast<char>(v & 0xff);
    v >>= 8;
  }
  return out;
}

}  // namespace key

SigId RapidScanRecord::sig_field(std::string_view sig) {
  SigId out{};
  std::memcpy(out.data(), sig.data(), std::min(sig.size(), out.size()));
  return out;
}

std::string RapidScanRecord::serialize() const {
  std::string out;
  serialize_into(out);
  return out;
}

void RapidScanRecord::serialize_into(std::string& out) const {
  out.clear();
  out.reserve(kRecordMinBytes + snippet.size());
  auto ts = static_cast<uint64_t>(scanned_ts);
  for (int i = 0; i < 8; ++i) {
    out.push_back(static_cast<char>(ts & 0xff));
    ts >>= 8;
  }
  out.push_back(static_cast<char>(verdict));
  out.append(reinterpret_cast<const char*>(sha256.data()), sha256.size());
  out.append(reinterpret_cast<const char*>(sig_id.data()), sig_id.size());
  out.append(snippet);
}

utils::Result<RapidScanRecord> RapidScanRecord::deserialize(std::string_view bytes) {
  if (bytes.size() < kRecordMinBytes) {
    return utils::fail(
        fmt::format("Record too short: {} bytes, minimum {}", bytes.size(), kRecordMinBytes));
  }
  const auto byte = static_cast<uint8_t>(bytes[8]);
  const auto v = verdict::from_byte(byte);
  if (!v) return utils::fail(fmt::format("Invalid verdict byte: {}", byte));
  RapidScanRecord r;
  uint64_t ts = 0;
  for (int i = 7; i >= 0; --i) ts = (ts << 8) | static_cast<uint8_t>(bytes[i]);
  r.scanned_ts = static_cast<int64_t>(ts);
  r.verdict = *v;
  std::memcpy(r.sha256.data(), bytes.data() + 9, r.sha256.size());
  std::memcpy(r.sig_id.data(), bytes.data() + 41, r.sig_id.size());
  r.snippet.assign(bytes.substr(kRecordMinBytes));
  return r;
}

std::string RapidScanRecord::signature_str() const {
  const auto* begin = reinterpret_cast<const char*>(sig_id.data());
  std::string_view text(begin, sig_id.size());
  text = text.substr(0, std::min(text.find('\0'), text.size()));
  return utils::is_valid_utf8(text) ? std::string(text) : std::string();
}

std::string RapidScanRecord::snippet_str() const { return utils::utf8_lossy(snippet); }

bool RapidScanRecord::has_cloud_marker() const {
  const auto* begin = reinterpret_cast<const char*>(sig_id.data());
  std::string_view text(begin, sig_id.size());
  text = text.substr(0, std::min(text.find('\0'), text.size()));
  return text == kCloudOnlyMarker;
}

struct LoadedSignatures::Cell {
  Source source;
  std::once_flag once;
  std::shared_ptr<const SignatureSet> set;
};

LoadedSignatures LoadedSignatures::lazy(Source source) {
  LoadedSignatures handle;
  handle.cell_ = std::make_shared<Cell>();
  handle.cell_->source = std::move(source);
  return handle;
}

const SignatureSet& LoadedSignatures::get() const {
  static const SignatureSet kEmpty;  // EMPTY_SIGNATURES
  if (!cell_) return kEmpty;
  std::call_once(cell_->once, [&] {
    if (cell_->source) cell_->set = cell_->source();
  });
  return cell_->set ? *cell_->set : kEmpty;
}

}  // namespace tarnwick::rapidscan
