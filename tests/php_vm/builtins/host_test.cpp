// The emulated host: fixed results, the emulated script file, the fixed
// clock and the deterministic stand-ins for chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "builtin_render.hpp"
#include "php_vm/builtins/builtins.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

using namespace testing;  // NOLINT

// Setting a deadline is what starts a new run here: it drops the remembered script text, puts the
// script cursor back to 0 and clears the seek flag. The fixture does it on both sides of a test,
// so that no script file passes from one test to the next on this thread. It doesn't touch the
// string and array caps, so a test that lowers a cap depends on TearDown to lift it again.
class Host : public ::testing::Test {
 protected:
  void SetUp() override { set_vm_deadline(VmDeadline::none()); }
  void TearDown() override {
    set_vm_deadline(VmDeadline::none());
    // The caps outlive a run, so the deadline call above leaves them as the test set them. Without
    // these two lines a cap of 100 bytes or of 3 elements would make later tests on this thread
    // get refusals.
    thread_state().max_string_len = BuiltinThreadState::kDefaultMaxStringLen;
    thread_state().max_array_len = BuiltinThreadState::kDefaultMaxArrayLen;
  }
};

// The table is keyed by the rendered answer, so the type counts as much as the value: 0, false,
// NULL and "" are four different groups, and microtime is a float where time is an integer. Moving
// a name to another group changes what a script sees, for instance in a comparison with ===.
TEST_F(Host, FixedResultsIgnoreTheirArguments) {
  struct Group {
    std::string expected;
    // Views of the string literals in the table below, which live as long as the program.
    std::vector<std::string_view> names;
  };
  const Group groups[] = {
      {"NULL",
       {"__halt_compiler", "clearstatcache", "closedir", "curl_close", "exec", "flush", "header",
        "header_remove", "ini_alter", "ini_restore", "json_decode", "mt_srand",
        "ob_implicit_flush", "passthru", "popen", "proc_open", "register_shutdown_function",
        "set_error_handler", "set_exception_handler", "set_time_limit", "shell_exec",
        "socket_close", "spl_autoload_register", "spl_autoload_unregister", "srand",
        "stream_context_create", "system", "var_dump"}},
      {"true",
       {"array_multisort", "array_walk", "arsort", "asort", "chdir", "date_default_timezone_set",
        "error_log", "fclose", "feof", "krsort", "ksort", "mysql_close", "mysql_free_result",
        "mysqli_close", "mysqli_free_result", "ob_clean", "ob_end_clean", "ob_end_flush",
        "ob_flush", "ob_start", "pcntl_signal", "phpinfo", "putenv", "restore_error_handler",
        "restore_exception_handler", "rsort", "session_destroy", "session_regenerate_id",
        "session_start", "session_write_close", "setcookie", "setrawcookie", "settype", "sort",
        "trigger_error", "uasort", "uksort", "user_error", "usort"}},
      {"false",
       {"assert_options", "checkdnsrr", "chmod", "class_exists", "copy", "curl_exec",
        "curl_init", "curl_setopt", "curl_setopt_array", "extension_loaded", "fgets",
        "file_exists", "fileatime", "filectime", "filegroup", "filemtime", "fileowner",
        "fileperms", "fsockopen", "func_get_arg", "get_magic_quotes_gpc",
        "get_magic_quotes_runtime", "get_parent_class", "getenv", "getmxrr", "headers_sent",
        "interface_exists", "is_a", "is_dir", "is_executable", "is_file", "is_link",
        "is_readable", "is_uploaded_file", "is_writable", "is_writeable", "link", "mail",
        "method_exists", "mkdir", "move_uploaded_file", "mysql_connect", "mysql_db_query",
        "mysql_query", "mysql_select_db", "mysqli_connect", "mysqli_query", "mysqli_select_db",
        "opendir", "openssl_encrypt", "pcntl_exec", "pfsockopen", "property_exists", "readdir",
        "readlink", "realpath", "rename", "rmdir", "set_magic_quotes_runtime", "socket_connect",
        "socket_create", "socket_write", "symlink", "touch", "trait_exists", "unlink"}},
      {"0",
       {"curl_errno", "error_reporting", "fflush", "file_put_contents", "flock", "fputs",
        "ftell", "ftruncate", "func_num_args", "fwrite", "ignore_user_abort", "mysql_num_rows",
        "mysqli_num_rows", "ob_get_length", "ob_get_level", "pclose", "preg_last_error",
        "printf", "proc_close", "readfile", "sleep", "socket_last_error", "time_nanosleep",
        "usleep"}},
      {"1000",
       {"getlastmod", "getmygid", "getmypid", "getmyuid", "posix_getegid", "posix_geteuid",
        "posix_getgid", "posix_getpid", "posix_getppid", "posix_getuid"}},
      {"1704067200", {"gmmktime", "mktime", "strtotime", "time"}},
      {"2097152", {"memory_get_peak_usage", "memory_get_usage"}},
      {"200", {"http_response_code"}},
      {"-1", {"pcntl_fork", "pcntl_waitpid"}},
      {"float(1704067200)", {"microtime"}},
      {"float(10737418240)", {"disk_total_space"}},
      {"float(1073741824)", {"disk_free_space", "diskfreespace"}},
      {"[]",
       {"compact", "debug_backtrace", "debug_print_backtrace", "dns_get_record",
        "func_get_args", "get_class_methods", "get_defined_functions", "get_defined_vars",
        "get_object_vars", "glob", "headers_list", "scandir"}},
      {"\"\"",
       {"curl_error", "curl_getinfo", "get_cfg_var", "ini_get", "ini_set", "ob_get_clean",
        "ob_get_contents", "ob_get_flush", "session_id", "session_name", "socket_read"}},
      {"\"UTF-8\"", {"mb_detect_encoding"}},
      {"\"/tmp\"", {"getcwd", "session_save_path", "sys_get_temp_dir"}},
      {"\"nocache\"", {"session_cache_limiter"}},
      {"\"cli\"", {"php_sapi_name"}},
      {"\"www-data\"", {"get_current_user"}},
      {"\"Linux\"", {"php_uname"}},
      {"\"7.4.0\"", {"phpversion"}},
      {"\"Operation not permitted\"", {"socket_strerror"}},
      {"\"/tmp/php_vm_tmp\"", {"tempnam"}},
      {"\"UTC\"", {"date_default_timezone_get"}},
      {"\"127.0.0.1\"", {"gethostbyaddr", "gethostbyname", "gethostname"}},
      {"\"2024-01-01\"", {"date"}},
  };
  // Three arguments of different types, so that a handler which reads or checks an argument gives
  // itself away by a different answer from the call with none.
  const std::vector<PhpValue> some_args = {S("/tmp/x"), I(3600), A({S("a")})};
  for (const auto& g : groups) {
    for (const auto name : g.names) {
      // The call without arguments must answer too. For these names a missing argument is no
      // reason to be "not handled", as it is for str_shuffle or gmdate.
      EXPECT_EQ(direct(name, {}), g.expected) << name;
      EXPECT_EQ(direct(name, some_args), g.expected) << name;
    }
  }
}

// The key that is looked up plays no part: asking for root or for uid 0 gives the www-data record
// with id 1000, the same id that posix_getuid answers in the fixed results. Comparing the rendered
// text pins the order of the keys and the types as well, with the ids as integers.
TEST_F(Host, IdentityRecords) {
  const std::string user =
      R"(["name"=>"www-data", "passwd"=>"x", "uid"=>1000, "gid"=>1000, "gecos"=>"", )"
      R"("dir"=>"/home/www-data", "shell"=>"/bin/bash"])";
  const std::string group = R"(["name"=>"www-data", "passwd"=>"x", "gid"=>1000, "members"=>[]])";
  EXPECT_EQ(direct("posix_getpwnam", {S("root")}), user);
  EXPECT_EQ(direct("posix_getpwuid", {I(0)}), user);
  EXPECT_EQ(direct("posix_getgrgid", {I(0)}), group);
  EXPECT_EQ(direct("posix_getgrnam", {}), group);
  EXPECT_EQ(direct("posix_uname", {}),
            R"(["sysname"=>"Linux", "nodename"=>"localhost", "release"=>"5.4.0", )"
            R"("version"=>"#1", "machine"=>"x86_64"])");
}

// These answers depend on the arguments. rand and mt_rand give the middle of the range, (min +
// max) / 2 in integers: rand(1, 10) is 11 / 2 = 5, rand() is 2147483647 / 2 = 1073741823 and
// mt_rand(-5, 4) is -1 / 2 = 0. A single argument is the minimum, so rand(100) is 2147483747 / 2 =
// 1073741873. Twice INT64_MAX wraps to -2, hence -1. uniqid puts its argument, turned into text,
// in front of a fixed tail.
TEST_F(Host, HandlingsWithArguments) {
  struct Case {
    std::string_view name;
    std::vector<PhpValue> args;
    // The text "not handled" stands for no answer at all, which differs from the answer false:
    // function_exists without a name is not handled, while an unknown name is false.
    std::string expected;
  };
  const Case cases[] = {
      {"mb_internal_encoding", {}, "\"UTF-8\""},
      {"mb_internal_encoding", {S("8bit")}, "true"},
      {"uniqid", {S("x")}, "\"x65e5a5c3e0000\""},
      {"uniqid", {}, "\"65e5a5c3e0000\""},
      {"uniqid", {I(7)}, "\"765e5a5c3e0000\""},
      {"rand", {}, "1073741823"},
      {"rand", {I(1), I(10)}, "5"},
      {"mt_rand", {I(-5), I(4)}, "0"},
      {"mt_rand", {I(-7), I(0)}, "-3"},  // rounded toward zero
      {"rand", {I(100)}, "1073741873"},  // max defaults to 2147483647
      {"rand", {I(INT64_MAX), I(INT64_MAX)}, "-1"},  // the sum wraps at 64 bits
      {"get_class", {S("Foo")}, "\"Foo\""},
      {"get_class", {I(1)}, "false"},
      {"get_class", {}, "false"},
      {"function_exists", {S("STRLEN")}, "true"},
      {"function_exists", {S("eval")}, "true"},
      {"function_exists", {S("each")}, "false"},  // claimed, but not shown as existing
      {"function_exists", {S("no_such_function")}, "false"},
      {"function_exists", {S("strlen\xE9")}, "false"},  // not valid UTF-8
      {"function_exists", {}, "not handled"},
      {"str_shuffle", {}, "not handled"},
      {"gmdate", {}, "not handled"},
      {"str_shuffle", {S("")}, "\"\""},
      {"str_shuffle", {S("z")}, "\"z\""},
  };
  for (const auto& c : cases) {
    // The argument count is printed because several cases share a name and differ only in what
    // they pass.
    EXPECT_EQ(direct(c.name, c.args), c.expected) << c.name << " " << c.args.size();
  }
}

// Each character of the format is replaced on its own from a table for the fixed moment, and a
// character without an entry is copied. In "l jS F" the l gives Monday, j gives 1, S stays S and F
// gives January.
TEST_F(Host, GmdateFillsTheFixedClock) {
  struct Case {
    std::string_view format, expected;
  };
  const Case cases[] = {
      {"D, d M Y H:i:s", "Mon, 01 Jan 2024 00:00:00"},
      {"l jS F", "Monday 1S January"},
      {"Y-m-d", "2024-01-01"},
      {"N j n t W G g A a U", "1 1 1 31 01 0 12 AM am 1704067200"},
      {"y h S z L O T c r", "y h S z L O T c r"},  // outside the table: kept
      {"\\Y", "\\2024"},                           // backslashes are no escape
      {"\xC3\xA9Y\xFF", "\xC3\xA9" "2024\xEF\xBF\xBD"},  // text; invalid bytes replaced
      {"", ""},
  };
  for (const auto& c : cases) {
    // The timestamp 0 is passed to show that it is ignored: the answers stay in 2024 and don't go
    // back to 1970.
    EXPECT_EQ(direct("gmdate", {S(c.format), I(0)}), "\"" + std::string(c.expected) + "\"")
        << c.format;
  }
  // Unlike gmdate, date doesn't look at the format: the same D gives Mon there.
  EXPECT_EQ(direct("date", {S("D")}), "\"2024-01-01\"");
  // A format that would grow past the string cap is refused, not built.
  thread_state().max_string_len = 100;
  // Each U grows to the ten digits of 1704067200, so twenty of them need 200 bytes against a cap
  // of 100.
  EXPECT_EQ(direct("gmdate", {S(std::string(20, 'U'))}), "not handled");
  std::string hundred;
  for (int i = 0; i < 10; ++i) hundred += "1704067200";
  // Ten of them make exactly 100 bytes, which still fits: the cap itself is an allowed length.
  EXPECT_EQ(direct("gmdate", {S(std::string(10, 'U'))}), "\"" + hundred + "\"");
}

// A sequence of calls on the emulated file, each with its expected answer.
struct Step {
  std::string_view name;
  std::vector<PhpValue> args;
  // Text as direct renders it: strings stand in double quotes with their newlines left raw, while
  // integers and false are bare.
  std::string expected;
};

// Plays the steps in order on one script, as a single run. They share the cursor and the seek
// flag, so an answer depends on the steps before it, and adding, dropping or moving a step can
// change what later ones must expect.
void run_steps(std::string_view script, const std::vector<Step>& steps) {
  // This has to come before the text is remembered. Within one run the first remembered script
  // wins, so without a new run a second run_steps in the same test would still read the first
  // text; in the other order the new text would be dropped at once.
  set_vm_deadline(VmDeadline::none());
  remember_current_script(script);
  for (size_t i = 0; i < steps.size(); ++i) {
    const auto& s = steps[i];
    // EXPECT lets the remaining steps go on after a miss, and the index tells apart steps that
    // call the same function.
    EXPECT_EQ(direct(s.name, s.args), s.expected) << "step " << i << ": " << s.name;
  }
}

// A path means the script when it ends in /file.php, whatever directory comes before it; a bare
// file.php without a slash, or a longer name such as file.php.bak, does not. On a miss
// file_get_contents and filesize answer false, but file answers an empty array. The lines that
// file returns keep their newlines, even when a second argument is passed.
TEST_F(Host, ScriptFileByPath) {
  EXPECT_EQ(direct("file_get_contents", {S("/tmp/file.php")}), "false");  // nothing tokenized yet
  EXPECT_EQ(direct("file", {S("/tmp/file.php")}), "[]");
  run_steps("a\nb", {
      {"file_get_contents", {S("/tmp/file.php")}, "\"a\nb\""},
      {"file_get_contents", {S("/var/www/site/file.php")}, "\"a\nb\""},
      {"file_get_contents", {S("file.php")}, "false"},
      {"file_get_contents", {S("/tmp/file.php.bak")}, "false"},
      {"file_get_contents", {S("/etc/passwd")}, "false"},
      {"file_get_contents", {}, "false"},
      {"file", {S("/tmp/file.php"), I(2)}, "[0=>\"a\n\", 1=>\"b\"]"},
      {"file", {S("/tmp/other.php")}, "[]"},
      {"file", {}, "[]"},
      {"filesize", {S("/x/file.php")}, "3"},
      {"filesize", {S("/x/file.phpx")}, "false"},
      {"filesize", {}, "false"},
  });
  // A newline at the end closes the last line and doesn't open an empty one: four bytes, two
  // elements.
  run_steps("a\nb\n", {{"file", {S("/tmp/file.php")}, "[0=>\"a\n\", 1=>\"b\n\"]"}});
  run_steps("\n\n", {{"file", {S("/tmp/file.php")}, "[0=>\"\n\", 1=>\"\n\"]"}});
  // An empty script still counts as a file: filesize is 0 here, where a path that isn't the script
  // gives false.
  run_steps("", {{"file", {S("/tmp/file.php")}, "[]"}, {"filesize", {S("/file.php")}, "0"}});
  // The script's text is shared, not copied.
  const auto answer = call_direct("file_get_contents", std::vector<PhpValue>{S("/tmp/file.php")});
  // call_direct gives the value itself, where direct would give only its rendered text. The ASSERT
  // ends the test before the next line dereferences an answer that isn't there.
  ASSERT_TRUE(answer && answer->is_string());
  EXPECT_TRUE(answer->string_value().same_storage(*current_script()));
}

// The cap can be set before run_steps because the new run started there leaves caps alone. Three
// lines fill the cap of 3 exactly and are returned, the final newline not counting as a fourth
// line. With four lines the call is refused as a whole and not cut to the first three.
TEST_F(Host, ScriptFileLinesStopAtTheArrayCap) {
  thread_state().max_array_len = 3;
  run_steps("1\n2\n3\n", {{"file", {S("/tmp/file.php")}, "[0=>\"1\n\", 1=>\"2\n\", 2=>\"3\n\"]"}});
  run_steps("1\n2\n3\n4", {{"file", {S("/tmp/file.php")}, "not handled"}});
}

// The handle is the integer 1 and nothing that merely equals it, such as "1" or 1.0. The functions
// differ in their answer to a wrong handle: fread gives false, fseek gives -1 and rewind gives
// true all the same. When asked for more than is left, fread returns the rest, even for INT64_MAX,
// so cursor plus length must not be allowed to overflow.
TEST_F(Host, ScriptFileThroughHandleOne) {
  // The cursor through the seeks: 3 after the first, then 3 - 10 is held at 0, and reading ab
  // leaves 2. From the end, 7 - 2 gives 5, so fg follows. Next 4 + 1 gives 5, f is read and 6
  // remains; whence 7 changes nothing, so g comes next. Position 100 is accepted though the text
  // has 7 bytes, and a read there is empty.
  run_steps("abcdefg", {
      {"fopen", {S("/tmp/file.php"), S("r")}, "1"},
      {"fread", {I(1), I(5)}, "\"abcde\""},
      {"fread", {I(1), I(5)}, "\"fg\""},
      {"fread", {I(1), I(5)}, "\"\""},
      {"fread", {S("1"), I(5)}, "false"},  // only the integer 1 is a handle
      {"fread", {F(1.0), I(5)}, "false"},
      {"fread", {I(1)}, "\"\""},          // no length reads nothing
      {"fread", {}, "false"},
      {"rewind", {I(1)}, "true"},
      {"fread", {I(1), I(-3)}, "\"\""},   // a negative length reads nothing
      {"fread", {I(1), I(INT64_MAX)}, "\"abcdefg\""},
      {"fseek", {I(1), I(3)}, "0"},
      {"fseek", {I(1), I(-10), I(1)}, "0"},  // before the start: 0
      {"fread", {I(1), I(2)}, "\"ab\""},
      {"fseek", {I(1), I(-2), I(2)}, "0"},   // from the end
      {"fread", {I(1), I(9)}, "\"fg\""},
      {"fseek", {I(1), I(4)}, "0"},
      {"fseek", {I(1), I(1), I(1)}, "0"},    // from the cursor
      {"fread", {I(1), I(1)}, "\"f\""},
      {"fseek", {I(1), I(1), I(7)}, "0"},    // an unknown whence keeps the cursor
      {"fread", {I(1), I(9)}, "\"g\""},
      {"fseek", {I(1), I(100)}, "0"},        // past the end stays as asked
      {"fread", {I(1), I(9)}, "\"\""},
      {"fseek", {S("1"), I(0)}, "-1"},
      {"fseek", {}, "-1"},
      {"rewind", {S("1")}, "true"},          // true in every case
      {"rewind", {}, "true"},
  });
}

// stream_get_contents reads from the cursor to the end and leaves the cursor there, but only once
// an fseek has been made; before that it gives an empty string even on a freshly opened script.
// fread has no such condition.
TEST_F(Host, StreamReadNeedsAnFseekSinceTheLastFopen) {
  // Near the end, the string "1" is no handle and the empty call has none, so neither moves the
  // cursor: after the fseek to 0 the fread still gives 012, and the stream read goes on with
  // 3456789.
  run_steps("0123456789", {
      {"fopen", {S("/tmp/file.php")}, "1"},
      {"stream_get_contents", {I(1)}, "\"\""},
      {"fseek", {I(1), I(5)}, "0"},
      {"stream_get_contents", {I(1)}, "\"56789\""},
      {"stream_get_contents", {I(1)}, "\"\""},
      {"rewind", {I(1)}, "true"},            // keeps the seek flag
      {"stream_get_contents", {I(1)}, "\"0123456789\""},
      {"fopen", {S("/tmp/file.php")}, "1"},  // clears it
      {"stream_get_contents", {I(1)}, "\"\""},
      {"fseek", {I(1), I(0)}, "0"},
      {"stream_get_contents", {S("1")}, "\"\""},
      {"stream_get_contents", {}, "\"\""},
      {"fread", {I(1), I(3)}, "\"012\""},
      {"stream_get_contents", {I(1)}, "\"3456789\""},
  });
  // A new run starts with no text, the cursor at 0 and no seek.
  set_vm_deadline(VmDeadline::none());
  EXPECT_EQ(thread_state().script_cursor, 0u);
  EXPECT_EQ(direct("stream_get_contents", {I(1)}), "\"\"");
  remember_current_script("xyz");
  // The text is there again, but the seek made in the earlier run no longer counts, so the stream
  // read stays empty. The fread below shows that text and cursor are in place.
  EXPECT_EQ(direct("stream_get_contents", {I(1)}), "\"\"");
  EXPECT_EQ(direct("fread", {I(1), I(2)}), "\"xy\"");
}

TEST_F(Host, ShuffleIsAFixedPermutationOfTheText) {
  const std::string text = "abcdef";
  const std::string first = direct("str_shuffle", {S(text)});
  // Cuts off the quotes that rendering adds. Until the sort below, this holds the letters in
  // shuffled order, so the comparison that follows shows that something moved. After the sort,
  // equality with text, which is in ascending order already, shows that no letter was lost or
  // doubled.
  std::string sorted = first.substr(1, first.size() - 2);
  EXPECT_NE(sorted, text);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, text);
  // Same answer after a new run and on another thread.
  set_vm_deadline(VmDeadline::after(std::chrono::hours(1)));
  EXPECT_EQ(direct("str_shuffle", {S(text)}), first);
  std::string other;
  // The other thread has a thread state of its own, so the permutation can't depend on what this
  // one has done. The join in the same statement makes sure that the result is written before it
  // is read.
  std::thread([&] { other = direct("str_shuffle", {S(text)}); }).join();
  EXPECT_EQ(other, first);
  // The permutation depends on the text: another text of the same length
  // is permuted differently.
  std::string moved = direct("str_shuffle", {S("abcdeg")});
  // With g replaced by f both answers hold the same letters, so a difference that remains can come
  // only from their positions. A permutation fixed by the length alone would make the two equal
  // here.
  std::replace(moved.begin(), moved.end(), 'g', 'f');
  EXPECT_NE(moved, first);
  // Binary bytes come back, all of them.
  const std::string binary("\0\xFF\x80\x01", 4);
  const auto out = call_direct("str_shuffle", std::vector<PhpValue>{S(binary)});
  ASSERT_TRUE(out && out->is_string());
  std::string a(out->string_value().view());
  std::string b = binary;
  // Both sides are sorted because the order is left to the shuffle; equal results mean that the
  // same four bytes are there, the leading NUL included.
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
