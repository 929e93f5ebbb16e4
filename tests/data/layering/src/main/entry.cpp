/*
 * Looks up NO_COLOR during static initialisation, leaving a null pointer when unset.
 */
#include "main/cli.hpp"
#include "utils/error.hpp"
const char* colours = std::getenv("NO_COLOR");
