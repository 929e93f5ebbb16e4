// Another module reaching into the facade.
#include "scanner/scanner.hpp"
