#pragma once
// PhpString: the interpreter's shared byte string (private to the value
// module; include "php_vm/value/value.hpp").
//
// A handle to one heap payload holding a non-atomic intrusive reference
// count, a storage id and the bytes. Copying a handle is one increment; a
// change through `as_mut_vec` first gives this handle bytes of its own when
// the payload is shared. Bytes are never assumed to be in any encoding. A
// handle moved from may only be assigned to or destroyed.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tarnwick::php_vm::value {

// A 64-bit id for a new payload, never handed out twice in the process:
// tables keyed by a payload's identity never meet a recycled address.
uint64_t next_storage_id();

class PhpString {
 public:
  // The per-thread shared empty string.
  PhpString() : PhpString(empty()) {}
  PhpString(const PhpString& other) noexcept : p_(other.p_) { ++p_->refs; }
  PhpString(PhpString&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  PhpString& operator=(const PhpString& other) noexcept {
    PhpString copy(other);
    swap(copy);
    return *this;
  }
  PhpString& operator=(PhpString&& other) noexcept {
    PhpString moved(std::move(other));
    swap(moved);
    return *this;
  }
  ~PhpString() {
    if (p_ != nullptr && --p_->refs == 0) recycle(p_);
  }
  void swap(PhpString& other) noexcept { std::swap(p_, other.p_); }

  // Takes the bytes over (reference count 1).
  explicit PhpString(std::string bytes);
  // A new string holding a copy of the bytes, unchanged.
  static PhpString from_latin1(std::string_view bytes);
  // The per-thread shared instances (created on first use in a thread).
  static const PhpString& empty();
  static const PhpString& one();          // "1"
  static const PhpString& array_text();   // "Array"
  static const PhpString& closure_text(); // "Closure"
  static const PhpString& digit(int d);   // "0" .. "9"

  [[nodiscard]] std::string_view view() const { return p_->bytes; }
  [[nodiscard]] const std::string& bytes() const { return p_->bytes; }
  [[nodiscard]] size_t size() const { return p_->bytes.size(); }
  [[nodiscard]] bool is_empty() const { return p_->bytes.empty(); }
  [[nodiscard]] uint64_t storage_id() const { return p_->id; }
  // True when both handles share one payload.
  [[nodiscard]] bool same_storage(const PhpString& other) const { return p_ == other.p_; }
  [[nodiscard]] uint32_t ref_count() const { return p_->refs; }

  // Mutable bytes: in place when this handle is the only one, else on a
  // private copy (with a new storage id) that this handle then holds.
  std::string& as_mut_vec();
  // The bytes, moved out when this was the only handle, copied otherwise.
  // The handle is left holding the empty string.
  std::string into_bytes() &&;
  // The bytes as UTF-8 text, each invalid sequence replaced by U+FFFD.
  [[nodiscard]] std::string to_string_lossy() const;
  // A new string with 'A'..'Z' lowered; other bytes unchanged.
  [[nodiscard]] PhpString to_ascii_lowercase() const;
  // Always a new string: a's bytes followed by b's.
  static PhpString concat(const PhpString& a, const PhpString& b);

  friend bool operator==(const PhpString& a, const PhpString& b) {
    return a.p_ == b.p_ || a.view() == b.view();
  }
  friend bool operator==(const PhpString& a, std::string_view b) { return a.view() == b; }

 private:
  friend struct PhpStringCache;
  struct Payload {
    uint32_t refs = 1;
    uint64_t id = 0;
    std::string bytes;
  };
  explicit PhpString(Payload* p) : p_(p) {}
  // Payloads come from, and go back to, a small per-thread cache that keeps
  // their byte buffers: making a short string then needs no allocation.
  static Payload* acquire();
  static void recycle(Payload* p) noexcept;

  Payload* p_;
};

}  // namespace tarnwick::php_vm::value
