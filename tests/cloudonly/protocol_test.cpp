// The frame codec: the decoder's checks and texts, and the encoders'
// bytes, sizes, sink handling and limits.
#include "cloudonly/protocol.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "utils/sys/fault_env.hpp"

// The largest single allocation made on this thread while tracking is on:
// the decoder must not reserve room that the body's bytes do not justify.
namespace {
// Per thread, so that allocations made by other threads during a measurement do not count.
thread_local bool g_track_allocations = false;
thread_local size_t g_largest_allocation = 0;
}  // namespace

// Replaces the global operator for the whole test program, not just for this file. Outside a
// measurement it only forwards to malloc.
void* operator new(size_t n) {
  if (g_track_allocations && n > g_largest_allocation) g_largest_allocation = n;
  // malloc(0) may return null, which would look like running out of memory, so an empty request
  // asks for one byte.
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
// Memory from the replaced operator new comes from malloc, so both forms of delete have to hand it
// to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace tarnwick::cloudonly {
namespace {

using namespace std::string_literals;

// The largest allocation `decode_frame` makes for `body`.
size_t largest_allocation_decoding(std::string_view body) {
  // The maximum is cleared before tracking starts, and the result shrinks to a bool before
  // tracking stops. The caller built `body` earlier, so its own buffer is not counted.
  g_largest_allocation = 0;
  g_track_allocations = true;
  const bool decoded = decode_frame(body).has_value();
  g_track_allocations = false;
  static_cast<void>(decoded);
  return g_largest_allocation;
}

// Little-endian byte builders for hand-made bodies.
std::string le(uint64_t v, size_t n) {
  std::string out;
  // Takes the lowest byte first and drops whatever lies above `n` bytes: le(0x0102, 2) gives 02
  // 01.
  for (size_t i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return out;
}
std::string u8(uint8_t v) { return le(v, 1); }
std::string u16(uint16_t v) { return le(v, 2); }
std::string u32(uint32_t v) { return le(v, 4); }

// A header declaring `declared` payload bytes, then `payload`.
std::string framed(uint8_t type, std::string payload, uint16_t flags = 0,
                   std::optional<uint32_t> declared = std::nullopt) {
  // The header is 12 bytes: magic 4, version 1, type 1, flags 2, length 4. Passing `declared` is
  // how a test makes the length disagree with the payload; otherwise the two match.
  return std::string("CVCS") + u8(1) + u8(type) + u16(flags) +
         u32(declared.value_or(static_cast<uint32_t>(payload.size()))) + payload;
}

std::string verdict_entry(uint32_t index, uint8_t verdict, std::string cls) {
  // An entry takes 7 bytes plus the class text: index 4, verdict 1, class length 2. Neither the
  // verdict nor the length is checked here, so tests can build entries that the decoder must
  // refuse.
  return u32(index) + u8(verdict) + u16(static_cast<uint16_t>(cls.size())) + cls;
}

std::string error_text(std::string_view body) {
  const auto got = decode_frame(body);
  // A body that decodes against expectation yields a text that matches no expected error, so the
  // comparison fails and names the message kind instead of reading an error that does not exist.
  if (got) return "decoded as " + std::string(kind_of(*got));
  return got.error().message();
}

TEST(FrameDecoder, MalformedBodiesGiveOneErrorEach) {
  struct Case {
    const char* name;
    std::string body;
    const char* text;
  };
  const std::string job(16, 'j');
  // Count checks use the smallest size of an entry: three verdicts need 3 * 7 = 21 bytes, two
  // files 2 * 46 = 92. Two refusals need 2 * 5 = 10, but of the 10 bytes left 4 belong to
  // poll_after_ms, so 6 are available; with only 3 bytes left the answer is 0, not a wrapped
  // number. Where a limit is the point, such as the class of 4097 bytes, the bytes are all
  // present, so that only the limit can fail. Literals with embedded zeros carry the `s` suffix,
  // since a plain one would end at the first zero.
  const Case cases[] = {
      {"three bytes", "CVC", "truncated while reading magic: need 4 bytes, 3 available"},
      {"json error page", R"({"error":"bad gateway"})",
       "bad magic: expected CVCS, got [7b, 22, 65, 72]"},
      {"no version", "CVCS", "truncated while reading version: need 1 bytes, 0 available"},
      {"version 2", std::string("CVCS") + u8(2) + u8(3), "unsupported protocol version 2"},
      {"no type", std::string("CVCS") + u8(1),
       "truncated while reading msg_type: need 1 bytes, 0 available"},
      {"type 0", framed(0, ""), "unknown message type 0"},
      {"type 4", framed(4, ""), "unknown message type 4"},
      {"type 6", framed(6, ""), "unknown message type 6"},
      {"type 7", framed(7, ""), "unknown message type 7"},
      {"type 12", framed(12, ""), "unknown message type 12"},
      {"type 255", framed(255, ""), "unknown message type 255"},
      {"streamed submission", framed(11, "xyz", 1), "unknown message type 11"},
      {"one flag byte", std::string("CVCS") + u8(1) + u8(10) + u8(0),
       "truncated while reading flags: need 2 bytes, 1 available"},
      {"three length bytes", std::string("CVCS") + u8(1) + u8(10) + u16(0) + "\x08\0\0"s,
       "truncated while reading payload_len: need 4 bytes, 3 available"},
      {"declared 9, 8 present", framed(10, std::string(8, '\0'), 0, 9),
       "payload_len mismatch: header declares 9, 8 bytes available"},
      {"streamed length on a whole body", framed(8, "", 1, 0xFFFFFFFF),
       "payload_len mismatch: header declares 4294967295, 0 bytes available"},
      // Poll answers.
      {"poll empty", framed(3, ""), "truncated while reading job_state: need 1 bytes, 0 available"},
      {"poll state 5", framed(3, u8(5) + u32(0)), "invalid value 5 for job_state"},
      {"poll count short", framed(3, u8(0) + u16(0)),
       "truncated while reading verdict_count: need 4 bytes, 2 available"},
      // The count is refused before any entry is looked at.
      {"poll count over limit", framed(3, u8(2) + u32(1'000'001)),
       "verdict_count = 1000001 exceeds limit 1000000"},
      {"poll count beyond bytes", framed(3, u8(1) + u32(3) + std::string(20, '\0')),
       "truncated while reading verdict_count: need 21 bytes, 20 available"},
      {"poll trailing", framed(3, u8(2) + u32(0) + "x"), "1 trailing byte(s) after PollResp"},
      {"verdict 7", framed(3, u8(2) + u32(1) + verdict_entry(0, 7, "")),
       "invalid value 7 for verdict"},
      {"class 4097", framed(3, u8(2) + u32(1) + verdict_entry(0, 2, std::string(4097, 'c'))),
       "class_len = 4097 exceeds limit 4096"},
      {"class cut", framed(3, u8(2) + u32(1) + u32(0) + u8(2) + u16(9) + "abc"),
       "truncated while reading class: need 9 bytes, 3 available"},
      {"class not utf8", framed(3, u8(2) + u32(1) + verdict_entry(0, 2, "\xC3(")),
       "invalid utf8 in class"},
      {"second entry cut", framed(3, u8(2) + u32(2) + verdict_entry(0, 1, "ab") + "\x01\0\0\0\x01"s),
       "truncated while reading class_len: need 2 bytes, 0 available"},
      // Submit answers: the refusal count leaves poll_after_ms its 4 bytes.
      {"submit resp no job", framed(2, std::string(15, 'j')),
       "truncated while reading job_id: need 16 bytes, 15 available"},
      {"submit resp no accepted", framed(2, job + u16(0)),
       "truncated while reading accepted_count: need 4 bytes, 2 available"},
      {"submit resp no rejected", framed(2, job + u32(1)),
       "truncated while reading rejected_count: need 4 bytes, 0 available"},
      {"refusals over limit", framed(2, job + u32(0) + u32(65'537)),
       "rejected_count = 65537 exceeds limit 65536"},
      {"refusals eat poll_after_ms", framed(2, job + u32(0) + u32(2) + std::string(10, '\x01')),
       "truncated while reading rejected_count: need 10 bytes, 6 available"},
      {"refusal and under 4 bytes", framed(2, job + u32(0) + u32(1) + "abc"),
       "truncated while reading rejected_count: need 5 bytes, 0 available"},
      {"reason 0", framed(2, job + u32(0) + u32(1) + u32(0) + u8(0) + u32(0)),
       "invalid value 0 for reject reason"},
      {"reason 4", framed(2, job + u32(0) + u32(1) + u32(0) + u8(4) + u32(0)),
       "invalid value 4 for reject reason"},
      {"submit resp trailing", framed(2, job + u32(0) + u32(0) + u32(0) + "zz"),
       "2 trailing byte(s) after SubmitResp"},
      // Error frames.
      {"error code short", framed(5, u8(1)),
       "truncated while reading error code: need 2 bytes, 1 available"},
      {"error code 0", framed(5, u16(0) + u16(0)), "invalid error code 0"},
      {"error code 6", framed(5, u16(6) + u16(0)), "invalid error code 6"},
      {"msg_len 4097", framed(5, u16(1) + u16(4097) + std::string(4097, 'm')),
       "msg_len = 4097 exceeds limit 4096"},
      {"msg cut", framed(5, u16(1) + u16(5) + "ab"),
       "truncated while reading msg: need 5 bytes, 2 available"},
      {"msg not utf8", framed(5, u16(1) + u16(1) + "\xFF"), "invalid utf8 in msg"},
      {"error trailing", framed(5, u16(1) + u16(0) + "!"), "1 trailing byte(s) after Error"},
      // Cancel requests and answers.
      {"cancel empty", framed(9, ""),
       "truncated while reading cancel target: need 1 bytes, 0 available"},
      {"cancel target 3", framed(9, u8(3) + std::string(16, 'i')),
       "invalid value 3 for cancel target"},
      {"cancel 16 bytes", framed(9, u8(1) + std::string(15, 'i')),
       "truncated while reading cancel id: need 16 bytes, 15 available"},
      {"cancel 18 bytes", framed(9, u8(2) + std::string(17, 'i')),
       "1 trailing byte(s) after CancelReq"},
      {"cancel resp 3", framed(10, "abc"),
       "truncated while reading cancelled_jobs: need 4 bytes, 3 available"},
      {"cancel resp 6", framed(10, "abcdef"),
       "truncated while reading cancelled_files: need 4 bytes, 2 available"},
      {"cancel resp 9", framed(10, std::string(9, '\0')), "1 trailing byte(s) after CancelResp"},
      // Submission bodies.
      {"submit short count", framed(1, "\0\0"s),
       "truncated while reading file_count: need 4 bytes, 2 available"},
      {"submit count over limit", framed(1, u32(65'537)),
       "file_count = 65537 exceeds limit 65536"},
      {"submit count beyond bytes", framed(1, u32(2) + std::string(91, '\0')),
       "truncated while reading file_count: need 92 bytes, 91 available"},
      {"path_len 4097", framed(1, u32(1) + u16(4097) + std::string(4097 + 44, 'p')),
       "path_len = 4097 exceeds limit 4096"},
      {"path not utf8", framed(1, u32(1) + u16(2) + "\xC0\xAF" + std::string(44, '\0')),
       "invalid utf8 in path"},
      {"content cut", framed(1, u32(1) + u16(1) + "a" + std::string(40, 's') + u32(50) + "xy"),
       "truncated while reading content: need 50 bytes, 2 available"},
      {"submit trailing", framed(1, u32(0) + "tail"), "4 trailing byte(s) after SubmitReq"},
      {"scan id short", framed(8, std::string(15, 's')),
       "truncated while reading scan_id: need 16 bytes, 15 available"},
      {"scan submit trailing", framed(8, std::string(16, 's') + u32(0) + "!"),
       "1 trailing byte(s) after SubmitReq"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_text(c.body), c.text) << c.name;
}

TEST(FrameDecoder, ErrorDebugFormNamesVariantAndFields) {
  // The same body as "poll count beyond bytes" above, so both forms of one error are pinned: the
  // message for people, and here the variant with its raw fields.
  const auto got = decode_frame(framed(3, u8(1) + u32(3) + std::string(20, '\0')));
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().debug(),
            R"(Truncated { field: "verdict_count", need: 21, have: 20 })");
  const auto mismatch = decode_frame(framed(10, std::string(8, '\0'), 0, 9));
  ASSERT_FALSE(mismatch);
  EXPECT_EQ(mismatch.error().debug(), "PayloadLenMismatch { declared: 9, actual: 8 }");
}

TEST(FrameDecoder, WellFormedBodiesDecode) {
  const std::string job = "0123456789abcdef";
  // The same 16 bytes as `job`, in the form the decoded message holds.
  const Id16 job_id = {'0', '1', '2', '3', '4', '5', '6', '7',
                       '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  struct Case {
    const char* name;
    std::string body;
    Message want;
  };
  // Flag bit 0 has a meaning only for the two submissions, types 1 and 8, where the payload is
  // kept unopened; that is why text that is not zstd still decodes. Flags 3 has that bit set and
  // 0x0002 does not, so the latter is parsed as a plain submission. The other types accept any
  // flags. The texts of 4096 bytes sit exactly on the limit.
  const Case cases[] = {
      {"cancel resp", framed(10, u32(3) + u32(70'000)), CancelResp{3, 70'000}},
      {"cancel resp, flags ignored", framed(10, u32(0) + u32(1), 0xFFFF), CancelResp{0, 1}},
      {"poll, no verdicts", framed(3, u8(0) + u32(0)), PollResp{JobState::Pending, {}}},
      {"poll, flag bit 0 ignored",
       framed(3, u8(2) + u32(2) + verdict_entry(7, 2, "Php.Shell") + verdict_entry(9, 6, ""), 1),
       PollResp{JobState::Complete,
                {{7, Verdict::Black, "Php.Shell"}, {9, Verdict::ExtendedSuspicious, ""}}}},
      {"poll, class 4096",
       framed(3, u8(1) + u32(1) + verdict_entry(0, 5, std::string(4096, 'k'))),
       PollResp{JobState::Partial, {{0, Verdict::Suspicious, std::string(4096, 'k')}}}},
      {"error busy", framed(5, u16(4) + u16(4) + "busy"), ErrorFrame{ErrorCode::Overload, "busy"}},
      {"submit resp",
       framed(2, job + u32(5) + u32(2) + u32(1) + u8(1) + u32(4) + u8(3) + u32(750), 0x8000),
       SubmitResp{job_id, 5, {{1, RejectReason::TooLarge}, {4, RejectReason::Malformed}}, 750}},
      {"compressed submit kept as is", framed(1, "not zstd at all", 1),
       SubmitReqCompressed{"not zstd at all"}},
      {"compressed scan submit kept as is", framed(8, "\x28\xB5", 3),
       ScanSubmitReqCompressed{"\x28\xB5"}},
      {"empty submission, other flags ignored", framed(1, u32(0), 0x0002), SubmitReq{{}}},
      {"cancel scan", framed(9, u8(2) + job, 0x0001), CancelReq{CancelTarget::Scan, job_id}},
  };
  for (const Case& c : cases) {
    const auto got = decode_frame(c.body);
    ASSERT_TRUE(got) << c.name << ": " << got.error().message();
    // Comparing the variant index first shows which kind came back; the equality below can only
    // report true or false.
    EXPECT_EQ(got->index(), c.want.index()) << c.name;
    EXPECT_TRUE(*got == c.want) << c.name;
  }
}

// Lists never hold room for more entries than the body could carry.
bool reserved_within(const Message& m, size_t body_size) {
  // Capacity is checked, not size, because an oversized reserve would leave the size correct. The
  // bound uses the whole body, header included, so it is slightly looser than the payload alone
  // allows.
  if (const auto* r = std::get_if<SubmitReq>(&m)) {
    return r->files.capacity() * kFileRecordFixedBytes <= body_size;
  }
  if (const auto* r = std::get_if<ScanSubmitReq>(&m)) {
    return r->files.capacity() * kFileRecordFixedBytes <= body_size;
  }
  if (const auto* r = std::get_if<PollResp>(&m)) {
    return r->verdicts.capacity() * kVerdictEntryMinBytes <= body_size;
  }
  if (const auto* r = std::get_if<SubmitResp>(&m)) {
    return r->rejected.capacity() * kRejectedEntryBytes <= body_size;
  }
  // The remaining messages hold no list whose room a count could inflate.
  return true;
}

TEST(FrameDecoder, MutatedFramesDecodeOrFailWithinTheirSize) {
  const std::string job(16, 'j');
  // One valid frame for each type the decoder parses field by field. The first file claims a size
  // of 9 but carries 3 bytes of content; the two are separate fields and need not agree.
  const std::string frames[] = {
      framed(1, u32(1) + u16(4) + "/a.p" + std::string(32, 's') + le(9, 8) + u32(3) + "abc"),
      framed(2, job + u32(2) + u32(1) + u32(0) + u8(2) + u32(250)),
      framed(3, u8(2) + u32(2) + verdict_entry(0, 2, "Php.Shell") + verdict_entry(1, 0, "")),
      framed(5, u16(2) + u16(6) + "denied"),
      framed(8, job + u32(0)),
      framed(9, u8(1) + job),
      framed(10, u32(1) + u32(2)),
  };
  for (const std::string& valid : frames) {
    ASSERT_TRUE(decode_frame(valid)) << error_text(valid);
    // Every strict prefix fails: the header's length no longer matches.
    for (size_t n = 0; n < valid.size(); ++n) {
      EXPECT_FALSE(decode_frame(std::string_view(valid).substr(0, n))) << n;
    }
    for (size_t i = 0; i < valid.size(); ++i) {
      // The values are the lowest and highest bytes and those around the sign bit. A write may
      // leave the byte as it was or only change text, so either outcome is allowed; the test asks
      // just that a success stays within its size and a failure has a text.
      for (const uint8_t b : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
        std::string m = valid;
        m[i] = static_cast<char>(b);
        const auto got = decode_frame(m);
        if (got) {
          EXPECT_TRUE(reserved_within(*got, m.size())) << i;
        } else {
          EXPECT_FALSE(got.error().message().empty());
        }
      }
    }
  }
}

TEST(FrameDecoder, HostileCountsReserveNothing) {
  const std::string job(16, 'j');
  // The counts are at or under their limits, so only the comparison with the bytes present can
  // refuse them. The first claims 1,000,000 verdicts, at least 7,000,000 bytes, with 64 bytes
  // behind it; the third claims 65,536 files of at least 46 bytes each, with 200.
  const std::string bodies[] = {
      framed(3, u8(0) + u32(1'000'000) + std::string(64, '\0')),
      framed(3, u8(0) + u32(999'999) + verdict_entry(0, 1, "x")),
      framed(1, u32(65'536) + std::string(200, '\0')),
      framed(8, job + u32(65'536) + std::string(100, '\0')),
      framed(2, job + u32(0) + u32(65'536) + std::string(40, '\1')),
  };
  for (const std::string& body : bodies) {
    // The streamed part runs only when the assertion fails, that is when the body did decode, so
    // the dereference has a value to read.
    ASSERT_FALSE(decode_frame(body)) << kind_of(*decode_frame(body));
    // The bound also covers whatever the decoder allocates to build the error, not just the lists.
    EXPECT_LE(largest_allocation_decoding(body), body.size()) << error_text(body);
  }
  // A body that carries its entries may reserve for them, and no more.
  const std::string ok = framed(3, u8(2) + u32(3) + verdict_entry(0, 1, "") +
                                       verdict_entry(1, 2, "") + verdict_entry(2, 3, ""));
  // Here the limit counts objects in memory instead of wire bytes: three entries take 21 bytes in
  // the body, but the vector holds three FileVerdict values.
  EXPECT_LE(largest_allocation_decoding(ok), 3 * sizeof(FileVerdict));
}

TEST(FrameCodec, KindNamesFollowVariantOrder) {
  // Default values are enough, because the name depends on the kind of message and not on its
  // fields.
  const std::pair<Message, const char*> cases[] = {
      {SubmitReq{}, "SubmitReq (client->server only)"},
      {SubmitReqCompressed{}, "SubmitReqCompressed (client->server only)"},
      {SubmitResp{}, "SubmitResp"},
      {PollResp{}, "PollResp"},
      {ErrorFrame{}, "Error"},
      {ScanSubmitReq{}, "ScanSubmitReq (client->server only)"},
      {ScanSubmitReqCompressed{}, "ScanSubmitReqCompressed (client->server only)"},
      {CancelReq{}, "CancelReq (client->server only)"},
      {CancelResp{}, "CancelResp (not a submit/poll response)"},
  };
  for (const auto& [m, name] : cases) EXPECT_EQ(kind_of(m), name);
}

// Owns what the borrowed views point at.
struct Files {
  std::vector<std::string> paths;
  std::vector<std::string> contents;
  std::vector<Sha256> digests;
  // Each view refers to strings and digests in the vectors above, so it is stale after another
  // add() and must not outlive this object.
  std::vector<SubmitFileView> views;

  void add(std::string path, std::string content, uint8_t digest_byte) {
    // The three vectors grow together; index i means the same file in each of them.
    paths.push_back(std::move(path));
    contents.push_back(std::move(content));
    Sha256 d{};
    // A digest is one repeated byte, not the hash of the content. Distinct bytes make a mix-up
    // between files visible.
    d.fill(digest_byte);
    digests.push_back(d);
  }
  // Views taken once all files are added (the vectors no longer move).
  std::span<const SubmitFileView> view() {
    // Clearing first lets view() be called again after more files were added, without doubling the
    // earlier ones.
    views.clear();
    for (size_t i = 0; i < paths.size(); ++i) {
      // The stated size is 1000 more than the content length, so that swapping the two fields on
      // the wire would be noticed: 13 bytes of content are listed as 1013.
      views.push_back(SubmitFileView{paths[i], &digests[i], contents[i].size() + 1000, contents[i]});
    }
    return views;
  }
};

// Collects what it is given, at most `chunk` bytes per call.
class StringSink final : public ByteSink {
 public:
  explicit StringSink(size_t chunk) : chunk_(chunk) {}
  std::expected<size_t, std::error_code> write(std::string_view bytes) override {
    // Taking only part of the input is allowed, and the count returned tells the writer where to
    // go on. A small chunk therefore tests that the rest is sent again from the right place.
    const size_t n = std::min(chunk_, bytes.size());
    out.append(bytes.substr(0, n));
    return n;
  }
  std::string out;

 private:
  size_t chunk_;
};

TEST(FrameEncoder, EmptySubmissionIsFourZeroBytes) {
  const auto body = encode_submit_inner_borrowed({});
  ASSERT_TRUE(body);
  // The four bytes are the file count of zero; no record follows.
  EXPECT_EQ(*body, std::string(4, '\0'));
  const auto back = decode_frame(frame(1, 0, *body));
  ASSERT_TRUE(back);
  EXPECT_TRUE(std::get<SubmitReq>(*back).files.empty());
}

TEST(FrameEncoder, BufferedBodyIsSizedExactlyAndRoundTrips) {
  Files f;
  f.add("/home/a/public_html/index.php", "<?php echo 1;", 0xA1);
  f.add("/home/a/public_html/ünïcode.php", std::string(5000, 'z'), 0xB2);
  f.add("/e", "", 0xC3);
  const Id16 scan_id = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const auto body = encode_scan_submit_inner_borrowed(scan_id, f.view());
  ASSERT_TRUE(body);
  // Scan id 16, count 4, then 46 fixed bytes per file: path length 2, digest 32, size 8, content
  // length 4. The paths take 29, 33 and 2 bytes, as the two accented letters are two bytes each,
  // and the contents 13, 5000 and 0. Together that is 5235.
  const uint64_t want = 16 + 4 + 3 * 46 + f.paths[0].size() + f.paths[1].size() + 2 + 13 + 5000;
  EXPECT_EQ(body->size(), want);
  // The size helper covers the count and the records but not the scan id, hence the 16 added here.
  EXPECT_EQ(submit_inner_size(f.views) + 16, want);
  // Filled without growing: one buffer of exactly the body's size.
  EXPECT_EQ(body->capacity(), body->size());
  // The first record, byte for byte: path_len, path, digest, size, content_len.
  EXPECT_EQ(body->substr(16, 4), u32(3));
  EXPECT_EQ(body->substr(20, 2), u16(static_cast<uint16_t>(f.paths[0].size())));

  // The encoder returns only the payload, so it needs a header before the decoder will take it.
  const auto back = decode_frame(frame(8, 0, *body));
  ASSERT_TRUE(back) << back.error().message();
  const auto& req = std::get<ScanSubmitReq>(*back);
  EXPECT_EQ(req.scan_id, scan_id);
  ASSERT_EQ(req.files.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(req.files[i].path, f.paths[i]);
    EXPECT_EQ(req.files[i].sha256, f.digests[i]);
    EXPECT_EQ(req.files[i].size, f.contents[i].size() + 1000);
    EXPECT_EQ(req.files[i].content, f.contents[i]);
  }
}

TEST(FrameEncoder, IncrementalWriterMatchesBufferedBytes) {
  Files f;
  f.add("/a.php", "<?php eval($_POST['x']);", 1);
  // 70,000 does not fit in 16 bits, so a content length written too narrow would show here. The
  // next file has the longest path allowed and no content at all.
  f.add("/b/c.js", std::string(70'000, 'q'), 2);
  f.add(std::string(4096, 'p'), "", 3);
  const Id16 scan_id = {0xFF, 0, 0xFE, 1};
  const auto buffered = encode_scan_submit_inner_borrowed(scan_id, f.view());
  ASSERT_TRUE(buffered);
  // One byte per call splits each field, three bytes split them unevenly, and 1 MiB takes any
  // piece whole.
  for (size_t chunk : {size_t{1}, size_t{3}, size_t{1} << 20}) {
    StringSink sink(chunk);
    // The count goes out before any record, so the caller has to know it in advance and then write
    // exactly that many records.
    ASSERT_TRUE(write_scan_submit_prologue(sink, scan_id, 3));
    for (const auto& v : f.views) ASSERT_TRUE(write_submit_file_record(sink, v));
    EXPECT_EQ(sink.out, *buffered) << "chunk " << chunk;
  }
}

TEST(FrameEncoder, SinkInterruptionIsRetriedOtherErrorsPassThrough) {
  Files f;
  f.add("/x.php", "payload-bytes", 7);
  const auto view = f.view();
  const auto buffered = encode_submit_inner_borrowed(view);
  ASSERT_TRUE(buffered);
  using utils::sys::Call;
  struct Case {
    const char* name;
    void (*arrange)(utils::sys::FaultEnv&);
    bool ok;
    uint64_t writes;  // calls the record makes
  };
  // The record is 2 + 6 + 44 + 13 bytes. At two bytes per call that makes 1, 3, 22 and 7 writes,
  // 33 in all. An error that is not an interruption ends the record after its first call.
  const Case cases[] = {
      // A record is four writes (path length, path, fixed fields,
      // content) when nothing goes wrong; four interruptions add four.
      {"interrupted", [](utils::sys::FaultEnv& e) { e.interrupt(Call::Write, 4); }, true, 8},
      {"short writes", [](utils::sys::FaultEnv& e) { e.short_transfer(Call::Write, 2); }, true,
       1 + 3 + 22 + 7},
      {"I/O error", [](utils::sys::FaultEnv& e) { e.fail(Call::Write, EIO); }, false, 1},
  };
  for (const Case& c : cases) {
    int fds[2];
    // A new pipe for each case keeps bytes of one case out of the next. The record's 65 bytes fit
    // in the pipe's buffer, so writing before anyone reads does not block.
    ASSERT_EQ(::pipe(fds), 0);
    utils::sys::FaultEnv env;
    // The fault has to be in place before the sink makes its first write. The environment is new
    // as well, so the call count below belongs to this case alone.
    c.arrange(env);
    FdSink sink(fds[1], env);
    const auto got = write_submit_file_record(sink, view[0]);
    EXPECT_EQ(got.has_value(), c.ok) << c.name;
    if (!got) {
      EXPECT_EQ(got.error().kind, EncodeError::Kind::Sink) << c.name;
      EXPECT_EQ(got.error().sink, std::error_code(EIO, std::system_category())) << c.name;
    }
    EXPECT_EQ(env.calls(Call::Write), c.writes) << c.name;
    ::close(fds[1]);
    // The write end is already closed, so when nothing was written the read reports end of file
    // instead of waiting.
    std::string read_back(256, '\0');
    const ssize_t n = ::read(fds[0], read_back.data(), read_back.size());
    ::close(fds[0]);
    read_back.resize(n < 0 ? 0 : static_cast<size_t>(n));
    // The buffered body starts with the 4-byte file count, which a single record does not have;
    // skipping it leaves just the record.
    EXPECT_EQ(read_back, c.ok ? buffered->substr(4) : std::string()) << c.name;
  }
}

TEST(FrameEncoder, PathsOutsideTheWireLimitsAreRefusedBeforeWriting) {
  struct Case {
    std::string path;
    EncodeError::Kind kind;
  };
  // 4097 is one byte over the limit, and 70,000 would not even fit the 16-bit length field. The
  // last path is short but holds bytes that cannot occur in UTF-8.
  const Case cases[] = {
      {std::string(4097, 'a'), EncodeError::Kind::PathTooLong},
      {std::string(70'000, 'b'), EncodeError::Kind::PathTooLong},
      {"/bad/\xFF\xFE.php", EncodeError::Kind::PathNotUtf8},
  };
  for (const Case& c : cases) {
    Files f;
    // The good file comes first, so the buffered encoder has to refuse the whole submission for a
    // bad path further on.
    f.add("/fine.php", "ok", 1);
    f.add(c.path, "x", 2);
    const auto buffered = encode_submit_inner_borrowed(f.view());
    ASSERT_FALSE(buffered);
    EXPECT_EQ(buffered.error().kind, c.kind);
    StringSink sink(1 << 20);
    const auto streamed = write_submit_file_record(sink, f.views[1]);
    ASSERT_FALSE(streamed);
    EXPECT_EQ(streamed.error().kind, c.kind);
    // An empty sink shows that the path is checked before its length is written; otherwise the
    // receiver would be left with half a record.
    EXPECT_TRUE(sink.out.empty());
  }
  StringSink sink(64);
  // One file over the limit of 65,536 is refused before even the scan id goes out.
  EXPECT_FALSE(write_scan_submit_prologue(sink, Id16{}, 65'537));
  EXPECT_TRUE(sink.out.empty());
}

TEST(FrameEncoder, PathsOfTheFullLimitRoundTrip) {
  Files f;
  f.add(std::string(4096, 'x'), "first", 1);
  // 4094 letters plus one two-byte character make 4096: the limit counts bytes, not characters,
  // and the last character must not be cut.
  f.add(std::string(4094, 'y') + "\xC3\xA9", "second", 2);
  // Content of zero bytes shows that lengths, not terminators, mark where a field ends.
  f.add(std::string(4096, '/'), std::string(300, '\0'), 3);
  const auto body = encode_submit_inner_borrowed(f.view());
  ASSERT_TRUE(body);
  const auto back = decode_frame(frame(1, 0, *body));
  ASSERT_TRUE(back) << back.error().message();
  const auto& files = std::get<SubmitReq>(*back).files;
  ASSERT_EQ(files.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(files[i].path, f.paths[i]);
    EXPECT_EQ(files[i].content, f.contents[i]);
    EXPECT_EQ(files[i].sha256, f.digests[i]);
  }
}

TEST(FrameEncoder, HeadersAndCancelRequest) {
  // Flags 0x0102 go out as 02 01 and the length 2 as 02 00 00 00. The explicit 14 is needed
  // because the literal contains zeros at which a plain string would stop.
  EXPECT_EQ(frame(3, 0x0102, "ab"), std::string("CVCS\x01\x03\x02\x01\x02\0\0\0ab", 14));
  // Type 11 with flag bit 0 and a length of all ones, since the size of a streamed body is not
  // known when its header is sent. There is no payload here, only the 12 header bytes.
  EXPECT_EQ(streamed_submit_header(), std::string("CVCS\x01\x0B\x01\x00\xFF\xFF\xFF\xFF", 12));
  const Id16 id = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
  const std::string req = encode_cancel_req(CancelTarget::Job, id);
  // Unlike the submission encoders, this one returns a complete frame: 12 header bytes, then 1 for
  // the target and 16 for the id. It therefore goes to the decoder without a call to frame().
  EXPECT_EQ(req.size(), 12u + 17u);
  const auto back = decode_frame(req);
  ASSERT_TRUE(back);
  EXPECT_TRUE(*back == Message(CancelReq{CancelTarget::Job, id}));
}

}  // namespace
}  // namespace tarnwick::cloudonly
