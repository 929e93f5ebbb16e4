#pragma once
// PhpString: the interpreter's shared byte string (private to the value
// module; include "php_vm/value/value.hpp").
//
// A handle to one heap payload: a non-atomic intrusive reference count, a
// storage id and the bytes. Copying a handle is one increment; a change
// through `as_mut_vec`, `as_mut_bytes` or `append` first gives this handle
// bytes of its own when the payload is shared. Bytes are never assumed to
// be in any encoding (a NUL always follows them, for C calls). A handle
// moved from may only be assigned to or destroyed.
//
// Layout: a string made from bytes is one block, a 16-byte header with the
// bytes right behind it, so making one costs a single allocation (or none,
// from the per-thread cache). A long string handed over as a std::string
// keeps that string behind the header instead of copying it, and so does a
// string that `as_mut_vec` asked to change or that `append` grew past its
// block.
#include <cstdint>
#include <new>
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
    if (p_ != nullptr && --p_->refs == 0) release(p_);
  }
  void swap(PhpString& other) noexcept { std::swap(p_, other.p_); }

  // Takes the bytes over (reference count 1). Short texts are copied into
  // the string's own block; long ones keep their buffer.
  explicit PhpString(std::string bytes);
  // A new string holding a copy of the bytes, unchanged.
  static PhpString from_latin1(std::string_view bytes);
  // The per-thread shared instances (created on first use in a thread).
  static const PhpString& empty();
  static const PhpString& one();          // "1"
  static const PhpString& array_text();   // "Array"
  static const PhpString& closure_text(); // "Closure"
  static const PhpString& digit(int d);   // "0" .. "9"

  [[nodiscard]] std::string_view view() const {
    if (p_->size != kHeld) [[likely]] return {tail(p_), p_->size};
    return *held(p_);
  }
  [[nodiscard]] size_t size() const { return p_->size != kHeld ? p_->size : held(p_)->size(); }
  [[nodiscard]] bool is_empty() const { return size() == 0; }
  [[nodiscard]] uint64_t storage_id() const { return p_->id; }
  // True when both handles share one payload.
  [[nodiscard]] bool same_storage(const PhpString& other) const { return p_ == other.p_; }
  [[nodiscard]] uint32_t ref_count() const { return p_->refs; }

  // Mutable bytes as a std::string: in place when this handle is the only
  // one, else on a private copy (with a new storage id) that this handle
  // then holds. A string kept in its own block moves its bytes into a
  // std::string first (the storage id stays).
  std::string& as_mut_vec();
  // The bytes, writable in place but not resizable; unshared first as
  // `as_mut_vec` does. Cheaper than `as_mut_vec` for a short string.
  char* as_mut_bytes();
  // Appends in place (unsharing first); the same as
  // `as_mut_vec().append(more)`, but a string kept in its own block stays
  // there while its block has room. `more` may be a view of this string's
  // own bytes.
  void append(std::string_view more);
  // The bytes, moved out when this handle held a std::string alone, copied
  // otherwise. The handle is left holding the empty string.
  std::string into_bytes() &&;
  // The bytes as UTF-8 text, each invalid sequence replaced by U+FFFD.
  [[nodiscard]] std::string to_string_lossy() const;
  // A new string with 'A'..'Z' lowered; other bytes unchanged.
  [[nodiscard]] PhpString to_ascii_lowercase() const;
  // Always a new string: a's bytes followed by b's.
  static PhpString concat(const PhpString& a, const PhpString& b);
  // Returns the blocks this thread keeps for reuse to the heap (an
  // interpreter run does so when it ends).
  static void release_cached_blocks() noexcept;

  friend bool operator==(const PhpString& a, const PhpString& b) {
    return a.p_ == b.p_ || a.view() == b.view();
  }
  friend bool operator==(const PhpString& a, std::string_view b) { return a.view() == b; }

 private:
  friend struct PhpStringCache;
  // The header of every payload. Behind it come either the text, a NUL and
  // spare room up to the room class of its size (see php_string.cpp), or,
  // when `size` is kHeld, a std::string holding the text.
  struct Payload {
    uint32_t refs;
    uint32_t size;
    uint64_t id;
  };
  static_assert(sizeof(Payload) == 16);
  static constexpr uint32_t kHeld = ~uint32_t{0};

  static char* tail(Payload* p) { return reinterpret_cast<char*>(p + 1); }
  static std::string* held(Payload* p) { return std::launder(reinterpret_cast<std::string*>(p + 1)); }

  explicit PhpString(Payload* p) : p_(p) {}
  // A new payload (reference count 1, a fresh id) with room for `n` bytes
  // and the NUL behind them, its size set to `n`; from the per-thread cache
  // when it has a block of that room. `n` must be at most kMaxInline.
  static Payload* make_inline(size_t n);
  // A new payload holding `bytes` in a std::string, with the given id.
  static Payload* make_held(std::string bytes, uint64_t id);
  static Payload* copy_of(std::string_view bytes);
  // Frees the payload, or keeps a short one in the per-thread cache.
  static void release(Payload* p) noexcept;
  // Gives this handle a payload of its own (a copy, with a new id, when it
  // is shared).
  void unshare();

  Payload* p_;
};

}  // namespace tarnwick::php_vm::value
