#include "php_vm/builtins/serial/unserialize.hpp"

#include "utils/stack_guard.hpp"

namespace tarnwick::php_vm::builtins::unserialize_detail {

std::optional<value::PhpValue> read_guarded(ValueReader reader, std::string_view data,
                                            size_t& pos, size_t depth) {
  if (pos >= data.size() || depth >= kUnserializeMaxDepth) return std::nullopt;
  // Each nesting level passes here, so the check covers every frame the
  // reader makes between two levels; short of room, the read goes on on a
  // fresh segment, and with none to be had the value is refused.
  auto read = utils::with_stack_room([&] { return reader(data, pos, depth); });
  if (!read) return std::nullopt;
  return std::move(*read);
}

}  // namespace tarnwick::php_vm::builtins::unserialize_detail
