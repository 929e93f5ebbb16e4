#pragma once
// The interpreter's runtime values and PHP's rules for converting, combining
// and comparing them.
//
// What it is for
//   The evaluator and the builtins hold all data as `PhpValue`s: null,
//   booleans, 64-bit integers, doubles, shared byte strings (`PhpString`),
//   shared insertion-ordered arrays (`PhpArray`), objects and closures. The
//   operations here are PHP 7's conversions and operators with this
//   system's fixed simplifications: integer + - * wrap, two arrays are equal
//   only when both are empty, floats print positionally (never with an
//   exponent), and float-to-integer conversion saturates.
//
// Ownership
//   Strings and arrays are handles to a payload with a non-atomic intrusive
//   reference count: copying a handle is one increment, and a change through
//   `as_mut_vec` (or a string's `append` / `as_mut_bytes`) / `as_mut_map`
//   first unshares a shared payload (the copy gets a new storage id). Every payload has a 64-bit storage id that the
//   process never hands out twice. Objects and closures are owned boxes
//   copied whole (closure code is shared), so a change through a copy never
//   reaches its source.
//
// Thread-safety
//   None. Values belong to the thread that made them; reference counts are
//   not atomic. The shared strings "", "1", "Array", "Closure" and "0".."9"
//   are per thread, created on first use and released when the thread ends.
//
// Bounds
//   Nothing here recurses on value depth: releasing a value and copying an
//   object or closure walk explicit work lists, so a value nested a million
//   levels deep is copied and freed on a small stack. Size limits on strings
//   and arrays are the evaluator's and the builtins' business, not this
//   module's; none of the operations here fails.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <tsl/ordered_map.h>

#include "php_vm/value/php_string.hpp"

namespace tarnwick::php_vm {
class DebugWriter;
}  // namespace tarnwick::php_vm

namespace tarnwick::php_vm::ast {
struct FuncParam;
struct Stmt;
}  // namespace tarnwick::php_vm::ast

namespace tarnwick::php_vm::value {

// ---------------------------------------------------------------------------
// Array keys

class PhpArrayKey {
 public:
  enum class Kind : uint8_t { Int, String };

  PhpArrayKey() : PhpArrayKey(int64_t{0}) {}
  explicit PhpArrayKey(int64_t i) : v_(i), hash_(hash_int(i)) {}
  explicit PhpArrayKey(PhpString s) : v_(std::move(s)), hash_(hash_bytes(std::get<1>(v_).view())) {}
  static PhpArrayKey from_bytes(std::string_view bytes) {
    return PhpArrayKey(PhpString::from_latin1(bytes));
  }

  [[nodiscard]] Kind kind() const { return static_cast<Kind>(v_.index()); }
  [[nodiscard]] bool is_int() const { return v_.index() == 0; }
  [[nodiscard]] int64_t int_value() const { return std::get<0>(v_); }
  [[nodiscard]] const PhpString& string_value() const { return std::get<1>(v_); }
  // Computed once when the key is made (keys never change); the top bit is
  // always clear.
  [[nodiscard]] uint64_t hash() const { return hash_; }

  // Equal only when of the same kind and equal in value: Int 5 and the
  // String "5" are different keys.
  friend bool operator==(const PhpArrayKey& a, const PhpArrayKey& b) {
    return a.hash_ == b.hash_ && a.v_ == b.v_;
  }

 private:
  friend class ArrayMap;
  static constexpr uint64_t kHashBits = ~uint64_t{0} >> 1;
  static uint64_t mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
  }
  static uint64_t hash_int(int64_t i) { return mix(static_cast<uint64_t>(i)) & kHashBits; }
  static uint64_t hash_bytes(std::string_view bytes);

  std::variant<int64_t, PhpString> v_;
  uint64_t hash_;
};

// ---------------------------------------------------------------------------
// Values

class ArrayMap;
class PhpValue;
struct PhpObject;
struct PhpClosure;
struct ArrayPayload;

// A shared, copy-on-write, insertion-ordered map from keys to values. It
// stores no next free index: appending code computes the key itself. A
// handle moved from may only be assigned to or destroyed.
class PhpArray {
 public:
  // A new empty array.
  PhpArray();
  // Wraps an existing map.
  static PhpArray from(ArrayMap map);
  static PhpArray from_pairs(std::vector<std::pair<PhpArrayKey, PhpValue>> pairs);

  PhpArray(const PhpArray& other) noexcept;
  PhpArray(PhpArray&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  PhpArray& operator=(const PhpArray& other) noexcept {
    PhpArray copy(other);
    std::swap(p_, copy.p_);
    return *this;
  }
  PhpArray& operator=(PhpArray&& other) noexcept {
    PhpArray moved(std::move(other));
    std::swap(p_, moved.p_);
    return *this;
  }
  ~PhpArray();

  [[nodiscard]] const ArrayMap& map() const;
  // The mutable map; a shared payload is copied first (each value by the
  // value copy rule), so other holders keep what they had.
  ArrayMap& as_mut_map();
  [[nodiscard]] size_t size() const;
  [[nodiscard]] bool empty() const { return size() == 0; }
  [[nodiscard]] uint64_t storage_id() const;
  [[nodiscard]] bool same_storage(const PhpArray& other) const { return p_ == other.p_; }
  [[nodiscard]] uint32_t ref_count() const;

 private:
  explicit PhpArray(ArrayPayload* p) : p_(p) {}
  ArrayPayload* p_;
};

// The strict numeric view (an integer or a float).
using Numeric = std::variant<int64_t, double>;

class PhpValue {
 public:
  enum class Kind : uint8_t { Null, Bool, Int, Float, String, Array, Object, Closure };

  PhpValue() noexcept : kind_(Kind::Null) { u_.i = 0; }
  static PhpValue from_bool(bool b) { return PhpValue(Kind::Bool, b); }
  static PhpValue from_int(int64_t i) { return PhpValue(Kind::Int, i); }
  static PhpValue from_float(double f) { return PhpValue(Kind::Float, f); }
  static PhpValue from_numeric(const Numeric& n);
  static PhpValue from_string(PhpString s);
  static PhpValue from_bytes(std::string_view bytes) {
    return from_string(PhpString::from_latin1(bytes));
  }
  static PhpValue from_array(PhpArray a);
  static PhpValue from_object(PhpObject o);
  static PhpValue from_closure(PhpClosure c);

  // The copy rule: scalars copied, strings and arrays shared, objects and
  // closures' captured variables copied whole (closure code shared).
  PhpValue(const PhpValue& other);
  // The same copy, spelled out where a copy is the point.
  [[nodiscard]] PhpValue clone() const { return *this; }
  PhpValue(PhpValue&& other) noexcept : kind_(other.kind_) { take(other); }
  PhpValue& operator=(const PhpValue& other) {
    PhpValue copy(other);
    swap(copy);
    return *this;
  }
  PhpValue& operator=(PhpValue&& other) noexcept {
    if (this != &other) {
      PhpValue old(std::move(*this));
      kind_ = other.kind_;
      take(other);
    }
    return *this;
  }
  ~PhpValue() {
    if (kind_ >= Kind::String) release();
  }
  void swap(PhpValue& other) noexcept {
    PhpValue tmp(std::move(other));
    other = std::move(*this);
    *this = std::move(tmp);
  }

  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] bool is_null() const { return kind_ == Kind::Null; }
  [[nodiscard]] bool is_bool() const { return kind_ == Kind::Bool; }
  [[nodiscard]] bool is_int() const { return kind_ == Kind::Int; }
  [[nodiscard]] bool is_float() const { return kind_ == Kind::Float; }
  [[nodiscard]] bool is_string() const { return kind_ == Kind::String; }
  [[nodiscard]] bool is_array() const { return kind_ == Kind::Array; }
  [[nodiscard]] bool is_object() const { return kind_ == Kind::Object; }
  [[nodiscard]] bool is_closure() const { return kind_ == Kind::Closure; }

  // Payload access; the kind must match.
  [[nodiscard]] bool bool_value() const { return u_.b; }
  [[nodiscard]] int64_t int_value() const { return u_.i; }
  [[nodiscard]] double float_value() const { return u_.f; }
  [[nodiscard]] const PhpString& string_value() const { return u_.s; }
  [[nodiscard]] PhpString& string_mut() { return u_.s; }
  [[nodiscard]] const PhpArray& array_value() const { return u_.a; }
  [[nodiscard]] PhpArray& array_mut() { return u_.a; }
  [[nodiscard]] const PhpObject& object_value() const { return *u_.o; }
  [[nodiscard]] PhpObject& object_mut() { return *u_.o; }
  [[nodiscard]] const PhpClosure& closure_value() const { return *u_.c; }
  [[nodiscard]] PhpClosure& closure_mut() { return *u_.c; }

  // Conversions.
  [[nodiscard]] bool to_bool() const;
  [[nodiscard]] int64_t to_int() const;
  [[nodiscard]] double to_float() const;
  [[nodiscard]] PhpString to_php_string() const;
  // Strict numeric view: booleans, numbers and wholly numeric strings.
  [[nodiscard]] std::optional<Numeric> as_numeric() const;
  // Lenient numeric view used by arithmetic: always a number.
  [[nodiscard]] Numeric arithmetic_numeric() const;

  // Operators + - * / % . ^
  static PhpValue add(const PhpValue& a, const PhpValue& b);
  static PhpValue sub(const PhpValue& a, const PhpValue& b);
  static PhpValue mul(const PhpValue& a, const PhpValue& b);
  static PhpValue div(const PhpValue& a, const PhpValue& b);
  static PhpValue modulo(const PhpValue& a, const PhpValue& b);
  static PhpValue concat(const PhpValue& a, const PhpValue& b);
  static PhpValue bitwise_xor(const PhpValue& a, const PhpValue& b);
  // PHP's == and <.
  static bool eq_loose(const PhpValue& a, const PhpValue& b);
  static bool less_than(const PhpValue& a, const PhpValue& b);

 private:
  union Payload {
    Payload() : i(0) {}
    ~Payload() {}
    bool b;
    int64_t i;
    double f;
    PhpString s;
    PhpArray a;
    PhpObject* o;   // owned
    PhpClosure* c;  // owned
  };
  PhpValue(Kind k, bool b) : kind_(k) { u_.b = b; }
  PhpValue(Kind k, int64_t i) : kind_(k) { u_.i = i; }
  PhpValue(Kind k, double f) : kind_(k) { u_.f = f; }
  // Moves the payload of `other` (whose kind this value already has) here
  // and leaves `other` null.
  void take(PhpValue& other) noexcept {
    switch (kind_) {
      case Kind::String:
        new (&u_.s) PhpString(std::move(other.u_.s));
        other.u_.s.~PhpString();
        break;
      case Kind::Array:
        new (&u_.a) PhpArray(std::move(other.u_.a));
        other.u_.a.~PhpArray();
        break;
      case Kind::Bool: u_.b = other.u_.b; break;
      case Kind::Float: u_.f = other.u_.f; break;
      case Kind::Object: u_.o = other.u_.o; break;
      case Kind::Closure: u_.c = other.u_.c; break;
      default: u_.i = other.u_.i; break;
    }
    other.kind_ = Kind::Null;
    other.u_.i = 0;
  }
  void release() noexcept;

  Kind kind_;
  Payload u_;
};

// The ordered map behind a `PhpArray`: entries in insertion order with a
// hash index beside them. Removing an entry leaves a hole that iteration
// skips; holes at the front cost nothing to skip, and the entries are
// compacted once holes outnumber live entries, so removing the first entry
// in a loop stays linear. Positions count live entries in insertion order.
// References and iterators into the map stay valid until it next changes.
class ArrayMap {
 public:
  struct Item {
    const PhpArrayKey& key;
    PhpValue& value;
  };
  struct ConstItem {
    const PhpArrayKey& key;
    const PhpValue& value;
  };

  ArrayMap() = default;
  ArrayMap(const ArrayMap& other);
  ArrayMap(ArrayMap&&) noexcept = default;
  ArrayMap& operator=(const ArrayMap& other);
  ArrayMap& operator=(ArrayMap&&) noexcept = default;
  ~ArrayMap() = default;

  [[nodiscard]] size_t size() const { return slots_.size() - front_holes_ - inner_holes_; }
  [[nodiscard]] bool empty() const { return size() == 0; }

  // Look-up by key: the value, or its position.
  [[nodiscard]] const PhpValue* get(const PhpArrayKey& key) const;
  [[nodiscard]] PhpValue* get_mut(const PhpArrayKey& key);
  [[nodiscard]] std::optional<size_t> find(const PhpArrayKey& key) const;
  [[nodiscard]] bool contains(const PhpArrayKey& key) const { return get(key) != nullptr; }

  // A new key goes last; an existing key keeps its place and takes the value.
  void insert(PhpArrayKey key, PhpValue value);
  // Inserts under the integer key `size()`: the next element of a list
  // being built. A packed map without holes takes it with no look-up.
  void push_next(PhpValue value);
  // The element under `key`, inserting `value` last when the key is absent;
  // the flag tells whether it was inserted.
  std::pair<PhpValue&, bool> insert_if_absent(PhpArrayKey key, PhpValue value);
  // Removes the entry, keeping the order of the rest; its value, or none.
  std::optional<PhpValue> remove(const PhpArrayKey& key);
  void clear();
  void reserve(size_t n);

  // The entry at a position (0 is the first in insertion order); none past
  // the end.
  [[nodiscard]] std::optional<ConstItem> at(size_t position) const;
  [[nodiscard]] std::optional<Item> at_mut(size_t position);

  template <bool Const>
  class Iter {
   public:
    using Map = std::conditional_t<Const, const ArrayMap, ArrayMap>;
    using value_type = std::conditional_t<Const, ConstItem, Item>;
    using difference_type = std::ptrdiff_t;
    Iter() = default;
    Iter(Map* m, size_t slot) : m_(m), slot_(slot) { skip(); }
    value_type operator*() const { return {m_->slots_[slot_].key, m_->slots_[slot_].value}; }
    Iter& operator++() {
      ++slot_;
      skip();
      return *this;
    }
    Iter operator++(int) {
      Iter old = *this;
      ++*this;
      return old;
    }
    friend bool operator==(const Iter& a, const Iter& b) { return a.slot_ == b.slot_; }

   private:
    void skip() {
      while (slot_ < m_->slots_.size() && m_->slots_[slot_].hash() == kHole) ++slot_;
    }
    Map* m_ = nullptr;
    size_t slot_ = 0;
  };
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;
  iterator begin() { return {this, front_holes_}; }
  iterator end() { return {this, slots_.size()}; }
  const_iterator begin() const { return {this, front_holes_}; }
  const_iterator end() const { return {this, slots_.size()}; }

 private:
  struct Slot {
    PhpArrayKey key;  // a hash of kHole marks a removed entry
    PhpValue value;
    [[nodiscard]] uint64_t hash() const { return key.hash_; }
  };
  // Real hashes have the top bit clear.
  static constexpr uint64_t kHole = ~uint64_t{0};
  // Up to this many slots, look-ups scan the slots and keep no index.
  static constexpr size_t kLinearSlots = 8;
  // Holes are compacted only past this many, so small arrays never churn.
  static constexpr size_t kMinHolesToCompact = 16;

  // Slot of the key, or npos.
  [[nodiscard]] size_t find_slot(const PhpArrayKey& key, uint64_t hash) const;
  [[nodiscard]] size_t slot_of_position(size_t position) const;
  [[nodiscard]] size_t position_of_slot(size_t slot) const;
  void append(PhpArrayKey key, PhpValue value, uint64_t hash);
  void index_add(size_t slot, uint64_t hash);
  void index_erase(size_t slot, uint64_t hash);
  void rebuild_index(size_t live);
  void erase_slot(size_t slot);
  void compact();

  std::vector<Slot> slots_;
  // Open-addressing table of slot numbers with hash tags (array_map.cpp).
  std::vector<uint64_t> index_;
  size_t index_used_ = 0;  // filled and removed cells
  size_t front_holes_ = 0;
  size_t inner_holes_ = 0;
  // Every live entry's key is the integer numbering its slot; no index.
  bool packed_ = true;
};

struct ArrayPayload {
  explicit ArrayPayload(ArrayMap m) : id(next_storage_id()), map(std::move(m)) {}
  uint32_t refs = 1;
  uint64_t id;
  ArrayMap map;
};

// Object properties and closure captures keep insertion order, so runs
// reproduce.
using PropertyMap = tsl::ordered_map<std::string, PhpValue>;

struct PhpObject {
  std::string class_name;
  PropertyMap properties;
};

// An immutable list shared by reference count (non-atomic, intrusive):
// closure code is shared by every copy of a closure value. The box carries
// its own release function, made where `T` is complete, so holders need only
// a declaration of `T`.
template <typename T>
class SharedList {
 public:
  SharedList() = default;  // the empty list
  explicit SharedList(std::vector<T> items) : p_(new Box{1, &Box::drop, std::move(items)}) {}
  SharedList(const SharedList& other) noexcept : p_(other.p_) {
    if (p_ != nullptr) ++p_->refs;
  }
  SharedList(SharedList&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  SharedList& operator=(SharedList other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  ~SharedList() {
    if (p_ != nullptr && --p_->refs == 0) p_->release(p_);
  }

  [[nodiscard]] const std::vector<T>& items() const {
    static const std::vector<T> kEmpty;
    return p_ != nullptr ? p_->items : kEmpty;
  }
  [[nodiscard]] bool same_storage(const SharedList& other) const { return p_ == other.p_; }
  [[nodiscard]] uint32_t ref_count() const { return p_ != nullptr ? p_->refs : 0; }

 private:
  struct Box {
    uint32_t refs;
    void (*release)(Box*);
    std::vector<T> items;
    static void drop(Box* b) { delete b; }
  };
  Box* p_ = nullptr;
};

// A closure value: its code shared, its captured variables its own.
struct PhpClosure {
  SharedList<ast::FuncParam> params;
  SharedList<ast::Stmt> body;
  PropertyMap captured;
};

// ---------------------------------------------------------------------------
// Number texts

// The integer a text starts with (whitespace skipped; hexadecimal wraps,
// decimal overflow gives 0 except for the smallest integer).
int64_t parse_leading_int(std::string_view bytes);
// The float a text starts with; 0.0 when the scanned prefix is no valid float.
double parse_leading_float(std::string_view bytes);
// The value of a wholly numeric text (surrounding whitespace allowed).
std::optional<Numeric> parse_numeric_string(std::string_view bytes);
// Double to integer: truncation toward zero, NaN 0, saturated at the range.
int64_t float_to_int(double f);
// A double in PHP's string form (no exponent, ever): "INF", "-INF", "NAN";
// integral values below 1e15 as integers; others as their shortest
// round-trip digits laid out positionally.
std::string float_to_text(double f);
// The longest such text (the smallest subnormal) is 327 bytes.
inline constexpr size_t kMaxFloatTextSize = 400;
// Writes float_to_text(f) into `out` (kMaxFloatTextSize bytes); its length.
size_t write_float_text(double f, char* out);

// An array key as a PHP value: integer keys as integers, string keys as
// strings sharing the key's bytes.
PhpValue key_to_value(const PhpArrayKey& key);

// ---------------------------------------------------------------------------
// Debug forms (diagnostics only), for example
//   String(PhpString("a\n"))   Array(PhpArray({Int(0): Null}))
//   Object { class_name: "Foo", properties: {"p": Bool(true)} }
//   Closure { params: [...], body: [...], captured: {} }
// The `write_debug` forms append to a writer and stop at its cap, walking
// nested values with an explicit list rather than recursion; `debug_form`
// uses a message-sized writer and ends a cut text with "...".

void write_debug(DebugWriter& out, const PhpValue& v);
void write_debug(DebugWriter& out, const PhpString& s);
void write_debug(DebugWriter& out, const PhpArray& a);
void write_debug(DebugWriter& out, const PhpArrayKey& k);
std::string debug_form(const PhpValue& v);
std::string debug_form(const PhpString& s);
std::string debug_form(const PhpArray& a);
std::string debug_form(const PhpArrayKey& k);

// ---------------------------------------------------------------------------
// Inline definitions that need the complete payload types.

inline PhpArray::PhpArray(const PhpArray& other) noexcept : p_(other.p_) { ++p_->refs; }
inline const ArrayMap& PhpArray::map() const { return p_->map; }
inline size_t PhpArray::size() const { return p_->map.size(); }
inline uint64_t PhpArray::storage_id() const { return p_->id; }
inline uint32_t PhpArray::ref_count() const { return p_->refs; }
inline PhpValue key_to_value(const PhpArrayKey& key) {
  return key.is_int() ? PhpValue::from_int(key.int_value()) : PhpValue::from_string(key.string_value());
}

}  // namespace tarnwick::php_vm::value
