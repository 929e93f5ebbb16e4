#pragma once
// Deobfuscation helpers: the small codecs and the safe, native evaluation of
// the PHP decoding functions that droppers wrap their payloads in
// (eval(gzinflate(base64_decode('...'))), str_rot13, hex2bin, ...).
//
// Parts:
//   decode_ops.hpp  byte string <-> text conversions, lenient base64;
//   string_ops.hpp  C and PHP unescaping, URL decoding, literal joining;
//   safe_exec.hpp   the 57 allow-listed PHP functions and their codecs;
//   decompress.hpp  zlib, raw DEFLATE, gzip and bzip2 with an output cap.
//
// Ownership: every function takes its input by view and returns a new
// string; nothing is retained between calls.
//
// Thread-safety: all functions may be called from any thread. The only
// shared state is the process-wide output cap (an atomic, see
// decompress.hpp) and the read-only base64 tables; the interpreter's
// per-thread deadline is only read.
//
// Bounds: decompressed output and the outputs of str_pad, str_repeat and
// chunk_split never exceed max_decompress_size() (default 100 MiB), checked
// before anything is allocated; str_repeat refuses more than 100,000
// repetitions; literal joining makes at most 256 passes;
// array_map recurses one level only. Nothing here touches files, the
// network or processes, and no function reports an error: failure is "no
// result" (an empty optional).
#include "deobfuscator/helpers/decode_ops.hpp"
#include "deobfuscator/helpers/decompress.hpp"
#include "deobfuscator/helpers/safe_exec.hpp"
#include "deobfuscator/helpers/string_ops.hpp"
