// The ordered map behind PhpArray.
//
// Entries live in one vector in insertion order; a removed entry becomes a
// hole (hash kHole) that iteration skips. Holes before the first live entry
// are counted in `front_holes_` and cost nothing: the first live entry and
// every position are found by arithmetic, so a loop that removes the first
// entry and then reads position 0 stays linear. Holes elsewhere are counted
// in `inner_holes_`; position look-ups then walk the entries. Once holes
// outnumber live entries the vector is compacted and the index rebuilt, so
// the work per removal stays constant on average.
//
// A map whose every entry sits in the slot numbered by its integer key (a
// list built by appending 0, 1, 2, ...; removals keep this) is "packed" and
// keeps no index at all: key k is slot k. The first entry that breaks the
// rule, or a compaction, turns the map into a hashed one. Small hashed maps
// keep no index either and scan their few entries. Larger ones keep an
// open-addressing table of slot numbers and hash tags with linear probing,
// at most half full (counting removed cells), rebuilt on growth and on
// compaction.
#include <cassert>
#include <cstring>

#include "php_vm/value/value.hpp"

namespace tarnwick::php_vm::value {
namespace {

// An index cell: the slot code in the low half (0 empty, 1 removed, n + 2
// slot n), the hash's high half above it, so that probes past other keys
// never touch their slots.
constexpr uint64_t kEmptyCell = 0;
constexpr uint64_t kRemovedCell = 1;
constexpr size_t kNoSlot = static_cast<size_t>(-1);

uint64_t cell_of(size_t slot, uint64_t hash) { return (hash & 0xFFFFFFFF00000000ULL) | (slot + 2); }
uint32_t code_of(uint64_t cell) { return static_cast<uint32_t>(cell); }
bool tag_matches(uint64_t cell, uint64_t hash) { return ((cell ^ hash) >> 32) == 0; }

// A multiply-mix hash over 8-byte words: short keys (the common case) take
// one or two multiplications and no call.
uint64_t bytes_hash(std::string_view s) {
  constexpr uint64_t kMul = 0x9e3779b97f4a7c15ULL;
  uint64_t h = s.size() * kMul;
  const char* p = s.data();
  size_t n = s.size();
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * kMul;
    h ^= h >> 29;
  }
  if (n > 0) {
    uint64_t w = 0;
    std::memcpy(&w, p, n);
    h = (h ^ w) * kMul;
    h ^= h >> 29;
  }
  return h;
}

}  // namespace

uint64_t PhpArrayKey::hash_bytes(std::string_view bytes) {
  return mix(bytes_hash(bytes) ^ 0x5bd1e9955bd1e995ULL) & kHashBits;
}

ArrayMap::ArrayMap(const ArrayMap& other) {
  if (other.front_holes_ == 0 && other.inner_holes_ == 0) {
    slots_ = other.slots_;
    index_ = other.index_;
    index_used_ = other.index_used_;
    packed_ = other.packed_;
    return;
  }
  packed_ = false;
  slots_.reserve(other.size());
  for (size_t i = other.front_holes_; i < other.slots_.size(); ++i) {
    const Slot& s = other.slots_[i];
    if (s.hash() != kHole) slots_.push_back(s);
  }
  rebuild_index(slots_.size());
}

ArrayMap& ArrayMap::operator=(const ArrayMap& other) {
  if (this != &other) {
    ArrayMap copy(other);
    *this = std::move(copy);
  }
  return *this;
}

size_t ArrayMap::find_slot(const PhpArrayKey& key, uint64_t hash) const {
  if (packed_) {
    if (!key.is_int()) return kNoSlot;
    const int64_t k = key.int_value();
    if (k < static_cast<int64_t>(front_holes_) || k >= static_cast<int64_t>(slots_.size())) return kNoSlot;
    return slots_[static_cast<size_t>(k)].hash() == kHole ? kNoSlot : static_cast<size_t>(k);
  }
  if (index_.empty()) {
    for (size_t i = front_holes_; i < slots_.size(); ++i) {
      if (slots_[i].hash() == hash && slots_[i].key == key) return i;
    }
    return kNoSlot;
  }
  const size_t mask = index_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const uint64_t cell = index_[i];
    if (cell == kEmptyCell) return kNoSlot;
    if (cell == kRemovedCell || !tag_matches(cell, hash)) continue;
    const size_t slot = code_of(cell) - 2;
    const Slot& s = slots_[slot];
    if (s.hash() == hash && s.key == key) return slot;
  }
}

const PhpValue* ArrayMap::get(const PhpArrayKey& key) const {
  const size_t slot = find_slot(key, key.hash());
  return slot == kNoSlot ? nullptr : &slots_[slot].value;
}

PhpValue* ArrayMap::get_mut(const PhpArrayKey& key) {
  const size_t slot = find_slot(key, key.hash());
  return slot == kNoSlot ? nullptr : &slots_[slot].value;
}

std::optional<size_t> ArrayMap::find(const PhpArrayKey& key) const {
  const size_t slot = find_slot(key, key.hash());
  if (slot == kNoSlot) return std::nullopt;
  return position_of_slot(slot);
}

size_t ArrayMap::position_of_slot(size_t slot) const {
  if (inner_holes_ == 0) return slot - front_holes_;
  size_t position = 0;
  for (size_t i = front_holes_; i < slot; ++i) {
    if (slots_[i].hash() != kHole) ++position;
  }
  return position;
}

size_t ArrayMap::slot_of_position(size_t position) const {
  if (position >= size()) return kNoSlot;
  if (inner_holes_ == 0) return front_holes_ + position;
  for (size_t i = front_holes_; i < slots_.size(); ++i) {
    if (slots_[i].hash() == kHole) continue;
    if (position == 0) return i;
    --position;
  }
  return kNoSlot;
}

std::optional<ArrayMap::ConstItem> ArrayMap::at(size_t position) const {
  const size_t slot = slot_of_position(position);
  if (slot == kNoSlot) return std::nullopt;
  return ConstItem{slots_[slot].key, slots_[slot].value};
}

std::optional<ArrayMap::Item> ArrayMap::at_mut(size_t position) {
  const size_t slot = slot_of_position(position);
  if (slot == kNoSlot) return std::nullopt;
  return Item{slots_[slot].key, slots_[slot].value};
}

void ArrayMap::insert(PhpArrayKey key, PhpValue value) {
  const uint64_t hash = key.hash();
  const size_t slot = find_slot(key, hash);
  if (slot != kNoSlot) {
    slots_[slot].value = std::move(value);
    return;
  }
  append(std::move(key), std::move(value), hash);
}

void ArrayMap::push_next(PhpValue value) {
  const auto next = static_cast<int64_t>(size());
  if (packed_ && front_holes_ == 0 && inner_holes_ == 0) {
    // Keys 0 .. size()-1 sit in their slots: `next` is new and stays packed.
    slots_.emplace_back(PhpArrayKey(next), std::move(value));
    return;
  }
  insert(PhpArrayKey(next), std::move(value));
}

std::pair<PhpValue&, bool> ArrayMap::insert_if_absent(PhpArrayKey key, PhpValue value) {
  const uint64_t hash = key.hash();
  const size_t slot = find_slot(key, hash);
  if (slot != kNoSlot) return {slots_[slot].value, false};
  append(std::move(key), std::move(value), hash);
  return {slots_.back().value, true};
}

void ArrayMap::append(PhpArrayKey key, PhpValue value, uint64_t hash) {
  const bool stays_packed =
      packed_ && key.is_int() && key.int_value() == static_cast<int64_t>(slots_.size());
  slots_.push_back(Slot{std::move(key), std::move(value)});
  const size_t slot = slots_.size() - 1;
  if (stays_packed) return;
  if (packed_) {
    packed_ = false;
    rebuild_index(size());
    return;
  }
  if (index_.empty()) {
    if (slots_.size() > kLinearSlots) rebuild_index(size());
    return;
  }
  if ((index_used_ + 1) * 2 > index_.size()) {
    rebuild_index(size());
    return;
  }
  index_add(slot, hash);
}

void ArrayMap::index_add(size_t slot, uint64_t hash) {
  const size_t mask = index_.size() - 1;
  size_t i = hash & mask;
  while (index_[i] != kEmptyCell) i = (i + 1) & mask;
  index_[i] = cell_of(slot, hash);
  ++index_used_;
}

void ArrayMap::index_erase(size_t slot, uint64_t hash) {
  if (index_.empty()) return;
  const size_t mask = index_.size() - 1;
  const uint64_t target = cell_of(slot, hash);
  for (size_t i = hash & mask; index_[i] != kEmptyCell; i = (i + 1) & mask) {
    if (index_[i] == target) {
      index_[i] = kRemovedCell;
      return;
    }
  }
}

// Builds the index for `live` entries with room to grow; drops it for maps
// small enough to scan.
void ArrayMap::rebuild_index(size_t live) {
  index_used_ = 0;
  if (packed_) return;
  if (slots_.size() <= kLinearSlots) {
    index_.clear();
    index_.shrink_to_fit();
    return;
  }
  size_t cells = 16;
  while (cells < (live + 1) * 2) cells *= 2;
  index_.assign(cells, kEmptyCell);
  for (size_t i = front_holes_; i < slots_.size(); ++i) {
    if (slots_[i].hash() != kHole) index_add(i, slots_[i].hash());
  }
}

std::optional<PhpValue> ArrayMap::remove(const PhpArrayKey& key) {
  const uint64_t hash = key.hash();
  const size_t slot = find_slot(key, hash);
  if (slot == kNoSlot) return std::nullopt;
  std::optional<PhpValue> out(std::move(slots_[slot].value));
  index_erase(slot, hash);
  erase_slot(slot);
  return out;
}

void ArrayMap::erase_slot(size_t slot) {
  Slot& s = slots_[slot];
  s.key = PhpArrayKey();
  s.key.hash_ = kHole;
  s.value = PhpValue();
  if (slot + 1 == slots_.size()) {
    slots_.pop_back();
    while (slots_.size() > front_holes_ && slots_.back().hash() == kHole) {
      slots_.pop_back();
      --inner_holes_;
    }
    if (slots_.size() == front_holes_) {
      clear();
      return;
    }
  } else if (slot == front_holes_) {
    ++front_holes_;
    while (slots_[front_holes_].hash() == kHole) {
      ++front_holes_;
      --inner_holes_;
    }
  } else {
    ++inner_holes_;
  }
  const size_t holes = front_holes_ + inner_holes_;
  if (holes >= kMinHolesToCompact && holes > size()) compact();
}

void ArrayMap::compact() {
  size_t out = 0;
  for (size_t i = front_holes_; i < slots_.size(); ++i) {
    if (slots_[i].hash() == kHole) continue;
    if (out != i) slots_[out] = std::move(slots_[i]);
    ++out;
  }
  slots_.resize(out);
  front_holes_ = 0;
  inner_holes_ = 0;
  packed_ = false;  // entries moved away from the slots their keys named
  rebuild_index(out);
}

void ArrayMap::clear() {
  packed_ = true;
  slots_.clear();
  index_.clear();
  index_used_ = 0;
  front_holes_ = 0;
  inner_holes_ = 0;
}

void ArrayMap::reserve(size_t n) { slots_.reserve(front_holes_ + inner_holes_ + n); }

}  // namespace tarnwick::php_vm::value
