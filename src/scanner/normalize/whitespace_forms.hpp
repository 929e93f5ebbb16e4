#pragma once
// The forms of the in-place whitespace squeeze (collapse_whitespace_fast_in_place),
// for the tests: the byte loop and the AVX2 block form, which may be called
// only where form_available says so. Both give the same text.
#include <string>

namespace tarnwick::scanner::normalize::detail {

enum class SqueezeForm : unsigned char { bytes, avx2 };

bool form_available(SqueezeForm form);
void collapse_whitespace_fast_in_place(SqueezeForm form, std::string& text);

}  // namespace tarnwick::scanner::normalize::detail
