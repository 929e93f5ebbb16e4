// The ordered array map, copy-on-write sharing and storage identity.
#include <gtest/gtest.h>
#include <malloc.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "php_vm/ast/ast.hpp"
#include "php_vm/value/value.hpp"

namespace tarnwick::php_vm::value {
namespace {

// Puts the ordered map behind PHP arrays, and the storage that arrays, strings and closures share,
// through sequences whose outcome is known. The map is driven step by step beside a plain vector
// of pairs, and both must agree on order, positions, lookups and the results of removals. The
// later tests copy a value, write through the copy, and use storage ids, holder counts and heap
// size to tell sharing from copying. Order matters there: ids and counts are read before the write
// whose effect they measure.
PhpArrayKey K(int64_t i) { return PhpArrayKey(i); }
// The text stays a string key even when it looks like a number, so K("5") and K(5) name two
// separate entries.
PhpArrayKey K(std::string_view s) { return PhpArrayKey::from_bytes(s); }
PhpValue I(int64_t i) { return PhpValue::from_int(i); }

// A naive ordered map: a vector of pairs searched linearly.
using Model = std::vector<std::pair<PhpArrayKey, int64_t>>;

std::vector<std::pair<PhpArrayKey, int64_t>> contents(const ArrayMap& m) {
  std::vector<std::pair<PhpArrayKey, int64_t>> out;
  for (const auto& item : m) out.emplace_back(item.key, item.value.int_value());
  return out;
}

// Checks iteration, positions and key lookup against the model. Positions count live entries only:
// once the first of three is removed, the old second must answer to at(0), and find() must give 0
// for its key. An ASSERT that fails in here returns from this helper only, so the calling test
// records the failure and carries on.
void expect_same(const ArrayMap& m, const Model& model) {
  ASSERT_EQ(m.size(), model.size());
  ASSERT_EQ(contents(m), model);
  for (size_t i = 0; i < model.size(); ++i) {
    const auto at = m.at(i);
    ASSERT_TRUE(at.has_value());
    ASSERT_EQ(at->key, model[i].first);
    ASSERT_EQ(m.find(model[i].first), i);
    ASSERT_EQ(m.get(model[i].first)->int_value(), model[i].second);
  }
  // The position one past the last entry must give an empty optional; for an empty map that is
  // position 0.
  ASSERT_FALSE(m.at(model.size()).has_value());
}

// The fixed seed replays the same operations on each run. Of the 30 rounds, the ten with round % 3
// == 2 grow lists; the other twenty mix integer and string keys.
TEST(ArrayMap, AgreesWithANaiveOrderedMapUnderRandomOperations) {
  std::mt19937_64 rng(7);
  for (int round = 0; round < 30; ++round) {
    ArrayMap m;
    Model model;
    // Few distinct keys so that replacements and removals of present keys
    // are common; both kinds, and Int 5 distinct from String "5".
    // Every third round builds a list (keys 0, 1, 2, ... appended in order)
    // and only rarely uses another key.
    const bool list = round % 3 == 2;
    const int key_space = round % 2 == 0 ? 12 : 300;
    // The integer key that would extend the list 0, 1, 2, ... It advances only when that very key
    // is written, and removals do not lower it, so a removed key leaves a gap below it.
    int64_t next_index = 0;
    for (int step = 0; step < 3000; ++step) {
      const int64_t n = static_cast<int64_t>(rng() % key_space);
      const bool other_key = !list || rng() % 500 == 0;
      const PhpArrayKey key = !other_key ? K(next_index) : rng() % 2 ? K(n) : K(std::to_string(n));
      // A key that may be present, removed or never inserted.
      const PhpArrayKey probe = list ? K(next_index > 0 ? static_cast<int64_t>(rng() % (next_index + 1)) : 0) : key;
      const auto pit = std::find_if(model.begin(), model.end(), [&](const auto& p) { return p.first == probe; });
      ASSERT_EQ(m.get(probe) != nullptr, pit != model.end());
      ASSERT_EQ(m.find(probe).has_value(), pit != model.end());
      // Looked up before the switch changes the model; an emplace_back in a case below may
      // invalidate it.
      const auto it = std::find_if(model.begin(), model.end(), [&](const auto& p) { return p.first == key; });
      const int64_t v = static_cast<int64_t>(rng() % 1000);
      // Lists see fewer removals, so that they stay lists with holes
      // rather than being compacted.
      uint64_t op = rng() % 5;
      // Three in four removal draws become insertions, which brings removals in a list round from
      // about two steps in five down to one in ten.
      if (list && op >= 3 && rng() % 4 != 0) op = 0;
      switch (op) {
        case 0:
          m.insert(key, I(v));
          if (it != model.end()) it->second = v; else model.emplace_back(key, v);
          if (key == K(next_index)) ++next_index;
          break;
        case 1: {
          // The list append: under the key that is the current size, whether
          // the map is a list (with or without holes) or not.
          const PhpArrayKey size_key = K(static_cast<int64_t>(model.size()));
          m.push_next(I(v));
          const auto sit = std::find_if(model.begin(), model.end(), [&](const auto& p) { return p.first == size_key; });
          if (sit != model.end()) sit->second = v; else model.emplace_back(size_key, v);
          if (size_key == K(next_index)) ++next_index;
          break;
        }
        case 2: {
          auto [elem, inserted] = m.insert_if_absent(key, I(v));
          ASSERT_EQ(inserted, it == model.end());
          if (inserted) model.emplace_back(key, v);
          // After an insertion the emplace_back above may have invalidated `it`, so it is read
          // only when the key was present. In that case the old value must have survived and v
          // must have been ignored.
          ASSERT_EQ(elem.int_value(), inserted ? v : it->second);
          if (key == K(next_index)) ++next_index;
          break;
        }
        case 3:
        case 4: {
          // Remove the first entry half the time, as queue-like loops do.
          const PhpArrayKey victim = (rng() % 2 && !model.empty()) ? model.front().first : list ? probe : key;
          const auto vit = std::find_if(model.begin(), model.end(), [&](const auto& p) { return p.first == victim; });
          const auto removed = m.remove(victim);
          ASSERT_EQ(removed.has_value(), vit != model.end());
          if (removed) {
            ASSERT_EQ(removed->int_value(), vit->second);
            // The ASSERT on has_value() above has shown that vit points at an entry. Erasing from
            // the vector keeps the order of the rest, which is what remove() has to match.
            model.erase(vit);
          }
          break;
        }
      }
      // The full comparison walks the whole map, so it runs at steps 0, 97, 194 and so on up to
      // 2910, while the single-key probes above run on each step.
      if (step % 97 == 0) expect_same(m, model);
    }
    expect_same(m, model);
    const ArrayMap copy(m);  // copies compact the holes away
    expect_same(copy, model);
  }
}

TEST(ArrayMap, ReplacingKeepsThePlaceAndKeysOfBothKindsDiffer) {
  ArrayMap m;
  m.insert(K(5), I(1));
  m.insert(K("5"), I(2));
  m.insert(K("x"), I(3));
  // Key 5 is present, so its value changes from 1 to 4 while the entry stays first instead of
  // moving to the end.
  m.insert(K(5), I(4));
  expect_same(m, {{K(5), 4}, {K("5"), 2}, {K("x"), 3}});
  EXPECT_FALSE(m.contains(K("6")));
  EXPECT_FALSE(m.remove(K(6)).has_value());
}

TEST(ArrayMap, RemovingEveryEntryFromTheFrontLeavesAnEmptyReusableMap) {
  ArrayMap m;
  for (int64_t i = 0; i < 1000; ++i) m.insert(K(i), I(i));
  for (int64_t i = 0; i < 1000; ++i) {
    // After i removals the keys below i are gone, and position 0 must mean the first live entry,
    // key i.
    ASSERT_EQ(m.at(0)->key, K(i));
    ASSERT_TRUE(m.remove(K(i)).has_value());
  }
  EXPECT_TRUE(m.empty());
  EXPECT_EQ(m.begin(), m.end());
  // Key 1 was stored and removed earlier; it must come back as the single entry, with nothing left
  // of its old place.
  m.insert(K(1), I(1));
  expect_same(m, {{K(1), 1}});
}

TEST(PhpArray, AChangeThroughACopyNeverReachesTheSource) {
  PhpArray a;
  a.as_mut_map().insert(K("s"), PhpValue::from_bytes("abc"));
  ArrayMap inner_map;
  inner_map.insert(K(0), I(1));
  a.as_mut_map().insert(K("inner"), PhpValue::from_array(PhpArray::from(std::move(inner_map))));
  a.as_mut_map().insert(K("obj"), PhpValue::from_object(PhpObject{"C", {}}));
  // Taken after the last write through a, so a different id later would mean that a's storage had
  // been replaced.
  const uint64_t id = a.storage_id();

  PhpArray b = a;
  EXPECT_TRUE(b.same_storage(a));
  EXPECT_EQ(a.ref_count(), 2u);

  // Two holders share the storage here, so as_mut_map() has to give b its own before the insert
  // lands; a keeps the original storage and its id.
  b.as_mut_map().insert(K("new"), I(9));
  EXPECT_FALSE(b.same_storage(a));
  EXPECT_NE(b.storage_id(), id);
  EXPECT_EQ(a.storage_id(), id);
  EXPECT_EQ(a.size(), 3u);
  EXPECT_EQ(b.size(), 4u);
  // Strings and arrays inside stay shared after the copy; objects do not.
  EXPECT_TRUE(b.map().get(K("s"))->string_value().same_storage(a.map().get(K("s"))->string_value()));
  EXPECT_TRUE(b.map().get(K("inner"))->array_value().same_storage(a.map().get(K("inner"))->array_value()));

  // Writes one level down unshare that level only.
  b.as_mut_map().get_mut(K("inner"))->array_mut().as_mut_map().insert(K(1), I(2));
  b.as_mut_map().get_mut(K("s"))->string_mut().as_mut_vec().push_back('!');
  // The object was duplicated together with the map at b's first write, so this property lands in
  // b's object alone.
  b.as_mut_map().get_mut(K("obj"))->object_mut().properties["p"] = I(1);
  EXPECT_EQ(a.map().get(K("inner"))->array_value().size(), 1u);
  EXPECT_EQ(a.map().get(K("s"))->string_value().view(), "abc");
  EXPECT_EQ(b.map().get(K("s"))->string_value().view(), "abc!");
  EXPECT_TRUE(a.map().get(K("obj"))->object_value().properties.empty());

  // The sole holder writes in place and keeps its identity.
  const uint64_t b_id = b.storage_id();
  b.as_mut_map().insert(K("more"), I(1));
  EXPECT_EQ(b.storage_id(), b_id);
}

TEST(PhpClosure, ACopySharesTheCodeAndCopiesTheCapturedVariables) {
  PhpClosure c{SharedList<ast::FuncParam>(std::vector<ast::FuncParam>(2)),
               SharedList<ast::Stmt>(std::vector<ast::Stmt>(3)), {}};
  c.captured.emplace("o", PhpValue::from_object(PhpObject{"C", {}}));
  c.captured.emplace("s", PhpValue::from_bytes("text"));
  // Moved in, so that c keeps no hold on the two lists; one more holder would raise the count of 2
  // expected below.
  const PhpValue source = PhpValue::from_closure(std::move(c));
  PhpValue copy = source;
  EXPECT_TRUE(copy.closure_value().params.same_storage(source.closure_value().params));
  EXPECT_TRUE(copy.closure_value().body.same_storage(source.closure_value().body));
  EXPECT_EQ(source.closure_value().body.ref_count(), 2u);
  EXPECT_EQ(copy.closure_value().body.items().size(), 3u);
  copy.closure_mut().captured["o"].object_mut().properties["p"] = PhpValue::from_int(1);
  copy.closure_mut().captured["new"] = PhpValue();
  EXPECT_TRUE(source.closure_value().captured.at("o").object_value().properties.empty());
  EXPECT_EQ(source.closure_value().captured.size(), 2u);
  EXPECT_TRUE(copy.closure_value().captured.at("s").string_value().same_storage(
      source.closure_value().captured.at("s").string_value()));
  // Overwriting the copy drops its hold on the shared lists and leaves the source as the sole
  // holder.
  copy = PhpValue();
  EXPECT_EQ(source.closure_value().body.ref_count(), 1u);
}

TEST(PhpString, CopyOnWriteAndStorageIds) {
  PhpString a = PhpString::from_latin1("hello");
  PhpString b = a;
  EXPECT_TRUE(b.same_storage(a));
  b.as_mut_vec()[0] = 'j';
  EXPECT_EQ(a.view(), "hello");
  EXPECT_EQ(b.view(), "jello");
  EXPECT_NE(a.storage_id(), b.storage_id());

  PhpString c = a;
  EXPECT_EQ(std::move(c).into_bytes(), "hello");  // shared: copied
  EXPECT_EQ(a.view(), "hello");
  EXPECT_EQ(std::move(a).into_bytes(), "hello");  // sole holder: moved out

  // Only the letters A to Z change. '[' is the byte right after 'Z', and \xC0 lies outside ASCII,
  // so both must pass through untouched.
  EXPECT_EQ(PhpString::from_latin1("AbZ\xC0[").to_ascii_lowercase().view(), "abz\xC0[");
  // A lone \xFF is not valid UTF-8 and becomes U+FFFD, the bytes EF BF BD. The literals are split
  // because 'b' is a hex digit and would otherwise be read as part of the escape.
  EXPECT_EQ(PhpString::from_latin1("a\xFF" "b").to_string_lossy(), "a\xEF\xBF\xBD" "b");

  // Ids are never handed out twice, even when an address is reused.
  std::vector<uint64_t> ids;
  // Each string dies at the end of its statement, so the allocator may give the next one the same
  // address; ids taken from addresses could repeat here.
  for (int i = 0; i < 1000; ++i) ids.push_back(PhpString::from_latin1("x").storage_id());
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

size_t heap_in_use() { return mallinfo2().uordblks; }

TEST(Allocation, CopiesAndConstantStringFormsAllocateNothing) {
  if (heap_in_use() == 0) GTEST_SKIP() << "the C library heap keeps no statistics here (sanitizer build)";
  PhpArray a;
  for (int64_t i = 0; i < 100; ++i) a.as_mut_map().insert(K(i), I(i));
  const PhpValue arr = PhpValue::from_array(a);
  const PhpValue closure = PhpValue::from_closure(PhpClosure{});
  std::vector<PhpValue> constants = {PhpValue(), PhpValue::from_bool(true),
                                     PhpValue::from_bool(false), arr, closure};
  for (int64_t d = 0; d <= 9; ++d) constants.push_back(PhpValue::from_int(d));
  std::vector<PhpString> out;
  std::vector<PhpValue> copies;
  // Room for the 15 strings and 10 copies is set aside now, so that no push_back in the measured
  // stretch grows a vector.
  out.reserve(64);
  copies.reserve(64);
  for (const auto& v : constants) out.push_back(v.to_php_string());  // makes the shared strings
  // clear() keeps the capacity, so the second pass refills the same buffer.
  out.clear();

  const size_t before = heap_in_use();
  for (const auto& v : constants) out.push_back(v.to_php_string());
  for (int i = 0; i < 10; ++i) copies.push_back(arr);
  PhpArray copy = a;
  const size_t after = heap_in_use();
  EXPECT_EQ(after, before);
  EXPECT_EQ(out[0].view(), "");
  EXPECT_EQ(out[1].view(), "1");
  EXPECT_EQ(out[3].view(), "Array");
  EXPECT_EQ(out[4].view(), "Closure");
  // The digits follow the five leading constants, so digit 7 sits at index 5 + 7 = 12.
  EXPECT_EQ(out[12].view(), "7");
  EXPECT_TRUE(copy.same_storage(a));

  copy.as_mut_map().insert(K(1000), I(1));  // the first write allocates
  EXPECT_GT(heap_in_use(), after);
}

}  // namespace
}  // namespace tarnwick::php_vm::value
