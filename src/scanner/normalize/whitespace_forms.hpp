#pragma once
// The forms of the in-place whitespace squeeze (collapse_whitespace_fast_in_place),
// for the tests: the AVX2 block form, which may be called only where
// utils::detail::form_available says so, and, for any other form, the byte
// loop. Both give the same text.
#include <string>

#include "utils/text_wide.hpp"

namespace tarnwick::scanner::normalize::detail {

void collapse_whitespace_fast_in_place(utils::detail::WideForm form, std::string& text);

}  // namespace tarnwick::scanner::normalize::detail
