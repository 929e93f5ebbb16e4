#pragma once
// Content views: for one file, the texts the signature matcher runs against
// (raw, normalised, normalised after deobfuscation, the interpreter's eval
// code, the goto-unwrapped text), captured for the `--content-views` dump.
//
// A capture travels in the file's context (file_context.hpp): the caller
// that wants the views puts `capture_for`'s result there before the scan,
// the content pipeline offers each view to the `record_*` calls with the
// context's capture (none when nobody asked, which costs nothing), and the
// caller takes the capture back afterwards.
//
// Ownership: the context owns the capture; every stored view is an owned
// copy.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tarnwick::scanner::content_views {

struct ContentViews {
  std::string path;
  std::string raw;
  std::string raw_normalized;
  std::optional<std::string> deobfuscated_normalized;
  std::optional<std::string> vm_eval_normalized;
  std::optional<std::string> raw_goto_unwrapped_normalized;
  std::string content_type;
  uint64_t size = 0;

  // Members in ascending key order; views as UTF-8 with invalid sequences
  // replaced by U+FFFD, absent views as null.
  [[nodiscard]] nlohmann::json to_json() const;
};

// A capture for the file at `path` with its raw bytes.
[[nodiscard]] ContentViews capture_for(std::string_view path, std::string_view content);

// The main record after classification and normalisation: content type from
// the flags; with `deobfuscated`, `kept_raw_normalized` (the text before
// deobfuscation) becomes "raw_normalized" and `normalized` becomes
// "deobfuscated_normalized"; otherwise `normalized` is "raw_normalized" and
// the deobfuscated view is cleared. Every `record_*` call does nothing
// without a capture.
void record_main(ContentViews* views, bool is_php, bool is_html, bool deobfuscated,
                 std::optional<std::string_view> kept_raw_normalized, std::string_view normalized);
void record_deobfuscated_normalized(ContentViews* views, std::string_view text);
void record_vm_eval_normalized(ContentViews* views, std::string_view text);
void record_goto_unwrapped_normalized(ContentViews* views, std::string_view text);

}  // namespace tarnwick::scanner::content_views
