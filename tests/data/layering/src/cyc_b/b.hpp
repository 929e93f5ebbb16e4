#pragma once
#include "cyc_a/a.hpp"
