#pragma once
// One compiled signature: its name, pattern text, member markers, the shared
// compiled regex, identifier and detection category.
//
// Complete when built and never changed afterwards; copies share the compiled
// regex by reference count, so signature lists and lazy-verification cells
// can hold the same code. Safe to read from any number of threads; matching
// needs a per-thread match context (pcre2_utils).
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "pcre2_utils/pcre2_utils.hpp"
#include "detection/detection.hpp"

namespace tarnwick::signatures {

// A member marker found in a prepared pattern: the capture group number it
// got and the member id it names (CRC-32 of the member's raw pattern text).
struct SignatureMember {
  std::size_t group = 0;
  std::uint64_t member_id = 0;
  bool operator==(const SignatureMember&) const = default;
};

// Signature-name table: identifier (CRC-32 of a raw pattern text) to name.
using SignatureNameTable = std::unordered_map<std::uint64_t, std::string>;

struct CompiledSignature {
  std::string name;
  // The pattern as handed to the compiler: without the single-signature
  // marker, or the full delimited text of a prepared pattern.
  std::string pattern;
  // One entry per member marker, in marker order; empty for unmerged patterns
  // compiled from the built-in set.
  std::vector<SignatureMember> members;
  pcre2_utils::SharedPcre2Code regex;
  // Every match of the pattern begins with one of these texts (ASCII
  // letters either case when `leading_caseless`), so a search may start at
  // the first place one stands; empty when the pattern does not show it.
  std::vector<std::string> leading;
  bool leading_caseless = false;
  std::uint64_t id = 0;
  detection::DetectionCategory category = detection::DetectionCategory::PhpMalware;
};

}  // namespace tarnwick::signatures
