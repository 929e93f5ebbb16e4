/*
 * Looks up STATS_URL during static initialisation; url is null when unset.
 */
#include <cstdlib>
const char* url = std::getenv("STATS_URL");
