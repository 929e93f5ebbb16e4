/*
 * Builds signature database files in two stages. Pattern lists, names and metadata first become
 * base64 lines of a container text; that text is then deflated, base64-encoded as a whole, shifted
 * by ROT13 and reversed. make_sigdb chains the stages with the same options, and write_sigdb puts
 * the result on disk. synthetic_sigdb fills a SigDb from a seeded generator through SigDb::add,
 * which ties a name to its pattern by CRC. Deflate errors throw, while a file that cannot be
 * opened gives false.
 */
#include "sigdb_writer.hpp"

#include <openssl/evp.h>
#include <zlib.h>

#include <fstream>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

namespace tarnwick::test_tools {
namespace {

// Raw DEFLATE (negative window bits: no zlib header or trailer).
std::string raw_deflate(std::string_view in) {
  z_stream zs{};
  if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  // The buffer holds the worst case for this input, so a single deflate call with Z_FINISH must
  // reach the end of the stream; any other result is treated as an error.
  std::string out(deflateBound(&zs, in.size()) + 16, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  if (deflate(&zs, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate failed");
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

// Unset fields are left out rather than written empty: with version 5 and no build date the text
// is {"version":"5"}.
std::string metadata_text(const SigDb& db) {
  if (db.metadata_json) return *db.metadata_json;
  std::string json = "{";
  auto add = [&](std::string_view key, const std::optional<std::string>& v) {
    if (!v) return;
    // A length above 1 means a member already follows the opening brace, so a comma is due.
    if (json.size() > 1) json += ",";
    std::string escaped;
    for (char c : *v) {
      if (c == '"' || c == '\\') escaped.push_back('\\');
      escaped.push_back(c);
    }
    json += fmt::format("\"{}\":\"{}\"", key, escaped);
  };
  add("version", db.version);
  add("build-date", db.build_date);
  return json + "}";
}

bool has_metadata(const SigDb& db) {
  return db.metadata_json || db.version || db.build_date;
}

}  // namespace

SigDb& SigDb::add(SigList list, std::string pattern, std::optional<std::string> name) {
  // The id is computed before the next line moves the pattern away.
  if (name) names.push_back({sigdb_id_hex(pattern), *name});
  lists[static_cast<std::size_t>(list)].push_back(std::move(pattern));
  return *this;
}

std::uint32_t sigdb_id(std::string_view pattern) {
  return static_cast<std::uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(pattern.data()), static_cast<uInt>(pattern.size())));
}

// The hex text is not padded: a CRC of 0x0000ABCD gives "abcd".
std::string sigdb_id_hex(std::string_view pattern) { return fmt::format("{:x}", sigdb_id(pattern)); }

std::string sigdb_base64(std::string_view bytes) {
  // Four characters for each started group of three bytes, plus one for the NUL that
  // EVP_EncodeBlock appends. For 4 bytes that is 4 * 2 + 1 = 9; the call returns 8, and the resize
  // drops the NUL.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::string encode_list(const std::vector<std::string>& patterns, bool trailing_lf) {
  // An empty list gives an empty line even with trailing_lf, which keeps it apart from a list
  // holding one empty pattern ("\n", encoded as "Cg==").
  if (patterns.empty()) return "";
  std::string text;
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    if (i > 0) text += "\n";
    text += patterns[i];
  }
  if (trailing_lf) text += "\n";
  return sigdb_base64(text);
}

// Line positions carry the meaning: 0 to 11 are the lists in SigList order, 14 the ids, 15 the
// names and 16 the metadata. The pushes below must keep that order.
std::string sigdb_container(const SigDb& db, const SigDbOptions& options) {
  std::vector<std::string> lines;
  for (const auto& list : db.lists) lines.push_back(encode_list(list, options.list_trailing_lf));
  lines.emplace_back();  // 12 and 13 are not read
  lines.emplace_back();
  std::string ids;
  std::string names;
  for (const auto& n : db.names) {
    // Ids and names are matched by line number across two separate lines of the container, so both
    // texts grow by one line per entry.
    ids += n.id + "\n";
    names += n.name + "\n";
  }
  lines.push_back(sigdb_base64(ids));
  lines.push_back(sigdb_base64(names));
  if (has_metadata(db)) lines.push_back(sigdb_base64(metadata_text(db)));
  const std::size_t count = options.line_count.value_or(lines.size());
  // Cuts the container or pads it with empty lines. Replacements come afterwards, so an index at
  // or past the final count is ignored; a line_count of 18 makes index 17 replaceable.
  lines.resize(count);
  for (const auto& [index, text] : options.raw_lines) {
    if (index < lines.size()) lines[index] = text;
  }
  // Every line gets its line end, so trailing empty lines still count.
  const std::string_view eol = options.crlf ? "\r\n" : "\n";
  std::string container;
  for (const auto& l : lines) {
    container += l;
    container += eol;
  }
  return container;
}

// Padding is stripped while it is still at the end, before the reversal moves it to the front. The
// base64 text "TQ==" becomes "GD==" by ROT13 and then "==DG"; digits and signs pass through the
// shift unchanged.
std::string scramble_container(std::string_view container, const SigDbOptions& options) {
  std::string b64 = sigdb_base64(raw_deflate(container));
  if (options.strip_padding) {
    while (!b64.empty() && b64.back() == '=') b64.pop_back();
  }
  for (char& c : b64) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>('a' + (c - 'a' + 13) % 26);
    if (c >= 'A' && c <= 'Z') c = static_cast<char>('A' + (c - 'A' + 13) % 26);
  }
  // Base64 is ASCII, so reversing bytes reverses characters.
  std::string reversed(b64.rbegin(), b64.rend());
  return options.leading + reversed + options.trailing;
}

std::string make_sigdb(const SigDb& db, const SigDbOptions& options) {
  return scramble_container(sigdb_container(db, options), options);
}

bool write_sigdb(const std::filesystem::path& path, const SigDb& db, const SigDbOptions& options) {
  // The file is opened and truncated before the bytes are built, so an exception from make_sigdb
  // leaves an empty file behind.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const std::string bytes = make_sigdb(db, options);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

SigDb synthetic_sigdb(std::size_t patterns, std::uint32_t seed) {
  static const char* const kCalls[] = {"eval", "assert", "system", "exec", "passthru",
                                       "shell_exec", "preg_replace", "create_function",
                                       "include", "require_once", "file_put_contents", "fwrite"};
  static const char* const kWrappers[] = {"base64_decode", "gzinflate", "gzuncompress",
                                          "str_rot13", "strrev", "hex2bin", "urldecode"};
  static const char* const kSources[] = {"_POST", "_GET", "_REQUEST", "_COOKIE", "_SERVER"};
  static const char* const kJs[] = {"document\\.write\\(unescape\\(",
                                    "eval\\(function\\(p,a,c,k,e,",
                                    "window\\.location\\s*=\\s*['\"]https?://",
                                    "String\\.fromCharCode\\("};
  // One generator feeds every choice below, so adding or removing a draw changes the patterns that
  // come after it.
  std::mt19937 rng(seed);
  auto pick = [&](auto& arr) { return arr[rng() % std::size(arr)]; };
  auto word = [&](std::size_t len) {
    std::string w;
    for (std::size_t i = 0; i < len; ++i) w.push_back(static_cast<char>('a' + rng() % 26));
    return w;
  };
  SigDb db;
  for (std::size_t n = 0; n < patterns; ++n) {
    // Shares out of 100: 0 to 69 PHP, 70 to 84 JS, 85 to 94 suspicious, 95 to 99 cron.
    const unsigned kind = rng() % 100;
    std::string p;
    SigList list = SigList::FlexDbShe;
    if (kind < 70) {
      switch (rng() % 4) {
        case 0:
          p = fmt::format(R"({}\s*\(\s*{}\s*\(\s*\${}\[['"]{}['"]\])", pick(kCalls), pick(kWrappers),
                          pick(kSources), word(4 + rng() % 6));
          break;
        case 1:
          p = fmt::format(R"(\${}\s*=\s*['"]{}['"];\s*{}\()", word(3 + rng() % 5),
                          word(8 + rng() % 16), pick(kCalls));
          break;
        case 2:
          // Doubled braces are literal braces to fmt, so {{{},}} with 37 prints {37,}, a minimum
          // repeat count. The count here runs from 20 to 219.
          p = fmt::format(R"({}\({}\(['"][a-z0-9+/=]{{{},}}{})", pick(kCalls), pick(kWrappers),
                          20 + rng() % 200, word(6));
          break;
        default:
          p = fmt::format(R"(<\?php\s+/\*{}\*/\s*{}\s*\()", word(10 + rng() % 10), pick(kCalls));
          break;
      }
    } else if (kind < 85) {
      list = SigList::JsVirSig;
      p = fmt::format(R"({}{}[a-z]{{{}}})", pick(kJs), word(5 + rng() % 8), 1 + rng() % 9);
    } else if (kind < 95) {
      list = SigList::SusDb;
      p = fmt::format(R"({}\s*\(\s*\${}\s*\.\s*['"]{}['"])", pick(kCalls), word(4 + rng() % 4),
                      word(6 + rng() % 6));
    } else {
      list = SigList::CronDb;
      p = fmt::format(R"(\*/\d+\s+\*\s+\*\s+\*\s+\*\s+(?:wget|curl)\s+[^|]+{}\.sh)",
                      word(6 + rng() % 6));
    }
    // The running number keeps names distinct even when the three random letters repeat.
    db.add(list, p, fmt::format("SMW-SA-{}-{}", n, word(3)));
  }
  db.version = fmt::format("synthetic-{}", seed);
  db.build_date = "2024-01-01";
  return db;
}

}  // namespace tarnwick::test_tools
