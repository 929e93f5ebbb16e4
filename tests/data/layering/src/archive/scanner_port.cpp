// A caller of the facade.
#include "scanner/scanner.hpp"
