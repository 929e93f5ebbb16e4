// The shared byte string: its mutation paths on short, long and shared
// strings, and what a string costs on the heap.
#include <gtest/gtest.h>
#include <malloc.h>

#include <random>
#include <string>
#include <vector>

#include "php_vm/value/value.hpp"

namespace tarnwick::php_vm::value {
namespace {

// The bytes, and the NUL that C calls on `view().data()` rely on.
void expect_bytes(const PhpString& s, const std::string& want) {
  ASSERT_EQ(s.view(), want);
  EXPECT_EQ(s.size(), want.size());
  EXPECT_EQ(s.is_empty(), want.empty());
  EXPECT_EQ(s.view().data()[want.size()], '\0');
}

enum class Make { Short, Long, FromStdString, Empty };

PhpString make(Make how, const std::string& text) {
  switch (how) {
    case Make::Short:
    case Make::Long: return PhpString::from_latin1(text);
    case Make::FromStdString: return PhpString(std::string(text));
    case Make::Empty: return PhpString::empty();
  }
  return PhpString();
}

TEST(PhpString, EveryChangeUnsharesASharedStringAndKeepsTheSoleHoldersId) {
  struct Case {
    const char* name;
    Make make;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"short", Make::Short, "abcdefghijklmnopqrstuvw"},
      {"long", Make::Long, std::string(1000, 'L')},
      {"long, handed over", Make::FromStdString, std::string(1000, 'H')},
      {"short, handed over", Make::FromStdString, "hi"},
      {"shared empty", Make::Empty, ""},
  };
  using Change = void (*)(PhpString&, std::string&);
  const std::vector<std::pair<const char*, Change>> changes = {
      {"append", [](PhpString& s, std::string& m) { s.append("+xyz"); m += "+xyz"; }},
      {"append itself",
       [](PhpString& s, std::string& m) {
         s.append(s.view());
         m += m;
       }},
      {"append nothing", [](PhpString& s, std::string&) { s.append(""); }},
      {"append past the block",
       [](PhpString& s, std::string& m) {
         const std::string more(700, 'm');
         s.append(more);
         m += more;
       }},
      {"as_mut_vec",
       [](PhpString& s, std::string& m) {
         s.as_mut_vec().append("!!");
         m += "!!";
       }},
      {"as_mut_bytes",
       [](PhpString& s, std::string& m) {
         char* bytes = s.as_mut_bytes();
         if (m.empty()) return;
         bytes[0] = 'Z';
         m[0] = 'Z';
       }},
  };
  for (const auto& c : cases) {
    for (const auto& [change_name, change] : changes) {
      SCOPED_TRACE(std::string(c.name) + " / " + change_name);
      // Shared: the other holder keeps its bytes and id, the changed one gets a new id.
      PhpString a = make(c.make, c.text);
      PhpString b = a;
      const uint64_t id = a.storage_id();
      std::string model = c.text;
      change(b, model);
      expect_bytes(a, c.text);
      expect_bytes(b, model);
      EXPECT_EQ(a.storage_id(), id);
      EXPECT_NE(b.storage_id(), id);
      EXPECT_FALSE(b.same_storage(a));

      // Sole holder (never the shared empty string): in place, same id, also
      // when the bytes move to a bigger block or into a std::string.
      if (c.make == Make::Empty) continue;
      PhpString sole = make(c.make, c.text);
      const uint64_t sole_id = sole.storage_id();
      std::string sole_model = c.text;
      change(sole, sole_model);
      expect_bytes(sole, sole_model);
      EXPECT_EQ(sole.storage_id(), sole_id);
      EXPECT_EQ(sole.ref_count(), 1u);
    }
  }
  expect_bytes(PhpString::empty(), "");
}

TEST(PhpString, RandomChangesMatchAPlainString) {
  std::mt19937 rng(7);
  std::vector<PhpString> strings(6);
  std::vector<std::string> models(6);
  for (int step = 0; step < 20000; ++step) {
    const size_t i = rng() % strings.size();
    const size_t j = rng() % strings.size();
    switch (rng() % 8) {
      case 0: {
        const std::string text(rng() % 40, static_cast<char>('a' + rng() % 26));
        strings[i] = PhpString::from_latin1(text);
        models[i] = text;
        break;
      }
      case 1:
        strings[i] = strings[j];
        models[i] = models[j];
        break;
      case 2:
      case 3: {
        const std::string more(rng() % 24, static_cast<char>('A' + rng() % 26));
        strings[i].append(more);
        models[i] += more;
        break;
      }
      case 4:
        strings[i].append(strings[j].view());
        models[i] += models[j];
        break;
      case 5:
        if (!models[i].empty()) {
          const size_t at = rng() % models[i].size();
          strings[i].as_mut_bytes()[at] = '#';
          models[i][at] = '#';
        }
        break;
      case 6:
        strings[i].as_mut_vec().push_back('$');
        models[i].push_back('$');
        break;
      case 7:
        strings[i] = PhpString::concat(strings[i], strings[j]);
        models[i] += models[j];
        break;
    }
    // Keep the texts from growing without bound.
    if (models[i].size() > 4000) {
      strings[i] = PhpString::from_latin1("");
      models[i].clear();
    }
    for (size_t k = 0; k < strings.size(); ++k) {
      ASSERT_EQ(strings[k].view(), models[k]) << "step " << step << " string " << k;
      ASSERT_EQ(strings[k].view().data()[models[k].size()], '\0');
    }
  }
}

TEST(PhpString, IntoBytesMovesAHandedOverBufferOutAndCopiesTheRest) {
  std::string big(5000, 'b');
  const char* buffer = big.data();
  PhpString held(std::move(big));
  EXPECT_EQ(held.view().data(), buffer);  // taken over, not copied
  const std::string out = std::move(held).into_bytes();
  EXPECT_EQ(out.data(), buffer);
  EXPECT_EQ(out.size(), 5000u);
  EXPECT_TRUE(held.is_empty());

  PhpString shared(std::string(5000, 's'));
  const PhpString other = shared;
  EXPECT_EQ(std::move(shared).into_bytes(), std::string(5000, 's'));
  EXPECT_EQ(other.view(), std::string(5000, 's'));

  PhpString small = PhpString::from_latin1(std::string("a\0b", 3));
  EXPECT_EQ(std::move(small).into_bytes(), std::string("a\0b", 3));
}

size_t heap_in_use() { return mallinfo2().uordblks; }

TEST(PhpString, AShortStringIsOneSmallBlockAndFreedStringsReturnTheirBlocks) {
  if (heap_in_use() == 0) GTEST_SKIP() << "the C library heap keeps no statistics here (sanitizer build)";
  PhpString::release_cached_blocks();
  constexpr size_t kCount = 4000;
  std::vector<PhpString> strings;
  strings.reserve(kCount);
  const size_t before = heap_in_use();
  for (size_t i = 0; i < kCount; ++i) {
    strings.push_back(PhpString::from_latin1(std::string(16 + i % 8, static_cast<char>('a' + i % 26))));
  }
  const size_t made = heap_in_use() - before;
  // A 16-23 byte string: the header, its bytes and the heap's own
  // bookkeeping in one chunk of 64 bytes (two blocks took 128).
  EXPECT_LE(made, kCount * 64);
  EXPECT_GE(made, kCount * 40);

  strings.clear();
  // The freed blocks wait in this thread's cache, which the next strings
  // take from instead of the heap.
  const size_t cached = heap_in_use();
  for (size_t i = 0; i < kCount; ++i) {
    strings.push_back(PhpString::from_latin1(std::string(16 + i % 8, static_cast<char>('a' + i % 26))));
  }
  EXPECT_LE(heap_in_use(), cached + 64 * 16);
  strings.clear();
  // Handed back, every block returns to the heap.
  PhpString::release_cached_blocks();
  EXPECT_LE(heap_in_use(), before + 64 * 16);
}

// The cache is bounded: dropping far more short strings than it may hold
// returns the rest to the heap at once.
TEST(PhpString, FreedShortStringsKeptForReuseAreBounded) {
  if (heap_in_use() == 0) GTEST_SKIP() << "the C library heap keeps no statistics here (sanitizer build)";
  PhpString::release_cached_blocks();
  const size_t before = heap_in_use();
  {
    std::vector<PhpString> strings;
    constexpr size_t kCount = 800000;  // about 38 MiB of blocks
    strings.reserve(kCount);
    for (size_t i = 0; i < kCount; ++i) strings.push_back(PhpString::from_latin1("twenty-byte string.."));
  }
  EXPECT_LE(heap_in_use(), before + (size_t{8} << 20));
  PhpString::release_cached_blocks();
}

}  // namespace
}  // namespace tarnwick::php_vm::value
