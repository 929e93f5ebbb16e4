#include "ring_z/z.hpp"
