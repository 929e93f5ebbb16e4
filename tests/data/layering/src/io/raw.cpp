/*
 * Touches the file system, memory maps, clocks, sleeps and threads directly, one use per
 * declaration, then lists look-alike spellings below the divider comment. The declarations do not
 * work together.
 */
#include <fstream>
int a = ::open("/etc/passwd", 0);
void* m = mmap(nullptr, 1, 0, 0, -1, 0);
bool e = std::filesystem::exists(p);
namespace fs = std::filesystem;
auto it = fs::directory_iterator(p);
std::ifstream in("x");
auto t = std::chrono::steady_clock::now();
void f() { std::this_thread::sleep_for(d); }
auto u = Clock::now();
FILE* fp = std::fopen(path, "r");
auto fut = std::async(std::launch::async, f);
std::thread worker(f);
// Allowed: the environment's calls, members, comments, strings, the path type.
int b = env.open(path, 0, 0);
int c = sys::pread(fd, buf, 1, 0);
int d = socket_->connect();
void g() { watcher.mmap(1); }
const char* s = "::open( and mmap( in a string";
// ::unlink(path) in a comment
std::filesystem::path q = std::filesystem::path("a") / "b";
fs::path r = q.lexically_normal();
auto v = clock_.now();
// This three-argument std::remove is the range algorithm, not the one-argument function that
// deletes a file.
auto w = std::remove(list.begin(), list.end(), 0);
// Only asks for a count and starts no thread, although it names std::thread.
unsigned n = std::thread::hardware_concurrency();
