// The content-views capture and its JSON form.
#include "scanner/content_views/content_views.hpp"

#include <optional>
#include <string>

#include "utils/debug_form.hpp"

namespace tarnwick::scanner::content_views {
namespace {

// An unset view becomes JSON null while a recorded but empty one becomes "", so a reader can tell
// a step that recorded nothing from one that yielded no text.
nlohmann::json view_json(const std::optional<std::string>& view) {
  if (!view) return nullptr;
  return utils::utf8_lossy(*view);
}

}  // namespace

// The path is converted to valid UTF-8 here, but `raw` keeps the exact bytes until `to_json`.
// `size` counts those original bytes, so it can differ from the length of the dumped "raw" text
// once invalid bytes are replaced.
ContentViews capture_for(std::string_view path, std::string_view content) {
  ContentViews views;
  views.path = utils::utf8_lossy(path);
  views.raw = std::string(content);
  views.size = content.size();
  return views;
}

void record_main(ContentViews* views, bool is_php, bool is_html, bool deobfuscated,
                 std::optional<std::string_view> kept_raw_normalized, std::string_view normalized) {
  if (views == nullptr) return;
  // PHP wins when both flags are set.
  views->content_type = is_php ? "php" : (is_html ? "html" : "other");
  if (deobfuscated) {
    // This field is not optional, so a missing kept text is stored as empty and dumped as "", not
    // null.
    views->raw_normalized = std::string(kept_raw_normalized.value_or(std::string_view{}));
    views->deobfuscated_normalized = std::string(normalized);
  } else {
    views->raw_normalized = std::string(normalized);
    views->deobfuscated_normalized.reset();
  }
}

void record_deobfuscated_normalized(ContentViews* views, std::string_view text) {
  if (views != nullptr) views->deobfuscated_normalized = std::string(text);
}

void record_vm_eval_normalized(ContentViews* views, std::string_view text) {
  if (views != nullptr) views->vm_eval_normalized = std::string(text);
}

void record_goto_unwrapped_normalized(ContentViews* views, std::string_view text) {
  if (views != nullptr) views->raw_goto_unwrapped_normalized = std::string(text);
}

nlohmann::json ContentViews::to_json() const {
  // nlohmann::json keeps object members in key order.
  nlohmann::json views_json = nlohmann::json::object();
  views_json["deobfuscated_normalized"] = view_json(deobfuscated_normalized);
  views_json["raw"] = utils::utf8_lossy(raw);
  views_json["raw_goto_unwrapped_normalized"] = view_json(raw_goto_unwrapped_normalized);
  views_json["raw_normalized"] = utils::utf8_lossy(raw_normalized);
  views_json["vm_eval_normalized"] = view_json(vm_eval_normalized);

  nlohmann::json out = nlohmann::json::object();
  out["content_type"] = content_type;
  // Presence counts, not content: a recorded view that is empty still makes this true.
  out["deobfuscated"] = deobfuscated_normalized.has_value() || vm_eval_normalized.has_value() ||
                        raw_goto_unwrapped_normalized.has_value();
  out["path"] = path;
  out["size"] = size;
  out["views"] = std::move(views_json);
  return out;
}

}  // namespace tarnwick::scanner::content_views
