// The frame decoder over arbitrary bodies. Each body gives one message or
// one error; lists are never reserved beyond what the body could carry;
// a decoded submission encodes back to the very payload it came from.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cloudonly/protocol.hpp"
#include "fuzz_checks.hpp"

namespace {

using namespace tarnwick::cloudonly;
using tarnwick::fuzz::check;

// A decoded submission body, encoded again.
std::string reencode(const std::vector<SubmitFile>& files) {
  std::vector<SubmitFileView> views;
  views.reserve(files.size());
  for (const SubmitFile& f : files) views.push_back({f.path, &f.sha256, f.size, f.content});
  auto body = encode_submit_inner_borrowed(views);
  check(body.has_value());
  return std::move(*body);
}

void check_error(const ProtocolError& e, size_t size) {
  check(!e.message().empty());
  if (e.kind == ProtocolError::Kind::Truncated) check(e.have < e.need && e.have <= size);
  if (e.kind == ProtocolError::Kind::PayloadLenMismatch) check(e.need != e.have);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const auto got = decode_frame(body);
  if (!got) {
    check_error(got.error(), size);
    return 0;
  }
  const std::string_view payload = body.substr(kFrameHeaderBytes);
  if (const auto* req = std::get_if<SubmitReq>(&*got)) {
    check(req->files.capacity() * kFileRecordFixedBytes <= size);
    check(reencode(req->files) == payload);
  } else if (const auto* scan = std::get_if<ScanSubmitReq>(&*got)) {
    check(scan->files.capacity() * kFileRecordFixedBytes <= size);
    check(reencode(scan->files) == payload.substr(16));
  } else if (const auto* poll = std::get_if<PollResp>(&*got)) {
    check(poll->verdicts.capacity() * kVerdictEntryMinBytes <= size);
    for (const FileVerdict& v : poll->verdicts) check(v.class_name.size() <= kMaxTextBytes);
  } else if (const auto* resp = std::get_if<SubmitResp>(&*got)) {
    check(resp->rejected.capacity() * kRejectedEntryBytes <= size);
  } else if (const auto* c = std::get_if<SubmitReqCompressed>(&*got)) {
    check(c->payload == payload);
  } else if (const auto* sc = std::get_if<ScanSubmitReqCompressed>(&*got)) {
    check(sc->payload == payload);
  }
  check(!kind_of(*got).empty());
  return 0;
}
