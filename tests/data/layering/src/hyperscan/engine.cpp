#include "scanner/detection.hpp"
