// The version and name readers that the engine set runs in its one-time
// cells when it needs them without building the engines.
#include "signatures/signatures.hpp"
#include "utils/debug_form.hpp"
#include "utils/log.hpp"

namespace tarnwick::signatures {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::scanner::engines";

}  // namespace

// Never fails: no path gives "builtin", an unreadable database gives empty text, and a readable
// one without a version also gives empty text.
std::string load_database_version(const std::optional<std::filesystem::path>& avdb_path) {
  if (!avdb_path) return "builtin";
  auto version = SignatureDatabase::read_version(*avdb_path);
  if (!version) {
    TW_DEBUG("Could not read DB version from {}: {}", utils::debug_quote(avdb_path->string()),
             version.error().message());
    return {};
  }
  return std::move(*version);
}

std::shared_ptr<const SignatureNameSet> load_signature_names(
    const std::optional<std::filesystem::path>& avdb_path) {
  auto set = std::make_shared<SignatureNameSet>();
  if (!avdb_path) return set;
  auto names = SignatureDatabase::read_signature_names(*avdb_path);
  if (!names) {
    // An unreadable database is only logged, and callers get the empty set, never a null pointer.
    TW_WARN("Could not read signature names from {}: {}", utils::debug_quote(avdb_path->string()),
            names.error().message());
    return set;
  }
  for (auto& n : *names) set->insert(std::move(n));
  return set;
}

const std::string& DatabaseInfoCells::version() {
  // Concurrent first callers wait for one load and later calls reuse its result, even an empty one
  // after a failure. The returned reference stays valid only as long as this object.
  std::call_once(version_once_, [this] { version_ = load_database_version(avdb_path_); });
  return version_;
}

std::shared_ptr<const SignatureNameSet> DatabaseInfoCells::names() {
  // Uses its own flag, so asking for names does not trigger the version load. The shared pointer
  // lets a caller keep the set beyond this object's life.
  std::call_once(names_once_, [this] { names_ = load_signature_names(avdb_path_); });
  return names_;
}

}  // namespace tarnwick::signatures
