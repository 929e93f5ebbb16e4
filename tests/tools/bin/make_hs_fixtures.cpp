// Writes a Hyperscan database directory for tests and by hand.
//
//   make_hs_fixtures [--serialized] [--version TEXT] [--broken] OUT_DIR [SPEC...]
//     SPEC          FAMILY:ID:EXPRESSION, FAMILY one of php, js, sus, cron,
//                   combined, susext, early_filter (e.g. php:1001:eval\(\$_POST)
//     --serialized  write hs_serialize_database output instead of in-place images
//     --version     text of version.txt
//     --broken      write the broken variants under OUT_DIR instead
//     --synthetic N the families of `make_sigdb --synthetic N` (same patterns
//                   and ids), for scanning with that database
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/hs_fixture_writer.hpp"
#include "tools/sigdb_writer.hpp"

namespace tt = tarnwick::test_tools;

namespace {

std::vector<tt::HsPattern>* family(tt::HsFixtureSet& set, std::string_view name) {
  if (name == "php") return &set.php;
  if (name == "js") return &set.js;
  if (name == "sus") return &set.sus;
  if (name == "cron") return &set.cron;
  if (name == "combined") return &set.combined;
  if (name == "susext") return &set.susext;
  if (name == "early_filter") return &set.early_filter;
  return nullptr;
}

bool add_spec(tt::HsFixtureSet& set, const std::string& spec) {
  const auto first = spec.find(':');
  const auto second = first == std::string::npos ? first : spec.find(':', first + 1);
  if (second == std::string::npos) return false;
  auto* list = family(set, std::string_view(spec).substr(0, first));
  if (!list) return false;
  char* end = nullptr;
  const std::string id_text = spec.substr(first + 1, second - first - 1);
  const unsigned long id = std::strtoul(id_text.c_str(), &end, 10);
  if (id_text.empty() || *end != '\0' || id > 0xffffffffUL) return false;
  list->push_back({spec.substr(second + 1), static_cast<unsigned>(id)});
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  tt::HsFixtureSet set;
  tt::HsForm form = tt::HsForm::Image;
  bool broken = false;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--serialized") {
      form = tt::HsForm::Serialized;
    } else if (arg == "--broken") {
      broken = true;
    } else if (arg == "--synthetic" && i + 1 < argc) {
      set = tt::hs_fixture_from_sigdb(tt::synthetic_sigdb(std::stoul(argv[++i])));
    } else if (arg == "--version" && i + 1 < argc) {
      set.version = argv[++i];
    } else if (out.empty()) {
      out = arg;
    } else if (!add_spec(set, arg)) {
      std::fprintf(stderr, "bad pattern spec: %s\n", arg.c_str());
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr,
                 "usage: make_hs_fixtures [--serialized] [--version TEXT] [--broken] [--synthetic N] OUT_DIR "
                 "[FAMILY:ID:EXPRESSION...]\n");
    return 2;
  }
  const std::string err =
      broken ? tt::write_broken_variants(out) : tt::write_hs_fixture_set(out, set, form);
  if (!err.empty()) {
    std::fprintf(stderr, "make_hs_fixtures: %s\n", err.c_str());
    return 1;
  }
  return 0;
}
