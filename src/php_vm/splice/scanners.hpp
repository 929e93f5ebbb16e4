#pragma once
// Small byte scanners that the eval splicing uses to find close tags, clean
// statement boundaries and the leftovers of an obfuscation wrapper.
//
// None tokenizes: each recognises PHP string literals, comments and a few
// statement shapes well enough for its one question. All are pure, run in
// time linear in their input, and return views into the input except
// `strip_block_comments` and `find_trailing_comment`, which build new text.
// Positions are byte offsets into the text given.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::php_vm {

// Position of the first "?>" outside literals and comments, after a leading
// "<?php" or "<?".
[[nodiscard]] std::optional<std::size_t> find_top_level_close_tag(std::string_view text);

struct BraceBlock {
  bool found = false;
  std::size_t end = 0;  // after the block, its whitespace and one ";"
};
// From `pos` to `end`: the first "{ ... }" block before any ";" or "?>".
[[nodiscard]] BraceBlock skip_brace_block(std::string_view text, std::size_t end, std::size_t pos);

// The text without block comments (anywhere) and line comments (in PHP mode).
[[nodiscard]] std::string strip_block_comments(std::string_view text);

// A "//" or "#" comment that follows the last ";" of the text, up to the end
// of its line.
[[nodiscard]] std::optional<std::string> find_trailing_comment(std::string_view text);

// Whether the text after a close tag holds more than 14 bytes of content.
[[nodiscard]] bool has_meaningful_suffix(std::string_view text);

// Position of a trailing define/include/require/global section of more than
// 19 non-whitespace bytes that starts after a ";" or "}".
[[nodiscard]] std::optional<std::size_t> find_clean_code_suffix(std::string_view text);

// The final die or exit statement among the last 30 bytes before a close tag.
[[nodiscard]] std::optional<std::string_view> find_pre_close_statement(std::string_view text);

// The text after the zero/null/literal assignments, eval calls before
// __halt_compiler and function definitions a wrapper leaves after its eval.
[[nodiscard]] std::string_view strip_obfuscation_cleanup(std::string_view text);

// What remains worth keeping of the text after a wrapper's eval call.
[[nodiscard]] std::string_view strip_obfuscation_wrapper(std::string_view text);

// Whether the code between the open tag and an eval call is nothing but
// function definitions followed by assignments.
[[nodiscard]] bool is_obfuscation_only_prefix(std::string_view text);

// Whether the text holds a decoder name or another packer marker.
[[nodiscard]] bool contains_obfuscation_pattern(std::string_view text);

// Length of a clean statement prefix ending at a ";" before the first
// decoder call or long literal; 0 for none.
[[nodiscard]] std::size_t find_clean_prefix_boundary_inner(std::string_view text,
                                                           std::size_t min_semicolons);

}  // namespace tarnwick::php_vm
