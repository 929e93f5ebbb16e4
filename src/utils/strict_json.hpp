#pragma once
// A strict reader for JSON that comes from servers and other untrusted
// peers.
//
// `parse_strict` reads one document through nlohmann's SAX interface and
// builds the value itself, so that it can refuse what a lenient reader
// would let pass: a member name given twice in one object, bytes after the
// document, nesting deeper than `StrictJsonLimits::max_depth` (checked
// while reading, so even 100,000 open brackets end in an error, never in
// deep recursion), and any syntax error. Each error names where it is: the
// byte offset and the path of the value ("$.results[3].sha256").
//
// `JsonView` reads a parsed value with types checked: each accessor
// returns an error naming the path and what was expected ("$.ttl:
// expected an unsigned integer, found a string"), so a client never acts
// on a value of the wrong kind.
//
// Nothing here keeps state; values belong to the caller. Error texts hold
// paths, member names and kinds, never member values.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/error.hpp"

namespace tarnwick::utils {

struct StrictJsonLimits {
  // Answers of the cloud services nest a few levels; far deeper input is
  // hostile and would make the value's own destruction recursive.
  size_t max_depth = 64;
};

// The document in `text`, or an error starting "JSON: " that names the
// fault and where it is.
[[nodiscard]] Result<nlohmann::json> parse_strict(std::string_view text,
                                                  const StrictJsonLimits& limits = {});

// nlohmann's error text without the "; last read: '...'" excerpt of the
// input, which could hold a credential from the document.
[[nodiscard]] std::string json_error_without_input(std::string_view what);

// The kind of a JSON value as messages name it ("a string", "an object").
[[nodiscard]] std::string_view json_kind(const nlohmann::json& value);

// A read-only view of one value and its path inside the document. The
// viewed document must outlive the view.
class JsonView {
 public:
  explicit JsonView(const nlohmann::json& root) : value_(&root), path_("$") {}
  JsonView(const nlohmann::json& value, std::string path)
      : value_(&value), path_(std::move(path)) {}

  [[nodiscard]] const nlohmann::json& value() const { return *value_; }
  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] bool is_null() const { return value_->is_null(); }

  // The member `name` of an object; an error when this is no object or
  // the member is missing.
  [[nodiscard]] Result<JsonView> member(std::string_view name) const;
  // As `member`, but a missing member (or a null one) gives none; a value
  // that is not an object is still an error.
  [[nodiscard]] Result<std::optional<JsonView>> optional_member(std::string_view name) const;
  // The elements of an array, with their paths.
  [[nodiscard]] Result<std::vector<JsonView>> elements() const;
  // The members of an object in name order, with their paths.
  [[nodiscard]] Result<std::vector<std::pair<std::string, JsonView>>> members() const;

  [[nodiscard]] Result<std::string> string() const;
  [[nodiscard]] Result<bool> boolean() const;
  [[nodiscard]] Result<uint64_t> u64() const;
  [[nodiscard]] Result<int64_t> i64() const;
  // Any number, integers included.
  [[nodiscard]] Result<double> number() const;

 private:
  [[nodiscard]] Error wrong_kind(std::string_view expected) const;

  const nlohmann::json* value_;
  std::string path_;
};

}  // namespace tarnwick::utils
