#include "php_vm/value/php_string.hpp"

#include <atomic>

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

// Freed payloads kept for reuse on this thread, with their byte buffers.
// Bounded in count and in the buffer size kept, so the cache holds at most
// a few KiB per thread.
constexpr size_t kCachedPayloads = 64;
constexpr size_t kMaxCachedCapacity = 256;

// Set once the thread's cache is destroyed: payloads released later (by
// other per-thread objects ending) are freed directly.
thread_local bool t_cache_gone = false;

}  // namespace

struct PhpStringCache {
  PhpString::Payload* items[kCachedPayloads];
  size_t count = 0;
  ~PhpStringCache() {
    t_cache_gone = true;
    for (size_t i = 0; i < count; ++i) delete items[i];
    count = 0;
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

PhpString::Payload* PhpString::acquire() {
  Payload* p;
  if (!t_cache_gone && t_cache.count > 0) {
    p = t_cache.items[--t_cache.count];
    p->refs = 1;
  } else {
    p = new Payload;
  }
  p->id = next_storage_id();
  return p;
}

void PhpString::recycle(Payload* p) noexcept {
  if (t_cache_gone || t_cache.count == kCachedPayloads || p->bytes.capacity() > kMaxCachedCapacity) {
    delete p;
    return;
  }
  p->bytes.clear();
  t_cache.items[t_cache.count++] = p;
}

PhpString::PhpString(std::string bytes) : p_(acquire()) {
  if (bytes.size() <= p_->bytes.capacity()) {
    p_->bytes.assign(bytes);  // keeps the cached buffer
  } else {
    p_->bytes = std::move(bytes);
  }
}

PhpString PhpString::from_latin1(std::string_view bytes) {
  PhpString s(acquire());
  s.p_->bytes.assign(bytes);
  return s;
}

const PhpString& PhpString::empty() { return shared().empty; }
const PhpString& PhpString::one() { return shared().one; }
const PhpString& PhpString::array_text() { return shared().array; }
const PhpString& PhpString::closure_text() { return shared().closure; }
const PhpString& PhpString::digit(int d) { return shared().digits[d]; }

std::string& PhpString::as_mut_vec() {
  if (p_->refs != 1) {
    Payload* own = acquire();
    own->bytes.assign(p_->bytes);
    --p_->refs;
    p_ = own;
  }
  return p_->bytes;
}

std::string PhpString::into_bytes() && {
  std::string out = p_->refs == 1 ? std::move(p_->bytes) : p_->bytes;
  *this = empty();
  return out;
}

std::string PhpString::to_string_lossy() const { return utils::utf8_lossy(p_->bytes); }

PhpString PhpString::to_ascii_lowercase() const {
  std::string out = p_->bytes;
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  return PhpString(std::move(out));
}

PhpString PhpString::concat(const PhpString& a, const PhpString& b) {
  std::string out;
  out.reserve(a.size() + b.size());
  out.append(a.view());
  out.append(b.view());
  return PhpString(std::move(out));
}

}  // namespace tarnwick::php_vm::value
