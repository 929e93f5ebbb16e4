// A stage reaching into the facade.
#include "scanner/scanner.hpp"
