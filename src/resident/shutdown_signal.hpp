#pragma once
// The shutdown signals of the resident daemon: SIGINT, SIGTERM and SIGHUP.
//
// The signal handler itself only posts a semaphore (the one thing it may
// safely do); a handler thread waits on it, logs "Received shutdown signal"
// and sets the shutdown flag. A second signal repeats both and changes
// nothing else. The handler thread lives until the process ends.
//
// Installed at most once per process; a later install only points the
// handler thread at the new flag.
#include <atomic>
#include <memory>

#include "utils/error.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::resident {

[[nodiscard]] utils::Status install_shutdown_signal_handler(
    std::shared_ptr<std::atomic<bool>> flag, utils::sys::Env& env = utils::sys::default_env());

}  // namespace tarnwick::resident
