#pragma once
// The look-alike and transliteration tables behind `confusable_to_ascii` and
// `transliterate_to_latin`. Generated into confusables_table.inc by
// scripts/gen_confusables.py; rows are sorted by code point.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick::scanner::normalize::detail {

struct ConfusableRow {
  uint32_t code_point;
  uint8_t target;  // a Latin-1 code point
};

struct TransliterationRow {
  uint32_t code_point;
  uint8_t target;  // an ASCII byte
};

std::span<const ConfusableRow> confusable_rows();
std::span<const TransliterationRow> transliteration_rows();

// The title step of normalize_like_php: each <title> match whose text mixes
// scripts has every occurrence of that text replaced by its folded form.
std::string fold_titles_in_main_chain(std::string_view text);

}  // namespace tarnwick::scanner::normalize::detail
