#include "rapidscan/rapidscan.hpp"

#include <fmt/format.h>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <string>

namespace tarnwick::rapidscan {
namespace {

// Unicode upper-casing (full mappings, so "ſ" becomes "S"), as the mode words
// have always been compared.
std::string to_upper(std::string_view text) {
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toUpper(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

}  // namespace

utils::Result<RescanMode> RescanMode::from_text(std::string_view text) {
  const std::string upper = to_upper(text);
  if (upper == "NONE" || upper == "0") return RescanMode(None);
  if (upper == "ALL" || upper == "1") return RescanMode(All);
  if (upper == "SUSPICIOUS" || upper == "2") return RescanMode(Suspicious);
  return utils::fail(
      fmt::format("Invalid rescan mode '{}'. Valid values: NONE, ALL, SUSPICIOUS", text));
}

std::string_view RescanMode::display() const {
  switch (value_) {
    case None: return "NONE";
    case All: return "ALL";
    case Suspicious: return "SUSPICIOUS";
  }
  return "SUSPICIOUS";
}

}  // namespace tarnwick::rapidscan
