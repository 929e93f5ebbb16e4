#include "main/cli.hpp"
#include "utils/error.hpp"
