// Opens the root directory anew on each call, returning a descriptor or -1.
int open_it() { return ::open("/", 0); }
const char* home = ::getenv("HOME");
