#pragma once
// Test generator of signature database files.
//
// Writes the scrambled database format from a small description: pattern
// lists, name-table entries and metadata. It is written from the format
// description on its own (OpenSSL base64, zlib raw DEFLATE, its own ROT13
// and reversal), so that it and the reader in src/signatures check each
// other. Options produce the malformed variants tests need.
//
// Typical use:
//   test_tools::SigDb db;
//   db.add(test_tools::SigList::FlexDbShe, R"(eval\(\$_POST)", "Backdoor.PHP.1");
//   db.version = "2024.05";
//   ASSERT_TRUE(test_tools::write_sigdb(dir / "main.db", db));
//
// `make_sigdb` gives the file bytes, `sigdb_container` the unscrambled
// container text and `scramble_container` scrambles any container text.
// `synthetic_sigdb` builds a large database for benchmarks.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::test_tools {

// The twelve pattern lists in container line order.
enum class SigList : std::size_t {
  DbShe = 0,
  XDbShe,
  FlexDbShe,
  XFlexDbShe,
  XXFlexDbShe,
  ExceptFlex,
  AdwareSig,
  PhishingSig,
  JsVirSig,
  XJsVirSig,
  SusDb,
  CronDb,
};

// One name-table entry: the identifier as it is written (hex text) and
// the name. Entries are written in order, one per line.
struct SigDbName {
  std::string id;
  std::string name;
};

struct SigDb {
  std::array<std::vector<std::string>, 12> lists;
  std::vector<SigDbName> names;
  // Metadata line (16): written when any of these is set. `metadata_json`
  // is written verbatim (it need not be JSON, or an object) and overrides
  // the other two, which become {"version":..,"build-date":..}.
  std::optional<std::string> version;
  std::optional<std::string> build_date;
  std::optional<std::string> metadata_json;

  // Appends `pattern` to `list`; with a name, also a name entry under the
  // pattern's CRC-32 (the reader's id for patterns its clean-up leaves alone).
  SigDb& add(SigList list, std::string pattern, std::optional<std::string> name = std::nullopt);
};

struct SigDbOptions {
  // Drops the '=' padding of the outer base64 (the reader must refuse it).
  bool strip_padding = false;
  // Ends container lines with CR LF instead of LF.
  bool crlf = false;
  // Number of container lines written; default 17 with metadata, else 16.
  // Fewer lines cut the container (11 is one too few for the lists).
  std::optional<std::size_t> line_count;
  // Container lines replaced verbatim (e.g. a bad base64 list line).
  std::map<std::size_t, std::string> raw_lines;
  // Each list's decoded text ends with a line feed, so a one-pattern list
  // has two parts; without it a one-pattern list reads as empty.
  bool list_trailing_lf = true;
  // Surrounding whitespace of the file (the reader ignores it).
  std::string leading;
  std::string trailing;
};

// CRC-32 of a pattern text, and the same as lower-case hex.
[[nodiscard]] std::uint32_t sigdb_id(std::string_view pattern);
[[nodiscard]] std::string sigdb_id_hex(std::string_view pattern);

// Standard base64 with padding (OpenSSL).
[[nodiscard]] std::string sigdb_base64(std::string_view bytes);
// One list line: base64 of the patterns joined by line feeds.
[[nodiscard]] std::string encode_list(const std::vector<std::string>& patterns,
                                      bool trailing_lf = true);

[[nodiscard]] std::string sigdb_container(const SigDb& db, const SigDbOptions& options = {});
[[nodiscard]] std::string scramble_container(std::string_view container,
                                             const SigDbOptions& options = {});
[[nodiscard]] std::string make_sigdb(const SigDb& db, const SigDbOptions& options = {});
// Writes the file; false when it cannot be written.
[[nodiscard]] bool write_sigdb(const std::filesystem::path& path, const SigDb& db,
                               const SigDbOptions& options = {});

// A deterministic database of about `patterns` patterns shaped like real
// signatures (many share prefixes), spread over the PHP, JS, suspicious and
// cron lists, each with a name.
[[nodiscard]] SigDb synthetic_sigdb(std::size_t patterns, std::uint32_t seed = 1);

}  // namespace tarnwick::test_tools
