/*
 * Turns lists of expressions into Hyperscan databases and writes them to disk, one file per
 * non-empty family. A fixture set goes family by family through compilation, then through either
 * serialization or a raw copy of the database's memory, and the resulting bytes go to a file. Byte
 * producers signal failure with an empty string and a message in `error`; writers return the
 * message itself, with "" for success. The raw copy swaps the process-wide database allocator and
 * restores it afterwards, so no other thread may create or free databases meanwhile.
 */
#include "tools/hs_fixture_writer.hpp"

#include <dlfcn.h>
#include <hs.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <system_error>

#include <fmt/format.h>

namespace tarnwick::test_tools {
namespace {

constexpr std::size_t kPageBytes = 4096;

// Page-aligned blocks: the in-memory image then has the same alignment at
// the start of a memory map as it had where Hyperscan built it.
void* page_alloc(std::size_t size) {
  // aligned_alloc wants a size that is a multiple of the alignment, so 5000 bytes become 8192. A
  // request for 0 still gets one page.
  const std::size_t rounded = (size + kPageBytes - 1) / kPageBytes * kPageBytes;
  return std::aligned_alloc(kPageBytes, rounded == 0 ? kPageBytes : rounded);
}
void page_free(void* ptr) { std::free(ptr); }

// A test binary loads both the full library (the compiler) and the runtime
// the program links, each with its own allocator settings, and a symbol
// resolves to only one of them. The compiler's copy must see the page
// allocator, and whichever copy frees the database must agree with it.
void set_database_allocator_everywhere(hs_alloc_t alloc, hs_free_t free_fn) {
  using Setter = hs_error_t (*)(hs_alloc_t, hs_free_t);
  hs_set_database_allocator(alloc, free_fn);
  for (const char* lib : {"libhs.so.5", "libhs_runtime.so.5"}) {
    // RTLD_NOLOAD yields a handle only for a library already in the process, so this never brings
    // in another copy; a library that is not loaded is skipped. The dlclose below only drops the
    // reference taken here.
    void* handle = ::dlopen(lib, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) continue;
    if (auto* set = reinterpret_cast<Setter>(::dlsym(handle, "hs_set_database_allocator"))) {
      set(alloc, free_fn);
    }
    ::dlclose(handle);
  }
}

// Compiles; the allocator in force decides where the database lives.
hs_database_t* compile(const std::vector<HsPattern>& patterns, std::string* error) {
  // The three arrays run in parallel, one slot per pattern. The expression pointers borrow from
  // `patterns`, which must stay unchanged until the compile call returns.
  std::vector<const char*> exprs;
  std::vector<unsigned> flags;
  std::vector<unsigned> ids;
  for (const auto& p : patterns) {
    exprs.push_back(p.expression.c_str());
    flags.push_back(p.flags);
    ids.push_back(p.id);
  }
  hs_database_t* db = nullptr;
  hs_compile_error_t* err = nullptr;
  const hs_error_t rc =
      hs_compile_multi(exprs.data(), flags.data(), ids.data(), static_cast<unsigned>(exprs.size()),
                       HS_MODE_BLOCK, nullptr, &db, &err);
  if (rc != HS_SUCCESS) {
    // err->expression is the index of the offending pattern, so 1 means the second in the list; it
    // is negative when the error belongs to no single expression.
    if (error) {
      *error = fmt::format("hs_compile_multi failed ({}): {} (expression {})", rc,
                           err && err->message ? err->message : "?", err ? err->expression : -1);
    }
    hs_free_compile_error(err);
    return nullptr;
  }
  return db;
}

std::string serialized_bytes(const std::vector<HsPattern>& patterns, std::string* error) {
  hs_database_t* db = compile(patterns, error);
  if (!db) return {};
  char* bytes = nullptr;
  std::size_t length = 0;
  std::string out;
  if (hs_serialize_database(db, &bytes, &length) == HS_SUCCESS) {
    out.assign(bytes, length);
    std::free(bytes);  // the misc allocator is the default (malloc)
  } else if (error) {
    *error = "hs_serialize_database failed";
  }
  hs_free_database(db);
  return out;
}

std::string image_bytes(const std::vector<HsPattern>& patterns, std::string* error) {
  set_database_allocator_everywhere(page_alloc, page_free);
  std::string out;
  hs_database_t* db = compile(patterns, error);
  if (db) {
    std::size_t size = 0;
    // A misaligned address shows that the compiler's copy of the library did not use page_alloc,
    // so the image is refused.
    if (reinterpret_cast<std::uintptr_t>(db) % kPageBytes != 0) {
      if (error) *error = "database allocator was not used (image not page-aligned)";
    } else if (hs_database_size(db, &size) != HS_SUCCESS) {
      if (error) *error = "hs_database_size failed";
    } else {
      out.assign(reinterpret_cast<const char*>(db), size);
    }
    hs_free_database(db);
  }
  // Null arguments bring back Hyperscan's default allocator. This comes after hs_free_database so
  // that the block is released by the function paired with its allocation, and failed compiles
  // reach it too.
  set_database_allocator_everywhere(nullptr, nullptr);
  return out;
}

std::string write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return fmt::format("cannot create {}", path.string());
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late write error shows in the stream state tested next.
  out.close();
  return out ? "" : fmt::format("cannot write {}", path.string());
}

}  // namespace

std::string compile_hs_database(const std::vector<HsPattern>& patterns, HsForm form,
                                std::string* error) {
  if (patterns.empty()) {
    if (error) *error = "no patterns";
    return {};
  }
  return form == HsForm::Serialized ? serialized_bytes(patterns, error)
                                    : image_bytes(patterns, error);
}

std::string write_hs_database(const std::filesystem::path& path,
                              const std::vector<HsPattern>& patterns, HsForm form) {
  std::string error;
  const std::string bytes = compile_hs_database(patterns, form, &error);
  // The fallback text matters: returning an empty `error` here would read as success.
  if (bytes.empty()) return error.empty() ? "empty database" : error;
  return write_file(path, bytes);
}

std::string write_hs_fixture_set(const std::filesystem::path& dir, const HsFixtureSet& set,
                                 HsForm form) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return fmt::format("cannot create {}: {}", dir.string(), ec.message());
  const std::pair<const char*, const std::vector<HsPattern>*> files[] = {
      {"hs_php.db", &set.php},           {"hs_js.db", &set.js},
      {"hs_sus.db", &set.sus},           {"hs_cron.db", &set.cron},
      {"hs_combined.db", &set.combined}, {"hs_susext.db", &set.susext},
      {"hs_early_filter.db", &set.early_filter}};
  for (const auto& [name, patterns] : files) {
    // An empty family must be skipped, since compile_hs_database rejects an empty list.
    if (patterns->empty()) continue;
    if (auto err = write_hs_database(dir / name, *patterns, form); !err.empty()) {
      return fmt::format("{}: {}", name, err);
    }
  }
  // The test is for presence, so a version set to "" still writes an empty file.
  if (set.version) return write_file(dir / "version.txt", *set.version);
  return "";
}

HsFixtureSet hs_fixture_from_sigdb(const SigDb& db, bool combined) {
  std::map<std::string, std::string> names;  // hex id -> name
  for (const auto& n : db.names) names[n.id] = n.name;
  // Captures the digits of the third dash-separated part: "AB-CD-0042-x" gives id 42. A pattern
  // without a name, or whose name does not match, is left out.
  const std::regex number(R"(\w+-\w+-(\d+)-)");
  HsFixtureSet set;
  auto add = [&](SigList list, std::vector<HsPattern>& out) {
    for (const auto& pattern : db.lists[static_cast<std::size_t>(list)]) {
      const auto it = names.find(sigdb_id_hex(pattern));
      std::smatch m;
      if (it == names.end() || !std::regex_search(it->second, m, number)) continue;
      out.push_back({pattern, static_cast<unsigned>(std::stoul(m[1].str()))});
    }
  };
  // With `combined` the three references name the same vector, which then collects PHP, JS and SUS
  // patterns in that order. CRON keeps its own list either way.
  auto& php = combined ? set.combined : set.php;
  auto& js = combined ? set.combined : set.js;
  auto& sus = combined ? set.combined : set.sus;
  for (auto l : {SigList::FlexDbShe, SigList::XFlexDbShe, SigList::XXFlexDbShe}) add(l, php);
  for (auto l : {SigList::JsVirSig, SigList::XJsVirSig}) add(l, js);
  add(SigList::SusDb, sus);
  add(SigList::CronDb, set.cron);
  return set;
}

std::string write_broken_variants(const std::filesystem::path& dir, unsigned js_id) {
  const std::vector<HsPattern> js = {{R"(document\.write)", js_id}};
  for (const char* sub : {"empty", "garbage", "directory"}) {
    // This runs first because it creates the subdirectories that write_file needs. The set has no
    // PHP family, so the name hs_php.db stays free for the broken entries below.
    if (auto err = write_hs_fixture_set(dir / sub, HsFixtureSet{.js = js}, HsForm::Image);
        !err.empty()) {
      return err;
    }
  }
  if (auto err = write_file(dir / "empty" / "hs_php.db", ""); !err.empty()) return err;
  // The 'g' is no hex digit and so ends the second escape: two bytes plus the eight of "garbage!"
  // make 10.
  if (auto err = write_file(dir / "garbage" / "hs_php.db", "\x13\x37garbage!"); !err.empty()) {
    return err;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir / "directory" / "hs_php.db", ec);
  return ec ? fmt::format("cannot create directory: {}", ec.message()) : "";
}

}  // namespace tarnwick::test_tools
