#include "cyc_b/b.hpp"
