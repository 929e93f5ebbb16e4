/*
 * Fetches NOTIFY_SOCKET during static initialisation, giving null when it is unset.
 */
#include <cstdlib>
const char* notify = std::getenv("NOTIFY_SOCKET");
