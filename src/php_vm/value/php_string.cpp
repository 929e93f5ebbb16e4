#include "php_vm/value/php_string.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::value {
namespace {

// Ids are taken from the process-wide counter in blocks, so that making a
// payload costs no shared write in the common case.
constexpr uint64_t kIdBlock = 1 << 16;
std::atomic<uint64_t> g_next_id_block{1};

struct IdRange {
  uint64_t next = 0;
  uint64_t end = 0;
};
thread_local IdRange t_ids;

// The room behind an inline header is not stored: it is always the room
// class of the string's size, the least of 8, 24, 40, ... that holds the
// bytes and a NUL. With the 16-byte header and the allocator's own 16-byte
// header, such a block fills a C heap chunk (a multiple of 16 bytes, 8 of
// them the chunk's own) exactly: a string of up to 23 bytes takes 64.
// Appending in place keeps the size within its class, so the class stays
// right; a string that outgrows it moves to a std::string.
constexpr size_t kRoomStep = 16;
size_t room_for(size_t n) { return ((n + 1 + 8 + kRoomStep - 1) & ~(kRoomStep - 1)) - 8; }
// Up to this many bytes a string lives in its own block; past it (2 GiB) it
// is kept in a std::string.
constexpr size_t kMaxInline = size_t{1} << 31;
// A std::string handed over with more bytes than this keeps its buffer
// rather than being copied into a block of its own.
constexpr size_t kCopyUpTo = 256;

// Freed short payloads kept for reuse on this thread, one list per room
// class up to kMaxCachedRoom, at most kCachedBytes of blocks in all. A
// script that splits a text into tens of thousands of pieces and drops them
// gets its next pieces from here instead of the C heap, whose slow path
// (merging every freed piece once a large block is freed) would otherwise
// cost more than the split itself. An interpreter run hands the blocks back
// when it ends, so they are held only while the run that freed them goes on.
constexpr size_t kCachedBytes = size_t{4} << 20;
constexpr size_t kMaxCachedRoom = 248;
size_t class_of(size_t room) { return (room + 8) / kRoomStep - 1; }
constexpr size_t kRoomClasses = (kMaxCachedRoom + 8) / kRoomStep;

// Set once the thread's cache is destroyed: payloads released later (by
// other per-thread objects ending) are freed directly.
thread_local bool t_cache_gone = false;

}  // namespace

struct PhpStringCache {
  // Each list is linked through the first bytes of its blocks' room.
  PhpString::Payload* heads[kRoomClasses] = {};
  size_t bytes = 0;

  static size_t block_of(size_t room) { return sizeof(PhpString::Payload) + room; }
  static PhpString::Payload* next_of(PhpString::Payload* p) {
    PhpString::Payload* next;
    std::memcpy(&next, PhpString::tail(p), sizeof next);
    return next;
  }
  PhpString::Payload* pop(size_t room) {
    PhpString::Payload*& head = heads[class_of(room)];
    PhpString::Payload* p = head;
    if (p != nullptr) {
      head = next_of(p);
      bytes -= block_of(room);
    }
    return p;
  }
  // False when the block is not kept.
  bool push(PhpString::Payload* p) {
    const size_t room = room_for(p->size);
    if (room > kMaxCachedRoom || bytes + block_of(room) > kCachedBytes) return false;
    PhpString::Payload*& head = heads[class_of(room)];
    std::memcpy(PhpString::tail(p), &head, sizeof head);
    head = p;
    bytes += block_of(room);
    return true;
  }
  void release_all() noexcept {
    for (PhpString::Payload*& head : heads) {
      while (head != nullptr) {
        PhpString::Payload* next = next_of(head);
        ::operator delete(head);
        head = next;
      }
    }
    bytes = 0;
  }
  ~PhpStringCache() {
    t_cache_gone = true;
    release_all();
  }
};

namespace {

thread_local PhpStringCache t_cache;

// The shared strings of this thread, made on first use.
struct SharedStrings {
  PhpString empty{std::string()};
  PhpString one{std::string("1")};
  PhpString array{std::string("Array")};
  PhpString closure{std::string("Closure")};
  PhpString digits[10] = {
      PhpString(std::string("0")), PhpString(std::string("1")), PhpString(std::string("2")),
      PhpString(std::string("3")), PhpString(std::string("4")), PhpString(std::string("5")),
      PhpString(std::string("6")), PhpString(std::string("7")), PhpString(std::string("8")),
      PhpString(std::string("9"))};
};

SharedStrings& shared() {
  thread_local SharedStrings strings;
  return strings;
}

}  // namespace

uint64_t next_storage_id() {
  IdRange& r = t_ids;
  if (r.next == r.end) {
    r.next = g_next_id_block.fetch_add(kIdBlock, std::memory_order_relaxed);
    r.end = r.next + kIdBlock;
  }
  return r.next++;
}

PhpString::Payload* PhpString::make_inline(size_t n) {
  const size_t room = room_for(n);
  Payload* p = nullptr;
  if (room <= kMaxCachedRoom && !t_cache_gone) p = t_cache.pop(room);
  if (p == nullptr) p = static_cast<Payload*>(::operator new(sizeof(Payload) + room));
  p->refs = 1;
  p->id = next_storage_id();
  p->size = static_cast<uint32_t>(n);
  tail(p)[n] = '\0';
  return p;
}

PhpString::Payload* PhpString::make_held(std::string bytes, uint64_t id) {
  Payload* p = static_cast<Payload*>(::operator new(sizeof(Payload) + sizeof(std::string)));
  p->refs = 1;
  p->size = kHeld;
  p->id = id;
  new (tail(p)) std::string(std::move(bytes));
  return p;
}

PhpString::Payload* PhpString::copy_of(std::string_view bytes) {
  if (bytes.size() > kMaxInline) return make_held(std::string(bytes), next_storage_id());
  Payload* p = make_inline(bytes.size());
  if (!bytes.empty()) std::memcpy(tail(p), bytes.data(), bytes.size());
  return p;
}

void PhpString::release(Payload* p) noexcept {
  if (p->size == kHeld) {
    held(p)->~basic_string();
  } else if (!t_cache_gone && t_cache.push(p)) {
    return;
  }
  ::operator delete(p);
}

PhpString::PhpString(std::string bytes)
    : p_(bytes.size() <= kCopyUpTo ? copy_of(bytes) : make_held(std::move(bytes), next_storage_id())) {}

PhpString PhpString::from_latin1(std::string_view bytes) { return PhpString(copy_of(bytes)); }

void PhpString::release_cached_blocks() noexcept {
  if (!t_cache_gone) t_cache.release_all();
}

const PhpString& PhpString::empty() { return shared().empty; }
const PhpString& PhpString::one() { return shared().one; }
const PhpString& PhpString::array_text() { return shared().array; }
const PhpString& PhpString::closure_text() { return shared().closure; }
const PhpString& PhpString::digit(int d) { return shared().digits[d]; }

void PhpString::unshare() {
  if (p_->refs == 1) return;
  Payload* own = copy_of(view());
  --p_->refs;  // others still hold it
  p_ = own;
}

std::string& PhpString::as_mut_vec() {
  if (p_->refs != 1) {
    Payload* own = make_held(std::string(view()), next_storage_id());
    --p_->refs;
    p_ = own;
  } else if (p_->size != kHeld) {
    Payload* own = make_held(std::string(view()), p_->id);
    release(p_);
    p_ = own;
  }
  return *held(p_);
}

char* PhpString::as_mut_bytes() {
  unshare();
  return p_->size != kHeld ? tail(p_) : held(p_)->data();
}

void PhpString::append(std::string_view more) {
  if (p_->refs == 1 && p_->size == kHeld) {
    held(p_)->append(more);
    return;
  }
  const size_t size = this->size();
  const size_t want = size + more.size();
  if (p_->refs == 1 && want < room_for(size)) {
    // Room left in the block; `more` may be these bytes, but never the
    // room past them.
    if (!more.empty()) std::memcpy(tail(p_) + size, more.data(), more.size());
    p_->size = static_cast<uint32_t>(want);
    tail(p_)[want] = '\0';
    return;
  }
  // A new payload; the old bytes stay alive until both parts are copied. A
  // shared string gets a copy of its own (new id), in a block when it fits
  // one. This handle's own string has outgrown its block: it moves to a
  // std::string (same id), which grows by doubling from here on.
  const bool own = p_->refs == 1;
  Payload* next;
  if (!own && want <= kMaxInline) {
    next = make_inline(want);
    if (size != 0) std::memcpy(tail(next), view().data(), size);
    if (!more.empty()) std::memcpy(tail(next) + size, more.data(), more.size());
  } else {
    std::string bytes;
    bytes.reserve(own ? std::max(want, 2 * size) : want);
    bytes.append(view()).append(more);
    next = make_held(std::move(bytes), own ? p_->id : next_storage_id());
  }
  if (own) {
    release(p_);
  } else {
    --p_->refs;
  }
  p_ = next;
}

std::string PhpString::into_bytes() && {
  std::string out = p_->refs == 1 && p_->size == kHeld ? std::move(*held(p_)) : std::string(view());
  *this = empty();
  return out;
}

std::string PhpString::to_string_lossy() const { return utils::utf8_lossy(view()); }

PhpString PhpString::to_ascii_lowercase() const {
  PhpString out(copy_of(view()));
  char* bytes = out.as_mut_bytes();
  for (size_t i = 0, n = out.size(); i < n; ++i) {
    if (bytes[i] >= 'A' && bytes[i] <= 'Z') bytes[i] = static_cast<char>(bytes[i] + ('a' - 'A'));
  }
  return out;
}

PhpString PhpString::concat(const PhpString& a, const PhpString& b) {
  const size_t n = a.size() + b.size();
  if (n > kMaxInline) {
    std::string out;
    out.reserve(n);
    out.append(a.view());
    out.append(b.view());
    return PhpString(make_held(std::move(out), next_storage_id()));
  }
  Payload* p = make_inline(n);
  if (a.size() != 0) std::memcpy(tail(p), a.view().data(), a.size());
  if (b.size() != 0) std::memcpy(tail(p) + a.size(), b.view().data(), b.size());
  return PhpString(p);
}

}  // namespace tarnwick::php_vm::value
