#pragma once
// Process entry: start-up order, command-line parsing and run-mode dispatch.
namespace tarnwick {
// Runs the whole program; returns the process exit status.
int main_entry(int argc, char** argv);
}  // namespace tarnwick
