// Values nested far deeper than any stack allows recursion are copied and
// released on a small stack.
#include <gtest/gtest.h>

#include <functional>

#include "php_vm/value/value.hpp"
#include "utils/thread.hpp"

namespace tarnwick::php_vm::value {
namespace {

constexpr size_t kSmallStack = 256 * 1024;

// Runs `body` on a thread with a 256 KiB stack; recursion per level would
// overflow it within a few thousand levels.
void on_small_stack(std::function<void()> body) {
  auto thread = utils::NamedThread::spawn("small-stack", kSmallStack, std::move(body));
  ASSERT_TRUE(thread.has_value());
  EXPECT_EQ(thread->join(), nullptr);
}

// $a = [$a], n times.
PhpValue nested_array(size_t depth) {
  PhpValue v = PhpValue::from_int(42);
  for (size_t i = 0; i < depth; ++i) {
    ArrayMap m;
    m.insert(PhpArrayKey(int64_t{0}), std::move(v));
    v = PhpValue::from_array(PhpArray::from(std::move(m)));
  }
  return v;
}

// $o->next = $o, n times; every third level is a closure capturing the rest.
PhpValue nested_objects(size_t depth) {
  PhpValue v = PhpValue::from_bytes("leaf");
  for (size_t i = 0; i < depth; ++i) {
    if (i % 3 == 2) {
      PhpClosure c;
      c.captured.emplace("next", std::move(v));
      v = PhpValue::from_closure(std::move(c));
    } else {
      PhpObject o{"Node", {}};
      o.properties.emplace("next", std::move(v));
      v = PhpValue::from_object(std::move(o));
    }
  }
  return v;
}

const PhpValue& next_of(const PhpValue& v) {
  const PropertyMap& m = v.is_object() ? v.object_value().properties : v.closure_value().captured;
  return m.at("next");
}

TEST(DeepValues, AMillionLevelArrayIsCopiedChangedAndFreed) {
  on_small_stack([] {
    PhpValue deep = nested_array(1'000'000);
    PhpValue copy = deep;
    ASSERT_TRUE(copy.array_value().same_storage(deep.array_value()));
    copy.array_mut().as_mut_map().insert(PhpArrayKey(int64_t{1}), PhpValue::from_int(1));
    EXPECT_EQ(deep.array_value().size(), 1u);
    EXPECT_EQ(copy.array_value().size(), 2u);
    deep = PhpValue();  // the copy still holds the levels below its top
    size_t depth = 0;
    const PhpValue* v = &copy;
    while (v->is_array()) {
      v = v->array_value().map().get(PhpArrayKey(int64_t{0}));
      ++depth;
    }
    EXPECT_EQ(depth, 1'000'000u);
    EXPECT_EQ(v->int_value(), 42);
  });
}

TEST(DeepValues, AHundredThousandLevelObjectIsCopiedWholeAndFreed) {
  on_small_stack([] {
    constexpr size_t kDepth = 100'000;
    PhpValue deep = nested_objects(kDepth);
    PhpValue copy = deep;
    const PhpValue* a = &deep;
    const PhpValue* b = &copy;
    size_t depth = 0;
    while (a->is_object() || a->is_closure()) {
      ASSERT_EQ(a->kind(), b->kind());
      // Copied, not shared: the copy's boxes are its own.
      if (a->is_object()) {
        ASSERT_NE(&a->object_value(), &b->object_value());
        ASSERT_EQ(b->object_value().class_name, "Node");
      } else {
        ASSERT_NE(&a->closure_value(), &b->closure_value());
      }
      a = &next_of(*a);
      b = &next_of(*b);
      ++depth;
    }
    EXPECT_EQ(depth, kDepth);
    ASSERT_TRUE(b->is_string());
    EXPECT_TRUE(b->string_value().same_storage(a->string_value()));  // strings stay shared
    // Changing the copy's innermost object leaves the source alone.
    PhpValue* inner = &copy;
    for (size_t i = 0; i + 1 < kDepth; ++i) {
      PropertyMap& m = inner->is_object() ? inner->object_mut().properties : inner->closure_mut().captured;
      inner = &m.find("next").value();
    }
    inner->object_mut().properties["next"] = PhpValue::from_int(1);
    EXPECT_TRUE(a->is_string());
  });
}

TEST(DeepValues, AnArrayHoldingADeepObjectIsUnsharedAndFreed) {
  on_small_stack([] {
    PhpArray a;
    a.as_mut_map().insert(PhpArrayKey(int64_t{0}), nested_objects(100'000));
    PhpArray b = a;
    b.as_mut_map().insert(PhpArrayKey(int64_t{1}), PhpValue());  // copies the object whole
    EXPECT_NE(&a.map().get(PhpArrayKey(int64_t{0}))->object_value(),
              &b.map().get(PhpArrayKey(int64_t{0}))->object_value());
  });
}

}  // namespace
}  // namespace tarnwick::php_vm::value
