#pragma once
#include "ring_y/y.hpp"
