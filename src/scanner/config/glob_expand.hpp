#pragma once
// Shell-style glob patterns expanded on the file system into directories
// (private to the scan configuration).
//
// Syntax: "?" one character, "*" any run of characters within one path
// component (a leading dot included), "**" as a whole component any number
// of directory levels, "[abc]", "[a-z]" and "[!abc]" one character of (or
// outside) a class, where a "]" right after "[" or "[!" is a member. There is
// no escape character. Malformed patterns (an unclosed "[", "***", "**"
// inside a component) are errors whose text gives the character position.
//
// Expansion uses an explicit work stack: "**" descends at most
// `kMaxGlobDepth` levels, and the walk stops with a warning after
// `kMaxGlobMatches` candidate entries, so neither a deep tree nor a
// symbolic-link cycle can exhaust the stack or run without end.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/error.hpp"

namespace tarnwick::scanner::config::glob {

struct Token {
  enum class Kind : uint8_t { Char, AnyChar, Star, Class };
  Kind kind = Kind::Char;
  char32_t ch = 0;
  bool negated = false;
  std::vector<std::pair<char32_t, char32_t>> ranges;  // Class: inclusive ranges
};

struct Component {
  enum class Kind : uint8_t { Literal, Wildcard, Recursive };
  Kind kind = Kind::Literal;
  std::string literal;        // Literal: the name, byte for byte
  std::vector<Token> tokens;  // Wildcard
};

struct Pattern {
  bool absolute = false;
  std::vector<Component> components;
};

// Compiles a pattern; the error text is "Pattern syntax error near position
// N: <reason>".
[[nodiscard]] utils::Result<Pattern> compile(std::string_view text);

// Whether one file name matches the tokens of a wildcard component.
[[nodiscard]] bool matches(const std::vector<Token>& tokens, std::string_view name);

// Called for a directory that the walk could not list (path, error text).
using EntryErrorSink = std::function<void(const std::filesystem::path&, const std::string&)>;

// Every existing directory that the pattern matches, in no particular order.
[[nodiscard]] std::vector<std::filesystem::path> expand_directories(const Pattern& pattern,
                                                                    const EntryErrorSink& on_error);

}  // namespace tarnwick::scanner::config::glob
