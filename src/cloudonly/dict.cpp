/*
 * Chooses a dictionary path, digests the file at that path into a zstd compression dictionary, and
 * compresses data into single frames with it. `resolve_dict_path` only picks the path; a file that
 * is missing or unreadable shows up in `load_dict`, which returns a `LoadedDict` owning the digest
 * or a `DictError`. `compress_with_dict` borrows the digest, so the `LoadedDict` must outlive the
 * call.
 */
#include "cloudonly/dict.hpp"

#include <fmt/format.h>
#include <sys/stat.h>
#include <zstd.h>

#include <utility>

#include "utils/debug_form.hpp"
#include "utils/file_io.hpp"
#include "utils/sys/env.hpp"
#include "utils/text.hpp"

namespace tarnwick::cloudonly {
namespace {

// Lets a `unique_ptr` own the context, so each early error return in `compress_with_dict` frees
// it.
struct CCtxFree {
  void operator()(ZSTD_CCtx* c) const { ZSTD_freeCCtx(c); }
};

// A stat failure of any kind counts as absent, and so does a directory with the expected name.
bool regular_file_at(utils::sys::Env& env, const std::filesystem::path& p) {
  struct stat st {};
  return env.stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// `code` must be a return value for which `ZSTD_isError` holds, otherwise the text names no error.
utils::Error zstd_error(std::string_view what, size_t code) {
  return utils::Error(fmt::format("zstd {} failed: {}", what, ZSTD_getErrorName(code)));
}

}  // namespace

// Takes ownership of `prepared`, which the destructor frees.
LoadedDict::LoadedDict(std::filesystem::path path, ZSTD_CDict_s* prepared, uint32_t id)
    : path_(std::move(path)), prepared_(prepared), id_(id) {}

// zstd accepts null here, so a moved-from object needs no test.
LoadedDict::~LoadedDict() { ZSTD_freeCDict(prepared_); }

// The source's pointer becomes null, which keeps the digest from being freed twice.
LoadedDict::LoadedDict(LoadedDict&& other) noexcept
    : path_(std::move(other.path_)),
      prepared_(std::exchange(other.prepared_, nullptr)),
      id_(other.id_) {}

LoadedDict& LoadedDict::operator=(LoadedDict&& other) noexcept {
  // On self-assignment the digest would be freed and then kept as a dangling pointer.
  if (this != &other) {
    ZSTD_freeCDict(prepared_);
    path_ = std::move(other.path_);
    prepared_ = std::exchange(other.prepared_, nullptr);
    id_ = other.id_;
  }
  return *this;
}

std::string DictError::message() const {
  const std::string shown = utils::escape_for_log(path.native());
  if (kind == Kind::Empty) return fmt::format("zstd dictionary {} is empty", shown);
  // `os_error` can also hold the text `load_dict` sets when zstd refuses the content.
  return fmt::format("cannot read zstd dictionary {}: {}", shown, os_error);
}

std::filesystem::path resolve_dict_path(const std::optional<std::string>& env_value,
                                        const std::optional<std::filesystem::path>& signatures_path,
                                        utils::sys::Env& env) {
  if (env_value) {
    const std::string_view trimmed = utils::trim_unicode_whitespace(*env_value);
    // A blank override falls through to the next choice. Any other is returned without a look at
    // the disk.
    if (!trimmed.empty()) return std::filesystem::path(std::string(trimmed));
  }
  // A bare file name has no parent path, so the working directory is not searched.
  if (signatures_path && signatures_path->has_parent_path()) {
    std::filesystem::path beside = signatures_path->parent_path() / kDictFileName;
    if (regular_file_at(env, beside)) return beside;
  }
  return std::filesystem::path(std::string(kDefaultDictPath));
}

std::expected<LoadedDict, DictError> load_dict(const std::filesystem::path& path) {
  auto bytes = utils::read_file_bounded(path, kMaxDictBytes);
  if (!bytes) return std::unexpected(DictError{DictError::Kind::Unreadable, path, bytes.error().message});
  if (bytes->empty()) return std::unexpected(DictError{DictError::Kind::Empty, path, {}});
  // `ZSTD_createCDict` copies the content, so `bytes` may go away when this function returns.
  ZSTD_CDict* prepared = ZSTD_createCDict(bytes->data(), bytes->size(), kDictCompressionLevel);
  if (prepared == nullptr) {
    return std::unexpected(DictError{DictError::Kind::Unreadable, path, "zstd cannot prepare it"});
  }
  const uint32_t id = ZSTD_getDictID_fromDict(bytes->data(), bytes->size());
  return LoadedDict(path, prepared, id);
}

utils::Result<std::string> compress_with_dict(const LoadedDict& dict, std::string_view data) {
  std::unique_ptr<ZSTD_CCtx, CCtxFree> cctx(ZSTD_createCCtx());
  if (!cctx) return utils::fail("zstd cannot create a compressor");
  // The context only refers to the digest and takes its compression level from it.
  size_t rc = ZSTD_CCtx_refCDict(cctx.get(), dict.prepared());
  if (ZSTD_isError(rc)) return utils::fail(zstd_error("dictionary binding", rc));
  std::string out;
  std::string chunk(kCompressChunkBytes, '\0');
  ZSTD_inBuffer in{data.data(), data.size(), 0};
  for (;;) {
    ZSTD_outBuffer o{chunk.data(), chunk.size(), 0};
    // All input is present from the start, so each round asks zstd to end the frame. The result is
    // the number of bytes still to flush: a 70,000-byte frame needs at least three 32 KiB chunks.
    // `in` keeps its position between rounds while `o` starts afresh. Empty data still yields a
    // complete frame.
    rc = ZSTD_compressStream2(cctx.get(), &o, &in, ZSTD_e_end);
    if (ZSTD_isError(rc)) return utils::fail(zstd_error("compression", rc));
    out.append(chunk.data(), o.pos);
    if (rc == 0) break;
  }
  return out;
}

}  // namespace tarnwick::cloudonly
