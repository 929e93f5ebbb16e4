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

// A handling that hands the whole argument slice to a builtin that does
// not need the name it was called by.
template <BuiltinAnswer (*F)(BuiltinArgs)>
BuiltinAnswer forwarded(std::string_view /*lname*/, BuiltinArgs args) {
  return F(args);
}

// The table's segments, one per PHP domain; each is defined in its
// domain's folder.
// Emulated host: fixed results, the emulated file and clock (host/).
std::span<const DispatchEntry> host_entries();
// Case, trimming, search, slicing, splitting, replacement, escaping and
// formatting of strings (strings/).
std::span<const DispatchEntry> string_entries();
// Arrays and their internal pointer (arrays/).
std::span<const DispatchEntry> array_entries();
// Arithmetic, radix conversion, number formats and type tests (numbers/).
std::span<const DispatchEntry> number_entries();
// Hexadecimal, digests, compression, packing, URL and path functions,
// decoders and the cipher (codecs/).
std::span<const DispatchEntry> codec_entries();
// Regular expressions (regex/).
std::span<const DispatchEntry> regex_entries();
// Serialisation (serial/).
std::span<const DispatchEntry> serial_entries();

// Every name in the dispatcher's table, in no particular order.
[[nodiscard]] std::span<const std::string_view> dispatch_names();

// Runs the handling bound to `lname` (already ASCII-lowercased). No value
// for a name outside the table or when the handling refuses the call.
[[nodiscard]] BuiltinAnswer call_direct(std::string_view lname, BuiltinArgs args);

}  // namespace tarnwick::php_vm::builtins
