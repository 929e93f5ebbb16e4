// The facade itself.
#include "scanner/scanner.hpp"
