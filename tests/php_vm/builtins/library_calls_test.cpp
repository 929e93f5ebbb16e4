// Calls of the host and string functions through the registry, as the
// evaluator and the byte-string bridge make them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtin_render.hpp"
#include "php_vm/builtins/builtins.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

// Script text, cursor and seek flag sit in the thread state, so a fresh registry_ for each test
// wouldn't clear them; starting a new run on both sides does.
class LibraryCalls : public ::testing::Test {
 protected:
  void SetUp() override { set_vm_deadline(VmDeadline::none()); }
  void TearDown() override { set_vm_deadline(VmDeadline::none()); }

  // Takes the road through the registry, which lowers the name and falls back to the safe
  // functions when the dispatcher has no answer. direct asks the dispatcher alone.
  std::string call(std::string_view name, const std::vector<PhpValue>& args) const {
    return render(registry_.call(name, args));
  }
  BuiltinRegistry registry_;
};

TEST_F(LibraryCalls, NamesAreLoweredThenMatchedExactly) {
  EXPECT_EQ(call("STRREV", {S("abc")}), "\"cba\"");
  EXPECT_EQ(call("StrToUpper", {S("abc")}), "\"ABC\"");
  EXPECT_EQ(call("Time", {}), "1704067200");
  // The length 7 takes in the NUL behind the six letters; without it the view would end before the
  // NUL and plain strrev would be called.
  EXPECT_EQ(call(std::string_view("strrev\0", 7), {S("abc")}), "not handled");
  // The dispatcher matches exactly; only the safe-function fallback trims.
  EXPECT_EQ(direct("strrev ", {S("abc")}), "not handled");
  EXPECT_EQ(call("strrev ", {S("abc")}), "\"cba\"");
}

// A false from has doesn't mean that a call would fail: call answers more names than has admits
// to.
TEST_F(LibraryCalls, CallHandlesNamesThatHasDoesNotClaim) {
  struct Case {
    std::string_view name;
    std::vector<PhpValue> args;
    std::string expected;
  };
  const Case cases[] = {
      {"strcasecmp", {S("a"), S("A")}, "0"},
      {"addslashes", {S("'")}, "\"\\'\""},
      {"strchr", {S("ab"), S("b")}, "\"b\""},
      {"stripos", {S("aB"), S("b")}, "1"},
      {"stream_get_contents", {I(1)}, "\"\""},
      {"usleep", {I(1'000'000)}, "0"},
      {"gethostbyname", {S("example.com")}, "\"127.0.0.1\""},
      {"getmypid", {}, "1000"},
      {"var_dump", {S("x")}, "NULL"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(registry_.has(c.name)) << c.name;
    EXPECT_EQ(call(c.name, c.args), c.expected) << c.name;
  }
  EXPECT_TRUE(registry_.has("strrev"));
}

TEST_F(LibraryCalls, ANewRunStartsTheScriptFileAfresh) {
  remember_current_script("<?php echo 1;");
  // Leaves a cursor of 6 and a set seek flag behind, so that the checks after the new run have
  // something to see cleared.
  EXPECT_EQ(call("fseek", {I(1), I(6)}), "0");
  set_vm_deadline(VmDeadline::none());
  EXPECT_EQ(thread_state().script_cursor, 0u);
  EXPECT_EQ(call("stream_get_contents", {I(1)}), "\"\"");
  EXPECT_EQ(call("file_get_contents", {S("/tmp/file.php")}), "false");
}

// A dropper that reads its own file and decodes what follows a marker
// behind its code:
//   $d=file_get_contents(__FILE__);
//   eval(base64_decode(substr($d, strrpos($d,'#'.'D#')+3)));
TEST_F(LibraryCalls, DropperReadsItsPayloadFromItsOwnFile) {
  const std::string payload = "echo 'payload';";
  // The code writes the marker in two pieces, so the joined #D# occurs only once in the text,
  // behind the closing tag, and strrpos can't land inside the code itself.
  const std::string script =
      "<?php $d=file_get_contents(__FILE__); "
      "eval(base64_decode(substr($d, strrpos($d,'#'.'D#')+3))); ?>\n#D#ZWNobyAncGF5bG9hZCc7";
  remember_current_script(script);
  const auto d = registry_.call("file_get_contents", std::vector<PhpValue>{S("/tmp/file.php")});
  ASSERT_TRUE(d && d->is_string());
  const auto marker = PhpValue::concat(S("#"), S("D#"));
  const auto at = registry_.call("strrpos", std::vector<PhpValue>{*d, marker});
  ASSERT_TRUE(at && at->is_int());
  // The marker is three characters long, so the payload starts at its position plus 3.
  const auto tail = registry_.call(
      "substr", std::vector<PhpValue>{*d, PhpValue::add(*at, I(3))});
  ASSERT_TRUE(tail);
  const auto code = registry_.call("base64_decode", std::vector<PhpValue>{*tail});
  EXPECT_EQ(render(code), "\"" + payload + "\"");
}

// The bridge takes and returns plain bytes, without quotes. The lone byte E9 isn't valid UTF-8 and
// comes back as the three bytes of the replacement character, while the letter behind it is still
// raised to A.
TEST_F(LibraryCalls, TheByteBridgeReachesTheStringFunctions) {
  EXPECT_EQ(execute_via_vm("strtoupper", std::vector<std::string>{"\xE9" "a"}),
            "\xEF\xBF\xBD" "A");
  EXPECT_EQ(execute_via_vm("ucwords", std::vector<std::string>{"hello world"}), "Hello World");
  EXPECT_EQ(execute_via_vm("implode", std::vector<std::string>{",", "x"}), "x");  // falls back
  // The substr drops the quotes that render adds and leaves the six letters to compare with the
  // bridge's plain answer.
  EXPECT_EQ(execute_via_vm("str_shuffle", std::vector<std::string>{"abcdef"}),
            render(call_direct("str_shuffle", std::vector<PhpValue>{S("abcdef")}))
                .substr(1, 6));
  EXPECT_EQ(execute_via_vm("no_such_function", std::vector<std::string>{"x"}), std::nullopt);
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
