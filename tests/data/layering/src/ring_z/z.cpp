#include "ring_x/x.hpp"
#include "utils/error.hpp"
