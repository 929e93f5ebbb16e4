// The lazy per-id lookup: pattern id -> raw signature patterns, compiled
// with PCRE2 only when Hyperscan first reports the id.
#include <re2/re2.h>

#include <bit>
#include <charconv>
#include <chrono>

#include "hyperscan/hyperscan.hpp"
#include "signatures/pattern_compile.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"
#include "utils/sys/env.hpp"
#include "utils/text.hpp"

namespace tarnwick::hyperscan {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::hyperscan::lazy_verify";

// The number in a signature name ("SMW-INJ-12345-php.bad-1" -> 12345) is the
// pattern id of the Hyperscan databases.
constexpr std::string_view kNameIdExpression = R"(\w+-\w+-(\d+)-)";

// Compilation progress is logged at 64, 128, 256, ... compiled ids.
constexpr std::uint64_t kProgressFirst = 64;

using signatures::ListId;
using detection::DetectionCategory;

// A row ties one raw list to the lowest mode that reads it and to the category its candidates
// receive. Mode 1, for example, reads XFlexDbShe but not XXFlexDbShe, while mode 2 reads all the
// rows.
struct VisitedList {
  ListId list;
  std::uint8_t min_mode;  // the list is visited when mode >= min_mode
  DetectionCategory category;
};
// The raw lists that carry Hyperscan ids, in the order their candidates are
// added: a later candidate of an id outranks an earlier one.
constexpr VisitedList kVisitedLists[] = {
    {ListId::FlexDbShe, 0, DetectionCategory::PhpMalware},
    {ListId::XFlexDbShe, 1, DetectionCategory::PhpMalware},
    {ListId::XXFlexDbShe, 2, DetectionCategory::PhpMalware},
    {ListId::JsVirSig, 0, DetectionCategory::JsMalware},
    {ListId::XJsVirSig, 1, DetectionCategory::JsMalware},
    {ListId::SusDb, 0, DetectionCategory::Suspicious},
    {ListId::CronDb, 0, DetectionCategory::PhpMalware},
};

// The match is unanchored, so the three-part prefix may sit anywhere in the name. Gives none when
// the name lacks that shape or its number does not fit 64 bits.
std::optional<std::uint64_t> numeric_id(const RE2& expr, std::string_view name) {
  re2::StringPiece digits;
  if (!RE2::PartialMatch(re2::StringPiece(name.data(), name.size()), expr, &digits)) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The expression admits digits only, so a failure here means overflow: 20 nines exceed the
  // 64-bit range and the name is treated as having no number.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

utils::Result<std::shared_ptr<LazyVerifyLookup>> LazyVerifyLookup::from_avdb(
    const std::filesystem::path& path, std::uint8_t mode) {
  TW_INFO("Loading patterns for lazy inline verify from {}...", utils::debug_quote(path.string()));
  auto [raw, names] = TW_TRY(signatures::SignatureDatabase::load_raw_patterns_and_mnemo(path));
  return from_raw_patterns(raw, names, mode);
}

std::shared_ptr<LazyVerifyLookup> LazyVerifyLookup::from_raw_patterns(
    const signatures::RawPatterns& raw, const signatures::SignatureNameTable& names,
    std::uint8_t mode) {
  RE2::Options options;
  options.set_encoding(RE2::Options::EncodingLatin1);  // names are bytes
  options.set_log_errors(false);
  const RE2 expr(kNameIdExpression, options);

  std::shared_ptr<LazyVerifyLookup> lookup(new LazyVerifyLookup());
  std::uint64_t patterns = 0;
  std::uint64_t no_name = 0;
  std::uint64_t no_numeric = 0;
  for (const auto& visited : kVisitedLists) {
    if (mode < visited.min_mode) continue;
    for (const std::string& pattern : raw.lists[static_cast<std::size_t>(visited.list)]) {
      // Blank patterns are dropped before the tallies, so the summary line counts them neither as
      // patterns nor as unnamed.
      if (utils::trim_unicode_whitespace(pattern).empty()) continue;
      // The checksum is taken over the raw text, before the "~{}~msi" wrapping below, because the
      // name table is keyed by it. It differs from the map key, which is the number inside the
      // name.
      const std::uint64_t key = signatures::pattern_crc32(pattern);
      const auto named = names.find(key);
      if (named == names.end()) {
        ++no_name;
        continue;
      }
      const std::string& name = named->second;
      const auto number = numeric_id(expr, name);
      if (!number) {
        ++no_numeric;
        continue;
      }
      auto& entry = lookup->entries_[*number];
      // An Entry holds a once_flag, which can be neither copied nor moved, so the map stores it
      // behind a pointer.
      if (!entry) entry = std::make_unique<Entry>();
      // Only the last candidate's name is compared: several patterns under one name are normal and
      // stay silent. The newcomer is the one that shadows, since resolve starts from the back.
      if (!entry->candidates.empty() && entry->candidates.back().name != name) {
        TW_DEBUG("Hyperscan pattern ID collision: {} shadows {} (id={})", name,
                 entry->candidates.back().name, *number);
      }
      entry->candidates.push_back(
          Candidate{name, fmt::format("~{}~msi", pattern), key, visited.category});
      ++patterns;
    }
  }
  // The table is final from here on. It must not change once the lookup is shared, because
  // signature() searches the map without a lock.
  for (auto& [id, entry] : lookup->entries_) entry->candidates.shrink_to_fit();
  lookup->entries_.rehash(0);
  TW_INFO(
      "Inline verify lookup (lazy): {} patterns, {} no name, {} no numeric ID (total {} entries, "
      "compiled on first use)",
      patterns, no_name, no_numeric, lookup->entries_.size());
  return lookup;
}

const signatures::CompiledSignature* LazyVerifyLookup::signature(std::uint32_t id) const {
  if (entries_.empty()) return nullptr;
  const auto it = entries_.find(id);
  if (it == entries_.end()) return nullptr;
  const Entry& entry = *it->second;
  // A failed resolve is remembered as an empty optional, so an id whose candidates all fail is not
  // compiled again. If resolve throws, the flag stays unset and the next hit of the id retries.
  std::call_once(entry.once, [&] { entry.signature = resolve(entry.candidates); });
  return entry.signature ? &*entry.signature : nullptr;
}

std::optional<signatures::CompiledSignature> LazyVerifyLookup::resolve(
    const std::vector<Candidate>& candidates) const {
  utils::sys::Clock& clock = utils::sys::default_env();
  const auto started = clock.steady_now();
  std::optional<signatures::CompiledSignature> out;
  std::uint64_t compiled_now = 0;
  // With candidates A, B, C added in that order, C is tried first; B is reached only if C fails to
  // compile.
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    auto code = signatures::compile_quellor_pattern_impl(it->pattern, /*jit=*/false);
    if (code) {
      // fetch_add gives the previous value, so adding one yields an ordinal no other thread gets,
      // and each progress step is logged once.
      compiled_now = compiled_.fetch_add(1) + 1;
      out = signatures::CompiledSignature{.name = it->name,
                                          .pattern = it->pattern,
                                          .members = {},
                                          .regex = std::move(*code),
                                          .id = it->id,
                                          .category = it->category};
      break;
    }
    // This counts candidates, not ids: an id with three broken patterns adds three.
    failed_.fetch_add(1);
    TW_WARN("Inline verify: failed to compile pattern {}: {}", it->name, code.error().message());
  }
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         clock.steady_now() - started)
                         .count();
  // Times of threads compiling different ids are summed, so the total can exceed the elapsed time.
  const std::uint64_t total_nanos =
      compile_nanos_.fetch_add(static_cast<std::uint64_t>(nanos)) + static_cast<std::uint64_t>(nanos);
  // A power of two has one bit set: 128 passes, 96 (64 + 32) does not.
  if (out && compiled_now >= kProgressFirst && std::has_single_bit(compiled_now)) {
    TW_INFO("Inline verify lookup (lazy): {} of {} ids compiled, {:.1f} ms total compile time",
            compiled_now, entries_.size(), static_cast<double>(total_nanos) / 1e6);
  }
  return out;
}

const std::vector<Candidate>* LazyVerifyLookup::candidates(std::uint64_t id) const {
  const auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : &it->second->candidates;
}

}  // namespace tarnwick::hyperscan
