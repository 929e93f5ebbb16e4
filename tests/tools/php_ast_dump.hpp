#pragma once
// The `--ast` form of php_dump, shared with the parser's golden tests: a
// PHP text tokenized and parsed without a deadline, one statement debug
// form per line (uncut).
#include <string>
#include <string_view>

#include "php_vm/vm_error.hpp"

namespace tarnwick::test_tools {

[[nodiscard]] php_vm::VmResult<std::string> php_ast_dump(std::string_view text);

}  // namespace tarnwick::test_tools
