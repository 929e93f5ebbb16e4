#pragma once
// Obfuscation heuristics of the content pipeline: cheap byte tests that
// decide whether a text is worth an interpreter run, and whether it is
// encoder output or binary data the interpreter cannot unpack.
//
// Pure functions of the text: no state, safe on every thread. Each test is
// a substring search or count over raw bytes, linear in the text; the
// caller bounds the text size (the interpreter's content cap).
#include <string_view>

namespace tarnwick::scanner::heuristics {

// Whether the text shows the marks of obfuscated PHP (an eval-like sink
// with decoders, or decoder-heavy text) worth an interpreter run.
[[nodiscard]] bool looks_like_obfuscated_php(std::string_view content);
// Encoder output (ionCube and the like) or binary data.
[[nodiscard]] bool is_ioncube_or_binary(std::string_view content);
// The sinks `looks_like_obfuscated_php` counts as eval-like.
[[nodiscard]] bool has_case_insensitive_create_function(std::string_view content);
[[nodiscard]] bool has_preg_replace_e(std::string_view content);
[[nodiscard]] bool has_sourcecop_pattern(std::string_view content);
[[nodiscard]] bool has_dropper_pattern(std::string_view content);
[[nodiscard]] bool has_string_built_eval(std::string_view content);
[[nodiscard]] bool has_concat_function_call(std::string_view content);

}  // namespace tarnwick::scanner::heuristics
