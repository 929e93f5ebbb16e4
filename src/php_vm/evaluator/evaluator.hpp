#pragma once
// The evaluator's rules that other modules share.
//
// For now this holds the mapping from a PHP value to the key under which it
// stores into, or is looked up in, an array. Arrays never normalise keys
// themselves; every caller that indexes an array turns the index value into
// a key here first. Pure functions: no state, any thread.
#include "php_vm/value/value.hpp"

namespace tarnwick::php_vm::evaluator {

// Null: the string key ""; booleans: 0 or 1; integers: themselves; floats:
// truncated toward zero (NaN 0, saturated at the 64-bit range); strings: an
// integer key when the text, with surrounding tab, line feed, form feed,
// carriage return and space removed, is exactly the canonical decimal form
// of a 64-bit integer ("12", " 12 ", "-5"; not "+5", "007", "-0"), else the
// string key of the whole text unchanged; arrays: "Array"; objects and
// closures: "Object".
value::PhpArrayKey php_value_to_array_key(const value::PhpValue& v);

}  // namespace tarnwick::php_vm::evaluator
