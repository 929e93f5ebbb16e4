// Copying and releasing values without recursion.
//
// A value can nest as deep as the program makes it (`for(;;) $a = [$a];`),
// so neither the release of a payload nor the copy of an object may recurse
// once per level. Release: when a payload's last holder lets go, the payload
// is put on the thread's release list instead of being destroyed at once.
// The first release on a thread drains that list; destroying one payload
// releases the values it holds, which only append to the list. Copy: an
// object or closure is copied level by level from a list of (source map,
// copy map) pairs; an object or closure met inside is given an empty copy
// at once and its map queued, while strings and arrays are shared.
#include <vector>

#include "php_vm/value/value.hpp"

#include "php_vm/builtins/state.hpp"

namespace tarnwick::php_vm::value {
namespace {

struct Doomed {
  enum class Kind : uint8_t { Array, Object, Closure } kind;
  void* p;
};

// The list being drained on this thread, or null when none is.
thread_local std::vector<Doomed>* t_release_list = nullptr;

void destroy(const Doomed& d) noexcept {
  switch (d.kind) {
    case Doomed::Kind::Array: delete static_cast<ArrayPayload*>(d.p); break;
    case Doomed::Kind::Object: delete static_cast<PhpObject*>(d.p); break;
    case Doomed::Kind::Closure: delete static_cast<PhpClosure*>(d.p); break;
  }
}

void release_payload(Doomed d) noexcept {
  if (t_release_list != nullptr) {
    t_release_list->push_back(d);
    return;
  }
  std::vector<Doomed> list;
  t_release_list = &list;
  destroy(d);
  while (!list.empty()) {
    const Doomed next = list.back();
    list.pop_back();
    destroy(next);
  }
  t_release_list = nullptr;
}

using CopyWork = std::vector<std::pair<const PropertyMap*, PropertyMap*>>;

// The copy of one value inside an object or closure being copied: objects
// and closures get an empty copy whose map is queued.
PhpValue copy_member(const PhpValue& v, CopyWork& work) {
  if (v.is_object()) {
    const PhpObject& src = v.object_value();
    PhpValue out = PhpValue::from_object(PhpObject{src.class_name, {}});
    work.emplace_back(&src.properties, &out.object_mut().properties);
    return out;
  }
  if (v.is_closure()) {
    const PhpClosure& src = v.closure_value();
    PhpValue out = PhpValue::from_closure(PhpClosure{src.params, src.body, {}});
    work.emplace_back(&src.captured, &out.closure_mut().captured);
    return out;
  }
  return v;  // scalars copied; strings and arrays shared
}

void copy_maps(CopyWork& work) {
  while (!work.empty()) {
    const auto [src, dst] = work.back();
    work.pop_back();
    dst->reserve(src->size());
    for (const auto& [name, v] : *src) dst->emplace(name, copy_member(v, work));
  }
}

}  // namespace

// --- PhpArray ---------------------------------------------------------------

PhpArray::PhpArray() : p_(new ArrayPayload(ArrayMap())) {}

PhpArray PhpArray::from(ArrayMap map) { return PhpArray(new ArrayPayload(std::move(map))); }

PhpArray PhpArray::from_pairs(std::vector<std::pair<PhpArrayKey, PhpValue>> pairs) {
  ArrayMap map;
  map.reserve(pairs.size());
  for (auto& [k, v] : pairs) map.insert(std::move(k), std::move(v));
  return from(std::move(map));
}

PhpArray::~PhpArray() {
  if (p_ != nullptr && --p_->refs == 0) release_payload({Doomed::Kind::Array, p_});
}

ArrayMap& PhpArray::as_mut_map() {
  if (p_->refs != 1) {
    // A large copy is work the run's deadline must see.
    (void)builtins::note_work(p_->map.size() * sizeof(PhpValue));
    auto* own = new ArrayPayload(p_->map);
    --p_->refs;  // others still hold it, so it cannot reach zero here
    p_ = own;
  }
  return p_->map;
}

// --- PhpValue ---------------------------------------------------------------

PhpValue PhpValue::from_numeric(const Numeric& n) {
  if (const int64_t* i = std::get_if<int64_t>(&n)) return from_int(*i);
  return from_float(std::get<double>(n));
}

PhpValue PhpValue::from_string(PhpString s) {
  PhpValue v;
  v.kind_ = Kind::String;
  new (&v.u_.s) PhpString(std::move(s));
  return v;
}

PhpValue PhpValue::from_array(PhpArray a) {
  PhpValue v;
  v.kind_ = Kind::Array;
  new (&v.u_.a) PhpArray(std::move(a));
  return v;
}

PhpValue PhpValue::from_object(PhpObject o) {
  PhpValue v;
  v.kind_ = Kind::Object;
  v.u_.o = new PhpObject(std::move(o));
  return v;
}

PhpValue PhpValue::from_closure(PhpClosure c) {
  PhpValue v;
  v.kind_ = Kind::Closure;
  v.u_.c = new PhpClosure(std::move(c));
  return v;
}

PhpValue::PhpValue(const PhpValue& other) : kind_(other.kind_) {
  switch (kind_) {
    case Kind::String: new (&u_.s) PhpString(other.u_.s); return;
    case Kind::Array: new (&u_.a) PhpArray(other.u_.a); return;
    case Kind::Object:
    case Kind::Closure: {
      CopyWork work;
      PhpValue copy = copy_member(other, work);
      copy_maps(work);
      kind_ = Kind::Null;
      u_.i = 0;
      *this = std::move(copy);
      return;
    }
    case Kind::Bool: u_.b = other.u_.b; return;
    case Kind::Float: u_.f = other.u_.f; return;
    default: u_.i = other.u_.i; return;
  }
}

void PhpValue::release() noexcept {
  switch (kind_) {
    case Kind::String: u_.s.~PhpString(); break;
    case Kind::Array: u_.a.~PhpArray(); break;
    case Kind::Object: release_payload({Doomed::Kind::Object, u_.o}); break;
    case Kind::Closure: release_payload({Doomed::Kind::Closure, u_.c}); break;
    default: break;
  }
  kind_ = Kind::Null;
  u_.i = 0;
}

}  // namespace tarnwick::php_vm::value
