#pragma once
// Private to the builtin library: the emulated host's handlings that take
// their arguments into account, bound in host.cpp's table.
#include <cstdint>
#include <string_view>

#include "php_vm/builtins/dispatch.hpp"

namespace tarnwick::php_vm::builtins::host {

// The emulated host's clock: Monday 2024-01-01 00:00:00 UTC.
inline constexpr int64_t kClockSeconds = 1'704'067'200;

// The emulated script file: the run's text under any path ending in
// "/file.php", read through handle 1 (file.cpp).
BuiltinAnswer file_get_contents(std::string_view, BuiltinArgs args);
BuiltinAnswer file(std::string_view, BuiltinArgs args);
BuiltinAnswer filesize(std::string_view, BuiltinArgs args);
BuiltinAnswer fopen(std::string_view, BuiltinArgs args);
BuiltinAnswer fread(std::string_view, BuiltinArgs args);
BuiltinAnswer fseek(std::string_view, BuiltinArgs args);
BuiltinAnswer rewind(std::string_view, BuiltinArgs args);
BuiltinAnswer stream_get_contents(std::string_view, BuiltinArgs args);

// Identity, clock and chance (values.cpp).
BuiltinAnswer gmdate(std::string_view, BuiltinArgs args);
BuiltinAnswer rand(std::string_view, BuiltinArgs args);
BuiltinAnswer str_shuffle(std::string_view, BuiltinArgs args);
BuiltinAnswer uniqid(std::string_view, BuiltinArgs args);
BuiltinAnswer function_exists(std::string_view, BuiltinArgs args);
BuiltinAnswer get_class(std::string_view, BuiltinArgs args);
BuiltinAnswer mb_internal_encoding(std::string_view, BuiltinArgs args);
BuiltinAnswer posix_uname(std::string_view, BuiltinArgs args);
BuiltinAnswer posix_user(std::string_view, BuiltinArgs args);
BuiltinAnswer posix_group(std::string_view, BuiltinArgs args);

}  // namespace tarnwick::php_vm::builtins::host
