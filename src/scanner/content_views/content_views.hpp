#pragma once
// Content views: for one file, the texts the signature matcher runs against
// (raw, normalised, normalised after deobfuscation, the interpreter's eval
// code, the goto-unwrapped text), captured for the `--content-views` dump.
//
// The capture is per thread and costs nothing when unused: the content
// pipeline offers each view to `record`, which applies the update only when
// `begin_for` installed a capture on the calling thread. `begin_for`, the
// scan and `take` must therefore run on one thread. Not re-entrant: an
// update must not call `record` again.
//
// Ownership: the thread's slot owns the capture until `take` hands it out;
// every stored view is an owned copy.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

// The calling thread's capture, or null when none is installed.
ContentViews* current();

// Installs a new capture on the calling thread, replacing any earlier one.
void begin_for(std::string_view path, std::string_view content);
// Removes the calling thread's capture and hands it out.
std::optional<ContentViews> take();

// Applies `update` to the calling thread's capture, if there is one.
template <typename Update>
void record(Update&& update) {
  if (ContentViews* views = current()) std::forward<Update>(update)(*views);
}

// The main record after classification and normalisation: content type from
// the flags; with `deobfuscated`, `kept_raw_normalized` (the text before
// deobfuscation) becomes "raw_normalized" and `normalized` becomes
// "deobfuscated_normalized"; otherwise `normalized` is "raw_normalized" and
// the deobfuscated view is cleared.
void record_main(bool is_php, bool is_html, bool deobfuscated,
                 std::optional<std::string_view> kept_raw_normalized, std::string_view normalized);
void record_deobfuscated_normalized(std::string_view text);
void record_vm_eval_normalized(std::string_view text);
void record_goto_unwrapped_normalized(std::string_view text);

}  // namespace tarnwick::scanner::content_views
