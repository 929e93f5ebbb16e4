#pragma once
// Putting the chosen capture back into the scanned file in place of the
// file's eval(...) call, so that signatures written for a payload see it
// where the dropper had its call. Decoder code before the call and wrapper
// leftovers after it are dropped where they are recognisable; the file's
// ordinary code and markup are kept.
//
// Pure functions of their inputs; every input gives a text (none only when
// nothing was captured). Linear in the sizes of the file and the captures.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "php_vm/splice/capture_selection.hpp"

namespace tarnwick::php_vm {

// The bytes of a text's first balanced eval call, with one ";" after it.
struct EvalSpan {
  std::size_t start = 0;  // the "e" of "eval"
  std::size_t end = 0;    // after the ")" and the optional ";"
  bool operator==(const EvalSpan&) const = default;
};

// The first eval call, in code context, whose parentheses balance.
[[nodiscard]] std::optional<EvalSpan> find_eval_span(std::string_view text);

// The text up to and including its first PHP open tag and the spaces after
// "<?php"; empty without "<?".
[[nodiscard]] std::string_view extract_php_open_tag(std::string_view text);

// The payload behind the file's open tag, closed again when the file is.
[[nodiscard]] std::string wrap_payload(std::string_view payload, std::string_view file);

// A leading "?>" + same-line whitespace + "<?" loses its "?>" and whitespace.
[[nodiscard]] std::string strip_leading_close_open(std::string_view payload);

// `wrapped` behind the file's open-tag prefix when the payload opens a tag.
[[nodiscard]] std::string maybe_prepend_php_tag(std::string wrapped, std::string_view payload,
                                                std::string_view file);

// The file with its eval call (or, without one, its code) replaced by the
// payload.
[[nodiscard]] std::string replace_eval_in(std::string file, std::string_view payload);

// The whole reconstruction over a run's captures; none when the selection
// has nothing.
[[nodiscard]] std::optional<std::string> reconstruct_source(const CaptureSet& set,
                                                            std::string_view file);

}  // namespace tarnwick::php_vm
