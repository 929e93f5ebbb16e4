int open_it() { return ::open("/", 0); }
