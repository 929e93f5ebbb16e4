#pragma once
// The detection model as the scanner core names it: the types live in the
// `detection` module, below the signature database and the engines.
#include "detection/detection.hpp"

namespace tarnwick::scanner {

using detection::category_from_byte;
using detection::category_label;
using detection::Detection;
using detection::DetectionCategory;
using detection::is_critical;
using detection::kDetectionCategoryCount;

}  // namespace tarnwick::scanner
