/*
 * Turns JSON text into a value while refusing duplicate members, excess depth and trailing bytes,
 * then gives typed access to the result. parse_strict() runs nlohmann's SAX reader over a
 * StrictBuilder, which attaches each value to the innermost open container and tracks the path
 * needed for messages. A handler that returns false stops the reader, and the first error text
 * recorded is the one the caller sees. Afterwards JsonView walks the finished value by pointer and
 * extends paths with the same helpers, so parse errors and type errors name places alike.
 */
#include "utils/strict_json.hpp"

#include <fmt/format.h>

#include <limits>

#include "utils/debug_form.hpp"

namespace tarnwick::utils {
namespace {

using nlohmann::json;

// ".name" for plain names, else ["quoted"] in the debug form.
std::string member_path(std::string_view parent, std::string_view name) {
  bool plain = !name.empty();
  for (const char c : name) {
    // Plain ASCII ranges keep the result independent of the locale. A name such as "a.b" fails on
    // the dot and is quoted, so it can't be mistaken for member b of member a.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) plain = false;
  }
  if (plain) return fmt::format("{}.{}", parent, name);
  return fmt::format("{}[{}]", parent, debug_quote(name));
}

std::string element_path(std::string_view parent, size_t index) {
  return fmt::format("{}[{}]", parent, index);
}

// Builds the value while reading. Containers are held by pointer into the
// value being built: a child is only ever appended to the innermost open
// container, so outer pointers stay valid.
class StrictBuilder final : public nlohmann::json_sax<json> {
 public:
  explicit StrictBuilder(size_t max_depth) : max_depth_(max_depth) {}

  bool null() override { return put(json(nullptr)); }
  bool boolean(bool v) override { return put(json(v)); }
  bool number_integer(number_integer_t v) override { return put(json(v)); }
  bool number_unsigned(number_unsigned_t v) override { return put(json(v)); }
  bool number_float(number_float_t v, const string_t&) override { return put(json(v)); }
  bool string(string_t& v) override { return put(json(std::move(v))); }
  bool binary(binary_t&) override { return refuse("binary values are not JSON"); }

  bool start_object(std::size_t) override { return open(json::object()); }
  bool key(string_t& name) override {
    // A key event arrives between the start and the end of an object, so the stack holds at least
    // that object's frame here.
    Frame& f = stack_.back();
    // The check has to come before the value is read: place() assigns through operator[], which
    // would silently overwrite the earlier member.
    if (f.container->contains(name)) {
      return refuse(fmt::format("duplicate member {} in the object at {}", debug_quote(name),
                                path_of_open()));
    }
    f.key = std::move(name);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(json::array()); }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    // The reader counts the offending byte itself; offsets here start at 0.
    const size_t at = position == 0 ? 0 : position - 1;
    if (error_.empty()) {
      // done_ separates the two cases: in "{} ]" the fourth byte is at fault after the object has
      // closed, so position 4 becomes byte 3 and the text speaks of trailing bytes.
      if (done_) {
        error_ = fmt::format("trailing bytes after the document at byte {}", at);
      } else {
        error_ = fmt::format("syntax error at byte {} (in {}): {}", at, path_here(),
                             json_error_without_input(strip_prefix(ex.what())));
      }
    }
    return false;
  }

  // Byte offsets of SAX refusals are not handed to the handler; the
  // caller adds the reader's position.
  [[nodiscard]] const std::string& error() const { return error_; }
  json take() { return std::move(root_); }

 private:
  struct Frame {
    json* container;
    std::string path;
    std::string key;  // pending member name (objects)
  };

  static std::string strip_prefix(std::string_view what) {
    // nlohmann's texts start "[json.exception.parse_error.101] parse error at ...: ".
    const auto colon = what.find(": ");
    // rfind with start 0 tests for a prefix. The first ": " then ends the tag and nlohmann's own
    // position, leaving the description after it; text of another shape is returned whole.
    if (what.rfind("[json.exception", 0) == 0 && colon != std::string_view::npos) {
      what.remove_prefix(colon + 2);
    }
    return std::string(what);
  }

  std::string path_of_open() const { return stack_.empty() ? "$" : stack_.back().path; }
  // The path of the value about to be read.
  std::string path_here() const {
    if (stack_.empty()) return "$";
    const Frame& f = stack_.back();
    if (f.container->is_object()) {
      return f.key.empty() ? f.path : member_path(f.path, f.key);
    }
    // The size of an array is the index its next element will get: with two elements read at $.a,
    // the path is $.a[2].
    return element_path(f.path, f.container->size());
  }

  bool refuse(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }

  // Places `v` where the next value goes; returns its slot.
  json* place(json v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Frame& f = stack_.back();
    if (f.container->is_object()) {
      // key() has found the name absent, so this inserts a null that the next line fills. Clearing
      // the key afterwards makes path_here() name the object itself until the next key.
      json& slot = (*f.container)[f.key];
      slot = std::move(v);
      f.key.clear();
      return &slot;
    }
    // push_back may move earlier elements, but those are finished and no frame points at them.
    f.container->push_back(std::move(v));
    return &f.container->back();
  }

  bool put(json v) {
    if (stack_.empty()) done_ = true;
    place(std::move(v));
    return true;
  }

  bool open(json empty) {
    // stack_ holds the open containers, so with a limit of 64 the 64th nested bracket is accepted
    // and the 65th refused; scalars add no level.
    if (stack_.size() >= max_depth_) {
      return refuse(fmt::format("nesting deeper than {} levels at {}", max_depth_, path_here()));
    }
    // Must run before place(), which clears the pending key and lengthens the array: the first
    // child of $.a is $.a[0], and asked afterwards the path would read $.a[1].
    std::string path = path_here();
    json* slot = place(std::move(empty));
    stack_.push_back(Frame{slot, std::move(path), {}});
    return true;
  }

  bool close() {
    stack_.pop_back();
    if (stack_.empty()) done_ = true;
    return true;
  }

  const size_t max_depth_;
  json root_;
  std::vector<Frame> stack_;
  bool done_ = false;  // the top-level value is complete
  std::string error_;
};

}  // namespace

std::string json_error_without_input(std::string_view what) {
  const auto cut = what.find("; last read");
  return std::string(what.substr(0, cut));
}

Result<nlohmann::json> parse_strict(std::string_view text, const StrictJsonLimits& limits) {
  StrictBuilder builder(limits.max_depth);
  bool ok = false;
  try {
    // The last argument is the reader's strict mode, which makes it check for the end of input
    // after the value; without it trailing bytes would pass unnoticed.
    ok = json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, true);
  } catch (const std::exception& e) {
    return fail(fmt::format("JSON: unreadable document: {}", e.what()));
  }
  if (!ok) {
    if (builder.error().empty()) return fail("JSON: unreadable document");
    return fail("JSON: " + builder.error());
  }
  return builder.take();
}

std::string_view json_kind(const json& value) {
  switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::object: return "an object";
    case json::value_t::array: return "an array";
    case json::value_t::string: return "a string";
    case json::value_t::boolean: return "a boolean";
    // The parser stores an integer without a minus sign as unsigned, so a signed one read from
    // text was written with a minus.
    case json::value_t::number_integer: return "a negative integer";
    case json::value_t::number_unsigned: return "an unsigned integer";
    case json::value_t::number_float: return "a fractional number";
    case json::value_t::binary: return "binary data";
    case json::value_t::discarded: break;
  }
  return "nothing";
}

Error JsonView::wrong_kind(std::string_view expected) const {
  return Error(fmt::format("JSON: {}: expected {}, found {}", path_, expected, json_kind(*value_)));
}

// A member that is null is reported as missing too, because optional_member() answers none for it.
Result<JsonView> JsonView::member(std::string_view name) const {
  auto found = optional_member(name);
  if (!found) return fail(std::move(found).error());
  if (!*found) return fail(fmt::format("JSON: {}: missing member {}", path_, debug_quote(name)));
  return **found;
}

Result<std::optional<JsonView>> JsonView::optional_member(std::string_view name) const {
  if (!value_->is_object()) return fail(wrong_kind("an object"));
  const auto it = value_->find(name);
  if (it == value_->end() || it->is_null()) return std::optional<JsonView>();
  return std::optional<JsonView>(JsonView(*it, member_path(path_, name)));
}

Result<std::vector<JsonView>> JsonView::elements() const {
  if (!value_->is_array()) return fail(wrong_kind("an array"));
  std::vector<JsonView> out;
  out.reserve(value_->size());
  for (size_t i = 0; i < value_->size(); ++i) {
    out.emplace_back((*value_)[i], element_path(path_, i));
  }
  return out;
}

Result<std::vector<std::pair<std::string, JsonView>>> JsonView::members() const {
  if (!value_->is_object()) return fail(wrong_kind("an object"));
  std::vector<std::pair<std::string, JsonView>> out;
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    out.emplace_back(it.key(), JsonView(it.value(), member_path(path_, it.key())));
  }
  return out;
}

Result<std::string> JsonView::string() const {
  if (!value_->is_string()) return fail(wrong_kind("a string"));
  return value_->get<std::string>();
}

Result<bool> JsonView::boolean() const {
  if (!value_->is_boolean()) return fail(wrong_kind("a boolean"));
  return value_->get<bool>();
}

Result<uint64_t> JsonView::u64() const {
  // Tested first because is_number_integer() is true for unsigned values as well; those above the
  // signed maximum would come out of get<int64_t>() negative and be refused.
  if (value_->is_number_unsigned()) return value_->get<uint64_t>();
  if (value_->is_number_integer() && value_->get<int64_t>() >= 0) {
    return static_cast<uint64_t>(value_->get<int64_t>());
  }
  return fail(wrong_kind("an unsigned integer"));
}

Result<int64_t> JsonView::i64() const {
  if (value_->is_number_unsigned()) {
    const auto v = value_->get<uint64_t>();
    // Compared while still unsigned: 9223372036854775807 passes, and 9223372036854775808 is
    // refused rather than wrapping to a negative number.
    if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      return fail(fmt::format("JSON: {}: integer out of the signed 64-bit range", path_));
    }
    return static_cast<int64_t>(v);
  }
  if (value_->is_number_integer()) return value_->get<int64_t>();
  return fail(wrong_kind("an integer"));
}

Result<double> JsonView::number() const {
  if (!value_->is_number()) return fail(wrong_kind("a number"));
  // Integers beyond 2^53 in size may be rounded, as a double can't hold all of them exactly.
  return value_->get<double>();
}

}  // namespace tarnwick::utils
