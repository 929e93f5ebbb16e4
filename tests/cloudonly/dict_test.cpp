// The shared dictionary: where it is found, loading, and compression that
// a zstd decompressor holding the same dictionary reads back.
#include "cloudonly/dict.hpp"

#include <gtest/gtest.h>
#include <zdict.h>
#include <zstd.h>

#include <random>
#include <string>
#include <vector>

#include "support/files.hpp"
#include "support/site_tree.hpp"

namespace tarnwick::cloudonly {
namespace {

namespace fs = std::filesystem;

// PHP-like samples that share their boilerplate, so a dictionary helps.
std::vector<std::string> php_samples(size_t n, uint32_t seed) {
  // The C++ standard fixes the output of mt19937, so one seed gives the same samples on each run.
  // Different seeds give files that share the header and the word list but not the lines.
  std::mt19937 rng(seed);
  const char* words[] = {"$user", "$post", "get_option", "wp_enqueue_script", "esc_html",
                         "array(", "return", "function", "isset(", "$_GET['page']"};
  std::vector<std::string> out;
  for (size_t i = 0; i < n; ++i) {
    std::string s = "<?php\n/**\n * Plugin helper " + std::to_string(i) + "\n */\n";
    for (int line = 0; line < 40; ++line) {
      s += "    ";
      // The modulus has to match the ten entries of `words`; a larger one would index past the
      // array.
      for (int w = 0; w < 6; ++w) s += std::string(words[rng() % 10]) + " ";
      s += ";\n";
    }
    out.push_back(std::move(s));
  }
  return out;
}

// A failed training is recorded as a test failure and yields an empty string, so the caller checks
// for emptiness before using the result.
std::string train(const std::vector<std::string>& samples, size_t capacity) {
  std::string joined;
  std::vector<size_t> sizes;
  // ZDICT wants the samples laid end to end in one buffer and finds the borders from `sizes`, so
  // both are filled in the same order.
  for (const auto& s : samples) {
    joined += s;
    sizes.push_back(s.size());
  }
  std::string dict(capacity, '\0');
  const size_t n = ZDICT_trainFromBuffer(dict.data(), dict.size(), joined.data(), sizes.data(),
                                         static_cast<unsigned>(sizes.size()));
  EXPECT_FALSE(ZDICT_isError(n)) << ZDICT_getErrorName(n);
  // The size_t is either a length or an error code, so it is tested before it is used. On success
  // the buffer shrinks from its capacity to the bytes written.
  dict.resize(ZDICT_isError(n) ? 0 : n);
  return dict;
}

// Decompresses one frame with a decompression dictionary made from `dict`.
std::string decompress(const std::string& frame, const std::string& dict) {
  ZSTD_DDict* ddict = ZSTD_createDDict(dict.data(), dict.size());
  ZSTD_DCtx* dctx = ZSTD_createDCtx();
  std::string out;
  std::string chunk(1 << 16, '\0');
  ZSTD_inBuffer in{frame.data(), frame.size(), 0};
  // The context refers to `ddict` without copying it, which is why the context is freed first
  // below.
  ZSTD_DCtx_refDDict(dctx, ddict);
  // zstd returns 0 once a frame is fully decoded and flushed. Starting at 1 lets the loop run at
  // least once.
  size_t rc = 1;
  while (rc != 0) {
    ZSTD_outBuffer o{chunk.data(), chunk.size(), 0};
    rc = ZSTD_decompressStream(dctx, &o, &in);
    EXPECT_FALSE(ZSTD_isError(rc)) << ZSTD_getErrorName(rc);
    if (ZSTD_isError(rc)) break;
    out.append(chunk.data(), o.pos);
    // With a frame cut short, zstd keeps asking for input that is not there. The loop then ends
    // and the caller's comparison sees the incomplete text.
    if (in.pos == in.size && o.pos == 0 && rc != 0) break;
  }
  ZSTD_freeDCtx(dctx);
  ZSTD_freeDDict(ddict);
  return out;
}

class DictTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test_support::make_temp_dir("tw-dict-"); }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(DictTest, TrainedDictionaryRoundTripsAndNamesItsId) {
  const std::string dict = train(php_samples(300, 1), 16 * 1024);
  ASSERT_FALSE(dict.empty());
  const fs::path path = dir_ / "zstd_dict_mrs_files.dump";
  test_support::write_file(path, dict);
  auto loaded = load_dict(path);
  ASSERT_TRUE(loaded) << loaded.error().message();
  EXPECT_EQ(loaded->path(), path);
  EXPECT_NE(loaded->id(), 0u);
  EXPECT_EQ(loaded->id(), ZDICT_getDictID(dict.data(), dict.size()));

  // One small file, and one whose output spans several 32 KiB chunks.
  std::string big;
  // Random bytes barely compress, so 300,000 of them leave more than nine chunks of 32 KiB.
  std::mt19937 rng(7);
  for (int i = 0; i < 300'000; ++i) big.push_back(static_cast<char>(rng()));
  for (const std::string& data : {php_samples(1, 99)[0], big, std::string()}) {
    const auto frame = compress_with_dict(*loaded, data);
    ASSERT_TRUE(frame) << frame.error().message();
    EXPECT_EQ(ZSTD_getDictID_fromFrame(frame->data(), frame->size()), loaded->id());
    EXPECT_EQ(decompress(*frame, dict), data);
  }
  // The dictionary pays for itself on a file like those it was trained on.
  const std::string sample = php_samples(1, 42)[0];
  const auto with = compress_with_dict(*loaded, sample);
  ASSERT_TRUE(with);
  std::string plain(ZSTD_compressBound(sample.size()), '\0');
  plain.resize(ZSTD_compress(plain.data(), plain.size(), sample.data(), sample.size(), 6));
  EXPECT_LT(with->size(), plain.size());
}

TEST_F(DictTest, RawContentHasIdZeroAndStillRoundTrips) {
  // Plain PHP text lacks the magic number of a trained dictionary, so zstd takes it as raw content
  // without an id.
  const std::string raw = php_samples(3, 5)[0] + php_samples(3, 6)[1];
  const fs::path path = dir_ / "raw.dump";
  test_support::write_file(path, raw);
  auto loaded = load_dict(path);
  ASSERT_TRUE(loaded) << loaded.error().message();
  EXPECT_EQ(loaded->id(), 0u);
  const std::string data = php_samples(1, 8)[0];
  const auto frame = compress_with_dict(*loaded, data);
  ASSERT_TRUE(frame);
  // Zero means that the frame names no dictionary. Zero is also the answer for an unreadable
  // frame, so the round trip below is needed to show that this one is sound.
  EXPECT_EQ(ZSTD_getDictID_fromFrame(frame->data(), frame->size()), 0u);
  EXPECT_EQ(decompress(*frame, raw), data);
}

TEST_F(DictTest, EmptyAndMissingFilesGiveTheirTexts) {
  const fs::path empty = dir_ / "empty.dump";
  test_support::write_file(empty, "");
  const auto e = load_dict(empty);
  ASSERT_FALSE(e);
  EXPECT_EQ(e.error().message(), "zstd dictionary " + empty.string() + " is empty");

  const fs::path missing = dir_ / "missing.dump";
  const auto m = load_dict(missing);
  ASSERT_FALSE(m);
  EXPECT_EQ(m.error().message(), "cannot read zstd dictionary " + missing.string() +
                                     ": No such file or directory (os error 2)");
}

TEST_F(DictTest, ResolveDictPathByTable) {
  const fs::path with_dict = dir_ / "with";
  const fs::path without = dir_ / "without";
  const fs::path dir_named = dir_ / "dirnamed";
  test_support::write_file(with_dict / "zstd_dict_mrs_files.dump", "d");
  test_support::write_file(without / "sigs.db", "s");
  fs::create_directories(dir_named / "zstd_dict_mrs_files.dump");
  const fs::path def(std::string{kDefaultDictPath});
  struct Case {
    const char* name;
    std::optional<std::string> env;
    std::optional<fs::path> sigs;
    fs::path want;
  };
  // `with/sigs.db` is never created: only the directory of the signature path matters. A set
  // variable wins over a dictionary beside the signatures, but a blank one counts as unset. The
  // trimming also covers the no-break space, which is two bytes in UTF-8.
  const Case cases[] = {
      {"env trimmed", std::string(" \t/opt/d.dump\u00a0"), with_dict / "sigs.db",
       fs::path("/opt/d.dump")},
      {"blank env, none beside", std::string("   "), without / "sigs.db", def},
      {"blank env, one beside", std::string(""), with_dict / "sigs.db",
       with_dict / "zstd_dict_mrs_files.dump"},
      {"no env, one beside", std::nullopt, with_dict / "sigs.db",
       with_dict / "zstd_dict_mrs_files.dump"},
      {"a directory of that name", std::nullopt, dir_named / "sigs.db", def},
      {"no parent directory", std::nullopt, fs::path("sigs.db"), def},
      {"nothing given", std::nullopt, std::nullopt, def},
  };
  for (const Case& c : cases) EXPECT_EQ(resolve_dict_path(c.env, c.sigs), c.want) << c.name;
}

}  // namespace
}  // namespace tarnwick::cloudonly
