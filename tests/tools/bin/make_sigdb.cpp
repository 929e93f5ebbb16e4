// Writes a signature database file for tests and by hand.
//
//   make_sigdb [options] OUT
//     --desc FILE       description: one item per line, fields split by tabs:
//                         pattern<TAB>LIST<TAB>PATTERN[<TAB>NAME]
//                         name<TAB>HEXID<TAB>NAME
//                         version<TAB>TEXT      build-date<TAB>TEXT
//                         metadata<TAB>RAW-JSON
//                       LIST is a list name such as _FlexDBShe; '#' starts a comment.
//     --synthetic N     a synthetic database of about N patterns instead
//     --strip-padding   drop the base64 padding (malformed)
//     --crlf            CR LF line ends in the container
//     --lines N         write N container lines (11 is malformed)
//     --raw-line N=TEXT replace container line N verbatim
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/sigdb_writer.hpp"

namespace tt = tarnwick::test_tools;

namespace {

constexpr const char* kListNames[] = {"_DBShe",       "X_DBShe",     "_FlexDBShe",
                                      "X_FlexDBShe",  "XX_FlexDBShe", "_ExceptFlex",
                                      "_AdwareSig",   "_PhishingSig", "_JSVirSig",
                                      "X_JSVirSig",   "_SusDB",       "_CronDB"};

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream ss(line);
  std::string f;
  while (std::getline(ss, f, '\t')) out.push_back(f);
  return out;
}

bool read_description(const std::string& path, tt::SigDb& db) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto f = split_tabs(line);
    if (f[0] == "pattern" && f.size() >= 3) {
      std::size_t list = 0;
      while (list < 12 && f[1] != kListNames[list]) ++list;
      if (list == 12) {
        std::fprintf(stderr, "unknown list %s\n", f[1].c_str());
        return false;
      }
      db.add(static_cast<tt::SigList>(list), f[2],
             f.size() >= 4 ? std::optional<std::string>(f[3]) : std::nullopt);
    } else if (f[0] == "name" && f.size() >= 3) {
      db.names.push_back({f[1], f[2]});
    } else if (f[0] == "version" && f.size() >= 2) {
      db.version = f[1];
    } else if (f[0] == "build-date" && f.size() >= 2) {
      db.build_date = f[1];
    } else if (f[0] == "metadata" && f.size() >= 2) {
      db.metadata_json = f[1];
    } else {
      std::fprintf(stderr, "bad description line: %s\n", line.c_str());
      return false;
    }
  }
  return true;
}

int usage() {
  std::fprintf(stderr,
               "usage: make_sigdb [--desc FILE | --synthetic N] [--strip-padding] [--crlf] "
               "[--lines N] [--raw-line N=TEXT] OUT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  tt::SigDb db;
  tt::SigDbOptions options;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "--desc" && has_value) {
      if (!read_description(argv[++i], db)) return 1;
    } else if (a == "--synthetic" && has_value) {
      db = tt::synthetic_sigdb(std::stoul(argv[++i]));
    } else if (a == "--strip-padding") {
      options.strip_padding = true;
    } else if (a == "--crlf") {
      options.crlf = true;
    } else if (a == "--lines" && has_value) {
      options.line_count = std::stoul(argv[++i]);
    } else if (a == "--raw-line" && has_value) {
      const std::string v = argv[++i];
      const auto eq = v.find('=');
      if (eq == std::string::npos) return usage();
      options.raw_lines[std::stoul(v.substr(0, eq))] = v.substr(eq + 1);
    } else if (!a.starts_with("--") && out.empty()) {
      out = a;
    } else {
      return usage();
    }
  }
  if (out.empty()) return usage();
  if (!tt::write_sigdb(out, db, options)) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
