// The library's per-thread run state.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "php_vm/builtins/builtins.hpp"

namespace tarnwick::php_vm::builtins {
namespace {

// Checks the run state that each thread keeps for the builtins: script text, array cursors, script
// cursor, caps and deadline. Setting a deadline also begins a new run and clears what the last one
// left, so two of the tests do that first. Fresh threads show that the state is not shared and
// starts from its defaults.
TEST(CurrentScript, KeepsTheFirstTextOfARunAsASharedString) {
  set_vm_deadline(VmDeadline::none());
  ASSERT_FALSE(current_script().has_value());
  // The length is given because the text holds a NUL byte, where a plain literal would end.
  remember_current_script(std::string_view("<?php \0first", 12));
  remember_current_script("<?php second");
  ASSERT_TRUE(current_script().has_value());
  EXPECT_EQ(current_script()->view(), std::string("<?php \0first", 12));
  const value::PhpString held = *current_script();  // readers share it
  EXPECT_TRUE(held.same_storage(*current_script()));

  std::optional<bool> other_thread_has_one;
  std::thread([&] { other_thread_has_one = current_script().has_value(); }).join();
  EXPECT_EQ(other_thread_has_one, false);

  set_vm_deadline(VmDeadline::none());  // a new run empties the cell
  EXPECT_FALSE(current_script().has_value());
  // The copy keeps its text after the cell is emptied.
  EXPECT_EQ(held.view(), std::string("<?php \0first", 12));
}

TEST(BuiltinState, ThreadThatNeverRanSeesTheDefaults) {
  std::optional<std::pair<uint64_t, uint64_t>> caps;
  std::optional<bool> passed;
  std::thread([&] {
    caps = {thread_state().max_string_len, thread_state().max_array_len};
    passed = deadline_passed();
  }).join();
  EXPECT_EQ(caps, (std::pair<uint64_t, uint64_t>{10'485'760, 100'000}));
  EXPECT_EQ(passed, false);
}

TEST(BuiltinState, ArrayCursorsStartAtZeroAndARunForgetsThem) {
  set_vm_deadline(VmDeadline::none());
  // Stepping back from zero stays at zero; the cursor does not wrap round.
  array_cursor_step_back(7);
  EXPECT_EQ(array_cursor_get(7), 0u);
  array_cursor_step_forward(8);
  EXPECT_EQ(array_cursor_get(8), 1u);
  array_cursor_set(9, 5);
  array_cursor_forget(9);
  EXPECT_EQ(array_cursor_get(9), 0u);
  array_cursor_set(10, 3);
  thread_state().script_cursor = 12;
  thread_state().script_opened = true;
  set_vm_deadline(VmDeadline::after(std::chrono::hours(1)));
  EXPECT_EQ(array_cursor_get(8), 0u);
  EXPECT_EQ(array_cursor_get(10), 0u);
  EXPECT_EQ(thread_state().script_cursor, 0u);
  EXPECT_FALSE(thread_state().script_opened);
  EXPECT_TRUE(check_deadline().has_value());
  // This deadline has already passed, so the check comes back empty.
  set_vm_deadline(VmDeadline{0, 0});
  EXPECT_FALSE(check_deadline().has_value());
  set_vm_deadline(VmDeadline::none());
}

}  // namespace
}  // namespace tarnwick::php_vm::builtins
