#pragma once
// Content digests, the SHA-256 ignore list's exit and the small path and
// extension classifiers of the scanner core (private to it).
//
// Pure functions of their inputs, safe on every thread; each is linear in
// its input. The digests are byte-exact outside the program: the whitelist
// database stores `whitelist_text_hash` digests and reports carry
// `compute_sha1`.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scanner/detection.hpp"
#include "whitelist/whitelist.hpp"

namespace tarnwick::scanner {

// SHA-1 stored in a detection: plain for ELF content, else over the
// normalised text with only bytes 0x21..0x7F kept.
std::string compute_sha1(std::string_view content);
// SHA-1 looked up in the whitelist for a text file: comments stripped
// before a real __halt_compiler, the tail kept unchanged.
std::string whitelist_text_hash(std::string_view content);
std::array<uint8_t, 32> sha256_bytes(std::string_view content);
std::string sha256_hex(std::string_view content);
// The hash when present and non-empty, else "" after a warning.
std::string sha256_or_warn(const std::optional<std::string>& hash, std::string_view path,
                           std::string_view context);
// Paths under /var/spool/cron (ASCII case ignored); false for non-UTF-8
// (the cron family's rule, `filters::cron_family_applies`).
bool is_crontab_file(std::string_view path);
// Fonts, media and wasm: never scanned. `extension` is lower case.
bool is_pure_binary_extension(std::string_view extension);

// Moves detections whose SHA-256 is on `list` out of `detections`; returns
// them re-filed as IgnoredByHash.
std::vector<Detection> extract_ignored(const whitelist::ReloadableIgnoreHashList& list,
                                       std::vector<Detection>& detections);

}  // namespace tarnwick::scanner
