#include <cstdlib>
const char* a = std::getenv("HOME");
const char* b = getenv("HOME");
const char* c = secure_getenv("HOME");
extern char** environ;
// Allowed: members, comments, strings and longer names.
// std::getenv("HOME") in a comment
const char* d = "getenv( in a string";
auto e = settings.getenv_text;
auto f = config.environ;
bool g = php_getenv(x);
