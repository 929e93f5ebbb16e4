// Reads OLD during static initialisation; v is null when it is unset.
const char* v = std::getenv("OLD");
