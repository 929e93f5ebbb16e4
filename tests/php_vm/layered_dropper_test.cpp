// Layered droppers run through the interpreter and spliced back: the page
// keeps its markup with the innermost payload where the outer eval stood.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>


#include "php_vm/php_vm.hpp"
#include "utils/base64.hpp"
#include "support/hostile_php.hpp"

namespace tarnwick::php_vm {
namespace {

// Negative window bits select a raw deflate stream without the zlib header, the form gzinflate
// takes.
std::string raw_deflate(std::string_view in) {
  return tarnwick::test_support::deflate_bytes(in, -15);
}

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, which is why callers check for that before
// running it.
std::string read_data(const std::string& relative) {
  std::ifstream in(fs::path(TARNWICK_TEST_DATA_DIR) / relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The result is dropped because the tests inspect what the run leaves in `vm`, such as its output
// and eval results.
void run(PhpVm& vm, const std::string& text) {
  vm.reset();
  vm.deadline = VmDeadline::after(std::chrono::seconds(5));
  (void)vm.execute(text);
}

TEST(LayeredDropper, PackedEvalIsReplacedByItsPayload) {
  const std::string call = "eval(gzinflate(base64_decode('" +
                           utils::base64_encode(raw_deflate("echo \"pwned\";")) + "')));";
  // The payload replaces the whole eval statement including its semicolon, as it brings its own;
  // the tags and markup around it stay byte for byte.
  struct Case {
    std::string file;
    std::string want;
  };
  const Case cases[] = {
      {"<?php " + call + " ?>", "<?php echo \"pwned\"; ?>"},
      {"<p>a</p><?php " + call + " ?><p>b</p>", "<p>a</p><?php echo \"pwned\"; ?><p>b</p>"},
  };
  PhpVm vm;
  for (const Case& c : cases) {
    run(vm, c.file);
    EXPECT_EQ(vm.output, "pwned");
    EXPECT_EQ(vm.reconstruct_source(c.file), std::optional<std::string>(c.want)) << c.file;
  }
}

TEST(LayeredDropper, ThreeLayerPageGetsItsInnermostPayloadInPlace) {
  const std::string page = read_data("php_sandbox/three_layer_page.php");
  ASSERT_FALSE(page.empty());
  PhpVm vm;
  run(vm, page);
  // One result per layer; the best one is the innermost, not the first recorded.
  ASSERT_EQ(vm.eval_results.size(), 3u);
  const auto best = vm.best_deobfuscation_result();
  ASSERT_TRUE(best);
  EXPECT_EQ(*best, "echo \"tw-innermost-marker-8c41f\"; $tw_done = 1;");
  const auto rebuilt = vm.reconstruct_source(page);
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(*rebuilt, read_data("php_vm/splice/three_layer_page.rebuilt"));
}

TEST(LayeredDropper, CreateFunctionDropperYieldsItsBody) {
  const std::string text = read_data("php_sandbox/create_function_body.php");
  ASSERT_FALSE(text.empty());
  PhpVm vm;
  run(vm, text);
  const std::string body = "echo \"tw-lambda-body-marker\"; return strtoupper($x);";
  const auto best = vm.best_deobfuscation_result();
  ASSERT_TRUE(best) << vm.create_function_bodies.size();
  EXPECT_EQ(*best, body);
  const auto rebuilt = vm.reconstruct_source(text);
  ASSERT_TRUE(rebuilt);
  // Here nothing of the page is kept: the rebuilt source is an opening tag followed by the body
  // alone.
  EXPECT_EQ(*rebuilt, "<?php\n" + body);
}

TEST(LayeredDropper, InlineFallbackDecodesJoinedLiterals) {
  PhpVm vm;
  run(vm, "<?php $f = base64_decode('ZXZh'.'bA=='); $f($_POST['x']);");
  // The two literals are joined before decoding, and the call is replaced by the decoded text
  // without quotes.
  const auto resolved = vm.resolve_inline_source("<?php $f = base64_decode('ZXZh'.'bA==');");
  ASSERT_TRUE(resolved);
  EXPECT_EQ(*resolved, std::optional<std::string>("<?php $f = eval;"));
  // Two levels of result: the outer one says that the attempt succeeded, the empty inner one that
  // there was nothing to replace.
  const auto none = vm.resolve_inline_source("<?php $f = 'plain'; echo $f;");
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);
}

}  // namespace
}  // namespace tarnwick::php_vm
