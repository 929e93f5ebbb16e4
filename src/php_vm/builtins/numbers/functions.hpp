#pragma once
// The library's formatting, number and packing functions, which the
// dispatcher forwards to with the whole argument list.
//
// Every function follows the calling convention of dispatch.hpp: no value
// means not handled (too few arguments, or a result that would pass the
// run's caps). Results that can grow long (sprintf, str_pad, pack, unpack)
// are measured against the per-thread caps before they are built, so no
// single call allocates more than one string cap of output or one array cap
// of entries.
#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins {

// printf-style formatting over the subset d u x X o b c s f; widths are
// lowered to the string cap, an f precision to kMaxFloatPrecision.
[[nodiscard]] BuiltinAnswer builtin_sprintf(BuiltinArgs args);
// Pads to a target length on the left (0), both sides (2) or the right.
[[nodiscard]] BuiltinAnswer builtin_str_pad(BuiltinArgs args);

[[nodiscard]] BuiltinAnswer builtin_abs(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_chr(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_ord(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_max(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_min(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_pow(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_round(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_intval(BuiltinArgs args);

// Binary packing over the codes a A h H c C n v N V (and x X in unpack).
[[nodiscard]] BuiltinAnswer builtin_pack(BuiltinArgs args);
[[nodiscard]] BuiltinAnswer builtin_unpack(BuiltinArgs args);

// The largest precision the f conversion honours; larger ones are lowered.
inline constexpr uint64_t kMaxFloatPrecision = 65'535;

}  // namespace tarnwick::php_vm::builtins
