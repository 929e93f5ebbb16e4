#include "detection/detection.hpp"
#include "scanner/engines/engines.hpp"
