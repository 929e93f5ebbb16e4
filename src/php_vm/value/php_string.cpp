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

const PhpString& PhpString::empty() { return shared().empty; }
const PhpString& PhpString::one() { return shared().one; }
const PhpString& PhpString::array_text() { return shared().array; }
const PhpString& PhpString::closure_text() { return shared().closure; }
const PhpString& PhpString::digit(int d) { return shared().digits[d]; }

std::string& PhpString::as_mut_vec() {
  if (p_->refs != 1) {
    Payload* own = new Payload(p_->bytes);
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
