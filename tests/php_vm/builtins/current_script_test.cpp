// The per-thread current-script cell.
#include <gtest/gtest.h>

#include <thread>

#include "php_vm/builtins/builtins.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// Checks that the first script text remembered in a run stays until set_vm_deadline() starts the
// next run, that copies share its storage and outlive the reset, and that another thread finds its
// own cell empty.
TEST(CurrentScript, KeepsTheFirstTextOfARunAsASharedString) {
  set_vm_deadline(VmDeadline::none());
  ASSERT_FALSE(current_script.has_value());
  // The explicit length 12 keeps the embedded NUL; a plain literal would end after 6 bytes.
  remember_current_script(std::string_view("<?php \0first", 12));
  remember_current_script("<?php second");
  ASSERT_TRUE(current_script.has_value());
  EXPECT_EQ(current_script->bytes(), std::string("<?php \0first", 12));
  const value::PhpString held = *current_script;  // readers share it
  EXPECT_TRUE(held.same_storage(*current_script));

  std::optional<bool> other_thread_has_one;
  std::thread([&] { other_thread_has_one = current_script.has_value(); }).join();
  EXPECT_EQ(other_thread_has_one, false);

  set_vm_deadline(VmDeadline::none());  // a new run empties the cell
  EXPECT_FALSE(current_script.has_value());
  EXPECT_EQ(held.bytes(), std::string("<?php \0first", 12));
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
