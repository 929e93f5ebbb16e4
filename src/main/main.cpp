// The tarnwick executable: everything lives in the core library.
#include "main/cli.hpp"

int main(int argc, char** argv) { return tarnwick::main_entry(argc, argv); }
