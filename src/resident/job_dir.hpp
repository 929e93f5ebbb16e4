#pragma once
// The one directory reader behind every job-file listing (the job finder,
// the job counter and the quick upload test), so the three agree on what a
// job file is: an entry whose name is valid UTF-8 and ends with "." and the
// type's suffix. A leading dot is an ordinary character, and nothing in the
// directory's own path is interpreted.
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "resident/job.hpp"
#include "resident/resident_error.hpp"
#include "utils/sys/env.hpp"

namespace tarnwick::resident {

// Whether `name` is the name of a job file of `type`.
[[nodiscard]] bool is_job_file_name(std::string_view name, JobType type);

// What the reader does with an entry that cannot be read.
enum class EntryErrors : uint8_t { Skip, Fail };

// Calls `visit` with the name of every job file of `type` in `directory`,
// in directory order, until it returns false. Fails when the directory
// cannot be opened, and, with EntryErrors::Fail, when reading an entry
// fails.
[[nodiscard]] std::expected<void, OsError> for_each_job_name(
    utils::sys::Env& env, const std::filesystem::path& directory, JobType type, EntryErrors errors,
    const std::function<bool(std::string_view name)>& visit);

}  // namespace tarnwick::resident
