#pragma once
// The library's name dispatcher and the calling convention of its builtins.
//
// Every builtin takes the call's arguments as a read-only slice and answers
// an optional value: no value means "not handled" (an unknown name, or
// arguments the function refuses), which is no error; the caller goes on
// with its own fallback. Builtins never raise a VmError and never change
// their arguments.
//
// The dispatcher matches the ASCII-lowercased name exactly against its
// table and runs the handling bound to it. The table is the union of the
// segments below, one per group of functions, each kept beside the
// functions it binds; it is assembled once per process.
#include <optional>
#include <span>
#include <string_view>

#include "php_vm/value/value.hpp"

namespace tarnwick::php_vm::builtins {

using BuiltinArgs = std::span<const value::PhpValue>;
using BuiltinAnswer = std::optional<value::PhpValue>;

// A handling gets the lowered name (shared handlings tell names apart by
// it) and the whole argument slice.
using Handling = BuiltinAnswer (*)(std::string_view lname, BuiltinArgs args);

struct DispatchEntry {
  std::string_view name;
  Handling handling;
};

// The table's segments.
// Emulated host, fixed results, the emulated file and clock.
std::span<const DispatchEntry> host_entries();
// Strings: computed in the dispatcher, and search, slicing and replacement.
std::span<const DispatchEntry> string_entries();
// Numbers, encodings, digests, compression, type tests, formatting, packing.
std::span<const DispatchEntry> number_entries();
// Arrays, internal pointers, and the digest, URL, path and type functions.
std::span<const DispatchEntry> array_entries();
// Pattern, string, array, serialisation, decoding and cipher functions of
// the library's second half.
std::span<const DispatchEntry> library_entries();

// Every name in the dispatcher's table, in no particular order.
[[nodiscard]] std::span<const std::string_view> dispatch_names();

// Runs the handling bound to `lname` (already ASCII-lowercased). No value
// for a name outside the table or when the handling refuses the call.
[[nodiscard]] BuiltinAnswer call_direct(std::string_view lname, BuiltinArgs args);

}  // namespace tarnwick::php_vm::builtins
