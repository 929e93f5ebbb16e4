#pragma once
// A PHP function `d` that prints a value with its key and value types, so
// table rows can say exactly what a variable holds: integer keys bare,
// string keys and strings quoted, N for NULL, T and F for booleans.
//   d([1 => 'a', 'k' => [true]])  is  [1=>"a",'k'=>[0=>T,],]
#include <initializer_list>

#include "run_util.hpp"

namespace tarnwick::php_vm::evaluator::testing {

inline constexpr const char* kDumpPrelude =
    "<?php function d($v) {"
    " if (is_array($v)) { $s = '['; foreach ($v as $k => $x) {"
    " $s .= (is_int($k) ? $k : \"'\" . $k . \"'\") . '=>' . d($x) . ','; } return $s . ']'; }"
    " if (is_string($v)) return '\"' . $v . '\"';"
    " if (is_null($v)) return 'N';"
    " if (is_bool($v)) return $v ? 'T' : 'F';"
    " return $v; }\n";

// Runs each program after the prelude: it must end without an error and
// echo exactly its output.
inline void expect_dumped_outputs(std::initializer_list<OutputCase> cases) {
  expect_outputs(cases, kDumpPrelude);
}

}  // namespace tarnwick::php_vm::evaluator::testing
