// Debug forms of values.
#include <gtest/gtest.h>

#include <string>

#include "php_vm/ast/ast.hpp"
#include "php_vm/debug_writer.hpp"
#include "php_vm/value/value.hpp"
#include "utils/thread.hpp"

namespace tarnwick::php_vm::value {
namespace {

// Pins down the debug text of values, keys and arrays, first with exact strings for each kind of
// value, then with one array nested a million levels deep. The second test runs on a thread with a
// 256 KiB stack, so building, printing and releasing that value must not recurse once per level.
// It prints the value with the usual cap and again with practically none, to check both the cut
// and the full length.
PhpArrayKey K(int64_t i) { return PhpArrayKey(i); }
PhpArrayKey K(std::string_view s) { return PhpArrayKey::from_bytes(s); }

TEST(DebugForm, EveryKind) {
  ArrayMap m;
  m.insert(K(0), PhpValue());
  m.insert(K("k"), PhpValue::from_float(1.0));
  PhpObject o{"Foo", {}};
  o.properties.emplace("p", PhpValue::from_bool(true));
  o.properties.emplace("q", PhpValue::from_array(PhpArray()));
  PhpClosure c{SharedList<ast::FuncParam>({ast::FuncParam{"x", std::nullopt, false}}),
               SharedList<ast::Stmt>({ast::Stmt(ast::stmt::Return{ast::Expr(ast::expr::IntLiteral{5})})}),
               {}};
  c.captured.emplace("y", PhpValue::from_int(-1));
  struct Case {
    PhpValue v;
    std::string expected;
  };
  const Case cases[] = {
      {PhpValue(), "Null"},
      {PhpValue::from_bool(false), "Bool(false)"},
      {PhpValue::from_int(-3), "Int(-3)"},
      {PhpValue::from_float(0.5), "Float(0.5)"},
      {PhpValue::from_bytes("a\"\n\xFF"), "String(PhpString(\"a\\\"\\n\xEF\xBF\xBD\"))"},
      {PhpValue::from_array(PhpArray()), "Array(PhpArray({}))"},
      {PhpValue::from_array(PhpArray::from(m)),
       "Array(PhpArray({Int(0): Null, String(PhpString(\"k\")): Float(1.0)}))"},
      {PhpValue::from_object(o),
       "Object { class_name: \"Foo\", properties: {\"p\": Bool(true), \"q\": Array(PhpArray({}))} }"},
      {PhpValue::from_object(PhpObject{"E", {}}), "Object { class_name: \"E\", properties: {} }"},
      {PhpValue::from_closure(c),
       "Closure { params: [FuncParam { name: \"x\", default: None, by_reference: false }], "
       "body: [Return(Some(IntLiteral(5)))], captured: {\"y\": Int(-1)} }"},
  };
  for (const auto& c : cases) EXPECT_EQ(debug_form(c.v), c.expected);
  EXPECT_EQ(debug_form(K(7)), "Int(7)");
  EXPECT_EQ(debug_form(K("7")), "String(PhpString(\"7\"))");
  // m was copied into the table above, not moved, so it can be used again. Without a PhpValue
  // around the array, the text lacks the outer Array(...).
  EXPECT_EQ(debug_form(PhpArray::from(m)), "PhpArray({Int(0): Null, String(PhpString(\"k\")): Float(1.0)})");
}

TEST(DebugForm, ADeepValueIsCutAtTheCapOnASmallStack) {
  auto thread = utils::NamedThread::spawn("small-stack", 256 * 1024, [] {
    PhpValue v = PhpValue::from_int(1);
    for (int i = 0; i < 1'000'000; ++i) {
      ArrayMap m;
      // The old v becomes the sole element of a new array that then replaces it, so each pass adds
      // one level around the integer 1.
      m.insert(K(0), std::move(v));
      v = PhpValue::from_array(PhpArray::from(std::move(m)));
    }
    const std::string form = debug_form(v);
    // The three bytes beyond the cap are the "..." that marks the cut.
    EXPECT_LE(form.size(), DebugWriter::kMessageCap + 3);
    EXPECT_EQ(form.substr(0, 32), "Array(PhpArray({Int(0): Array(Ph");
    EXPECT_EQ(form.substr(form.size() - 3), "...");
    DebugWriter unbounded(SIZE_MAX);
    write_debug(unbounded, v);
    // Each level adds the 27 bytes of this template and the innermost Int(1) adds 6, so the full
    // text is 27,000,006 bytes long.
    EXPECT_EQ(unbounded.str().size(), 1'000'000 * std::string("Array(PhpArray({Int(0): }))").size() + 6);
  });
  ASSERT_TRUE(thread.has_value());
  EXPECT_EQ(thread->join(), nullptr);
}

}  // namespace
}  // namespace tarnwick::php_vm::value
