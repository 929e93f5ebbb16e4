#!/usr/bin/env bash
# Layering check of the source tree: fails (exit 1, one line per offence)
# when
#   - a header under src/scanner/ includes anything from src/main/ or
#     src/report/ (the scanner core sits below the entry and the writers);
#   - a file under src/signatures/ or src/hyperscan/ includes anything from
#     src/scanner/ (the signature database and the engines sit below the
#     scanner core; the detection model they share is its own module);
#   - a file outside src/main/ includes anything from src/main/ (the entry
#     sits above every module; modules take the configuration it builds);
#   - the modules (first directories under src/) include each other in a
#     cycle: each group of modules that reach each other through quoted
#     includes is reported once;
#   - a file includes scanner/scanner.hpp other than the scanner facade itself
#     (src/scanner/scanner.cpp) and its callers in src/main/, src/resident/
#     and src/archive/: the stages of the scan and every other module take
#     the scan session's context and the file they are given instead;
#   - a file outside the environment seam (src/utils/sys.*, src/utils/sys/)
#     calls the system directly: a global-scope system call (`::open(`,
#     `::socket(`, ...), one of the distinctive unqualified calls (mmap,
#     clock_gettime, pthread_create, ...), a std::filesystem operation that
#     touches the disk (exists, canonical, directory_iterator, remove, ...;
#     the path type itself is plain text handling and allowed), a file
#     stream, a clock's now() (std::chrono's, or through an alias named
#     ...Clock), a std::this_thread sleep, or a thread started by std::async,
#     std::thread or std::jthread.
#     Comments and string literals are not looked at. Paths listed in
#     scripts/layering_pending_raw_calls.txt (beside the source tree, one
#     path relative to it a line, `#` comments) are not checked yet: that
#     list only shrinks.
#   - a file outside the entry (src/main/) and the seam reads the process
#     environment (getenv, secure_getenv, environ): settings are read once by
#     the entry into the configuration it hands to each module. The service
#     manager's protocol variables are read where the protocol is spoken
#     (src/resident/systemd.cpp). Comments and string literals are not
#     looked at.
#
# Usage: scripts/check_layering.sh [SRC_DIR]   (default: the src/ beside this script)
set -uo pipefail

SRC=${1:-"$(dirname "$0")/../src"}
if [ ! -d "$SRC" ]; then
  echo "no source directory at $SRC" >&2
  exit 2
fi

status=0
offend() {
  echo "layering: $1" >&2
  status=1
}

# Quoted includes of `dir`'s files matching `pattern` that name `banned`.
check() {
  local dir=$1 pattern=$2 banned=$3 rule=$4
  [ -d "$SRC/$dir" ] || return 0
  while IFS= read -r hit; do
    [ -n "$hit" ] && offend "$hit ($rule)"
  done < <(find "$SRC/$dir" -type f -name "$pattern" -print0 |
    xargs -0 -r grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($banned)/" 2>/dev/null |
    sed "s|^$SRC/||")
}

check scanner '*.hpp' 'main|report' "scanner headers must not include main/ or report/"
check signatures '*' 'scanner' "signatures must not include scanner/"
check hyperscan '*' 'scanner' "hyperscan must not include scanner/"

# ---- the entry and the module graph ----

# Quoted includes of every module's files: "module included-module file:line".
module_includes() {
  find "$SRC" -mindepth 2 -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.cc' \) -print0 |
    xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' 2>/dev/null |
    sed "s|^$SRC/||" |
    awk -F: '{
      file = $1; line = $2; text = $0
      sub(/^[^:]*:[^:]*:/, "", text)
      mod = file; sub(/\/.*/, "", mod)
      inc = text; sub(/^[^"]*"/, "", inc); sub(/\/.*/, "", inc)
      print mod, inc, file ":" line ":" text
    }'
}

edges=$(module_includes)

while IFS= read -r hit; do
  [ -n "$hit" ] && offend "$hit (only main/ may include main/)"
done < <(awk '$1 != "main" && $2 == "main" { $1 = ""; $2 = ""; sub(/^  /, ""); print }' <<<"$edges")

# Modules are the directories under src/; an include of anything else
# (a system header written with quotes) is no edge.
modules=$(find "$SRC" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)

while IFS= read -r cycle; do
  [ -n "$cycle" ] && offend "include cycle between modules: $cycle"
done < <(awk -v mods="$modules" '
  BEGIN { n = split(mods, m, "\n"); for (i = 1; i <= n; i++) known[m[i]] = 1 }
  $1 != $2 && ($2 in known) { reach[$1, $2] = 1 }
  END {
    for (k = 1; k <= n; k++)
      for (i = 1; i <= n; i++)
        if ((m[i], m[k]) in reach)
          for (j = 1; j <= n; j++)
            if ((m[k], m[j]) in reach) reach[m[i], m[j]] = 1
    for (i = 1; i <= n; i++) {
      if (done[m[i]] || !((m[i], m[i]) in reach)) continue
      group = m[i]
      for (j = i + 1; j <= n; j++) {
        if ((m[i], m[j]) in reach && (m[j], m[i]) in reach) { group = group " " m[j]; done[m[j]] = 1 }
      }
      print group
    }
  }' <<<"$edges")

# Includes of the scanner facade's header outside the facade and its callers.
check_facade_includes() {
  local rule="only the scanner facade and its callers may include scanner/scanner.hpp"
  while IFS= read -r hit; do
    case "$hit" in
      scanner/scanner.cpp:* | scanner/scanner.hpp:* | main/* | resident/* | archive/*) ;;
      *) [ -n "$hit" ] && offend "$hit ($rule)" ;;
    esac
  done < <(find "$SRC" -type f \( -name '*.hpp' -o -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) -print0 |
    xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"scanner/scanner\.hpp"' 2>/dev/null |
    sed "s|^$SRC/||")
}
check_facade_includes
# --- raw system calls outside the seam ---
PENDING=${TARNWICK_LAYERING_PENDING:-"$SRC/../scripts/layering_pending_raw_calls.txt"}
declare -A pending=()
if [ -f "$PENDING" ]; then
  while IFS= read -r line; do
    line=${line%%#*}
    line=${line//[[:space:]]/}
    [ -n "$line" ] && pending[$line]=1
  done <"$PENDING"
fi

# Calls made at global scope (`::name(`): the system's own functions.
GLOBAL_CALLS='open|openat|openat2|creat|close|read|pread|pread64|readv|write|pwrite|pwrite64|writev'
GLOBAL_CALLS+='|stat|lstat|fstat|fstatat|statx|statfs|fstatfs|lseek|dup|dup2|dup3|fcntl|ioctl'
GLOBAL_CALLS+='|mkdir|mkdirat|rmdir|unlink|unlinkat|rename|renameat|renameat2|link|linkat'
GLOBAL_CALLS+='|symlink|symlinkat|readlink|readlinkat|realpath|chmod|fchmod|fchmodat|chown'
GLOBAL_CALLS+='|fchown|lchown|fchownat|truncate|ftruncate|fallocate|posix_fallocate|flock|fsync'
GLOBAL_CALLS+='|fdatasync|sync_file_range|access|faccessat|opendir|fdopendir|readdir|closedir'
GLOBAL_CALLS+='|utimensat|futimens|chdir|fchdir|getcwd|mkdtemp|mkstemp|pipe|pipe2'
GLOBAL_CALLS+='|socket|socketpair|bind|connect|listen|accept|accept4|send|sendto|sendmsg|recv'
GLOBAL_CALLS+='|recvfrom|recvmsg|poll|ppoll|select|epoll_create1|epoll_ctl|epoll_wait'
GLOBAL_CALLS+='|setsockopt|getsockopt|shutdown|getsockname|getpeername'
GLOBAL_CALLS+='|mmap|munmap|madvise|mprotect|mremap|msync|shm_open|shm_unlink|shmget|shmat|shmdt|shmctl'
GLOBAL_CALLS+='|kill|raise|getpid|getppid|fork|vfork|execv|execve|execvp|waitpid|wait|_exit'
GLOBAL_CALLS+='|sigaction|signal|sigprocmask|pthread_sigmask|signalfd|sigaltstack|alarm|setitimer'
GLOBAL_CALLS+='|setfsuid|setfsgid|setuid|setgid|seteuid|setegid|getuid|geteuid|getgid|getegid'
GLOBAL_CALLS+='|getpwnam|getpwnam_r|getpwuid|getpwuid_r|getgrnam_r|sysconf|syscall|getrandom'
GLOBAL_CALLS+='|clock_gettime|gettimeofday|time|nanosleep|usleep|sleep|pthread_create|pthread_detach'
GLOBAL_CALLS+='|fopen|fdopen|popen|system|tmpfile'
# Calls distinctive enough to be found without the `::`.
BARE_CALLS='mmap|munmap|madvise|mprotect|mremap|clock_gettime|gettimeofday|nanosleep|usleep'
BARE_CALLS+='|shmget|shmat|shmdt|shmctl|shm_open|shm_unlink|pthread_create|pthread_detach'
BARE_CALLS+='|getrandom|pidfd_open|pidfd_send_signal|setfsuid|setfsgid|sigaction|signalfd'
BARE_CALLS+='|sigaltstack|fdopendir|opendir|readdir|fstatat|openat|openat2|unlinkat|renameat'
BARE_CALLS+='|renameat2|mkdirat|fallocate|ftruncate|sysconf|syscall|popen|mkdtemp|mkstemp'
BARE_CALLS+='|getuid|geteuid|getgid|getegid|isatty'
# std::filesystem operations that touch the disk (through `std::filesystem::`
# or a `fs::` alias).
FS_OPS='exists|status|symlink_status|canonical|weakly_canonical|absolute|relative|proximate'
FS_OPS+='|create_directory|create_directories|create_symlink|create_hard_link'
FS_OPS+='|create_directory_symlink|directory_iterator|recursive_directory_iterator|file_size'
FS_OPS+='|remove|remove_all|rename|temp_directory_path|current_path|is_directory'
FS_OPS+='|is_regular_file|is_symlink|is_empty|is_other|is_fifo|is_socket|is_block_file'
FS_OPS+='|is_character_file|last_write_time|permissions|read_symlink|copy|copy_file'
FS_OPS+='|copy_symlink|resize_file|space|equivalent|hard_link_count|directory_entry'
RAW="(^|[^A-Za-z0-9_:])::($GLOBAL_CALLS)[[:space:]]*\\("
RAW+="|(^|[^A-Za-z0-9_.>:])($BARE_CALLS)[[:space:]]*\\("
RAW+="|(std::filesystem::|(^|[^A-Za-z0-9_:])fs::)($FS_OPS)([^A-Za-z0-9_]|\$)"
RAW+='|std::(basic_)?(i|o)?fstream|std::(basic_)?filebuf'
RAW+='|std::(fopen|freopen|tmpfile|system|rename)[[:space:]]*\('
# A clock's now(), through std::chrono or an alias named ...Clock.
RAW+='|(^|[^A-Za-z0-9_])([A-Za-z0-9_]*_clock|[A-Za-z0-9_]*Clock)::now[[:space:]]*\('
RAW+='|std::this_thread::sleep_(for|until)'
# A thread started around the seam's thread start.
RAW+='|std::async[[:space:]]*\(|std::j?thread[[:space:]]*[({]|std::j?thread[[:space:]]+[A-Za-z_]'

# Prints `file:line:text` for each raw call in `file` (shown as `rel`); the
# lines are searched with comments and string and character literals blanked
# (line numbers kept), and shown as written.
raw_calls_in() {
  local n
  for n in $(sed -E -e 's/"([^"\\]|\\.)*"/""/g' -e "s/'([^'\\]|\\.)*'/''/g" -e 's://.*$::' "$1" |
    grep -nE "$RAW" | cut -d: -f1); do
    printf '%s:%s:%s\n' "$2" "$n" "$(sed -n "${n}p" "$1")"
  done
}

while IFS= read -r -d '' file; do
  rel=${file#"$SRC"/}
  case $rel in
    utils/sys.hpp | utils/sys.cpp | utils/sys/*) continue ;;
  esac
  [ -n "${pending[$rel]:-}" ] && continue
  while IFS= read -r hit; do
    [ -n "$hit" ] && offend "$hit (raw system call outside the environment seam)"
  done < <(raw_calls_in "$file" "$rel")
done < <(find "$SRC" -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.cc' \) -print0 | sort -z)

# --- environment reads outside the entry ---
ENV_READ='(^|[^A-Za-z0-9_])(secure_)?getenv[[:space:]]*\(|(^|[^A-Za-z0-9_.>])environ([^A-Za-z0-9_]|$)'

while IFS= read -r -d '' file; do
  rel=${file#"$SRC"/}
  case $rel in
    main/* | utils/sys.hpp | utils/sys.cpp | utils/sys/* | resident/systemd.cpp) continue ;;
  esac
  for n in $(sed -E -e 's/"([^"\\]|\\.)*"/""/g' -e "s/'([^'\\]|\\.)*'/''/g" -e 's://.*$::' "$file" |
    grep -nE "$ENV_READ" | cut -d: -f1); do
    offend "$rel:$n:$(sed -n "${n}p" "$file") (environment read outside the entry)"
  done
done < <(find "$SRC" -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.cc' \) -print0 | sort -z)

[ "$status" -eq 0 ] && echo "layering: ok"
exit "$status"
