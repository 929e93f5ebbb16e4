// The replaceable global allocation functions, all routed through ALLOCATOR.
//
// This object file also defines ALLOCATOR itself. Any code that allocates
// with `new` (or touches the budget) needs a symbol defined here, so the
// linker takes this file out of the static core library into every program
// and test, and the C++ runtime's own operators are not used.
#include <new>

#include "allocator_runtime/allocator_runtime.hpp"

namespace tarnwick::allocator_runtime {

constinit DiagnosticAllocator ALLOCATOR{/*thread_reserves=*/true};

namespace {

// Standard operator new behaviour once the heap has refused: call the
// new-handler and retry, throw when none is installed. An exhausted budget
// never gets here: it ends the process inside the allocator.
[[gnu::noinline]] void* retry_with_new_handler(std::size_t size, std::size_t align) {
  for (;;) {
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
    if (void* block = ALLOCATOR.alloc_tracked(size, align)) return block;
  }
}

inline void* allocate_or_throw(std::size_t size, std::size_t align) {
  if (void* block = ALLOCATOR.alloc_tracked(size, align)) [[likely]] return block;
  return retry_with_new_handler(size, align);
}

void* allocate_or_null(std::size_t size, std::size_t align) noexcept {
  try {
    return allocate_or_throw(size, align);
  } catch (...) {
    return nullptr;
  }
}

constexpr std::size_t kDefaultNewAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

}  // namespace
}  // namespace tarnwick::allocator_runtime

namespace ar = tarnwick::allocator_runtime;

void* operator new(std::size_t size) { return ar::allocate_or_throw(size, ar::kDefaultNewAlignment); }
void* operator new[](std::size_t size) {
  return ar::allocate_or_throw(size, ar::kDefaultNewAlignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return ar::allocate_or_null(size, ar::kDefaultNewAlignment);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return ar::allocate_or_null(size, ar::kDefaultNewAlignment);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return ar::allocate_or_throw(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return ar::allocate_or_throw(size, static_cast<std::size_t>(align));
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return ar::allocate_or_null(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return ar::allocate_or_null(size, static_cast<std::size_t>(align));
}

// Every block carries its size and offset, so all delete forms are one.
void operator delete(void* block) noexcept { ar::ALLOCATOR.dealloc_tracked(block); }
void operator delete[](void* block) noexcept { ar::ALLOCATOR.dealloc_tracked(block); }
void operator delete(void* block, std::size_t) noexcept { ar::ALLOCATOR.dealloc_tracked(block); }
void operator delete[](void* block, std::size_t) noexcept {
  ar::ALLOCATOR.dealloc_tracked(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  ar::ALLOCATOR.dealloc_tracked(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  ar::ALLOCATOR.dealloc_tracked(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  ar::ALLOCATOR.dealloc_tracked(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  ar::ALLOCATOR.dealloc_tracked(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  ar::ALLOCATOR.dealloc_tracked(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  ar::ALLOCATOR.dealloc_tracked(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  ar::ALLOCATOR.dealloc_tracked(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  ar::ALLOCATOR.dealloc_tracked(block);
}
