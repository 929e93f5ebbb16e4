#pragma once
#include "detection/detection.hpp"
#include "utils/error.hpp"
