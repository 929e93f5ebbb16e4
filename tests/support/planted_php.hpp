#pragma once
// PHP files planted to exhaust a deobfuscating scan: each reaches one bound
// of an interpreter run (its memory by arrays, copies, the front end,
// registered functions or objects; its time by long steps), plus a one-line
// obfuscated web shell that only the interpreter reveals. Generated, so the
// tests carry no large fixtures.
#include <zlib.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::test_support {

// The bound that ends a planted file's run.
enum class Bound {
  Memory,
  Time,
  // Builtins refuse results the budget cannot cover; a loop of refused
  // calls then runs until its time is up, unless the memory it holds
  // already ends it.
  MemoryOrTime,
};

struct PlantedFile {
  const char* name;
  std::string text;
  Bound bound;
};

// Raw deflate of `text`, base64 encoded: what gzinflate(base64_decode())
// undoes.
inline std::string deflated_base64(std::string_view text) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  std::string raw(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(raw.data());
  z.avail_out = static_cast<uInt>(raw.size());
  deflate(&z, Z_FINISH);
  raw.resize(raw.size() - z.avail_out);
  deflateEnd(&z);
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < raw.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(raw[i]) << 16 |
                       static_cast<unsigned char>(raw[i + 1]) << 8 |
                       static_cast<unsigned char>(raw[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
  }
  if (i + 1 == raw.size()) {
    const unsigned v = static_cast<unsigned char>(raw[i]) << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == raw.size()) {
    const unsigned v = static_cast<unsigned char>(raw[i]) << 16 |
                       static_cast<unsigned char>(raw[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

// `layers` nested eval(gzinflate(base64_decode(...))) around `inner`.
inline std::string eval_layers(std::string inner, int layers) {
  for (int i = 0; i < layers; ++i) {
    inner = "eval(gzinflate(base64_decode(\"" + deflated_base64(inner) + "\")));";
  }
  return "<?php " + inner;
}

// 21 layers around array_map('gzcompress') over 9000 copies of a 2 MB
// string: each element is a long step.
inline std::string compress_layers_file() {
  return eval_layers(
      "array_map('gzcompress', array_fill(0, 9000, str_repeat('ab', 1048576)));", 21);
}

// A web shell line in front of the layered file: found without the
// interpreter.
inline constexpr std::string_view kPlainShell = R"(<?php eval($_POST["x"]); ?>)";

// A one-line shell whose decoder name is built at run time: found only on
// the interpreter's view.
inline constexpr std::string_view kObfuscatedShell =
    R"(<?php $c="ba"."se6"."4_de"."code"; eval($c("ZXZhbCgkX1BPU1RbJ2NtZCddKTs="));)";

// The files that end an interpreter run by its memory or time bound.
inline std::vector<PlantedFile> planted_files() {
  return {
      {"range_arrays", "<?php $a=array(); for($i=0;$i<9999;$i++) $a[]=range(1,9999); eval($a);",
       Bound::Memory},
      {"array_fill", "<?php $a=array(); for($i=0;$i<9999;$i++) $a[]=array_fill(0,9999,$i); eval($a);",
       Bound::Memory},
      {"array_merge",
       "<?php $b=range(1,5000); $a=array(); for($i=0;$i<9999;$i++) $a[]=array_merge($b,$b); eval($a);",
       Bound::MemoryOrTime},
      {"str_split_explode",
       "<?php $s=str_repeat('a,',4999); $a=array(); for($i=0;$i<9999;$i++){ $a[]=str_split($s); "
       "$a[]=explode(',',$s); } eval($a);",
       Bound::Memory},
      {"copy_on_write",
       "<?php $a=array(); $b=range(1,9999); for($i=0;$i<9999;$i++){ $b[0]=$i; $a[]=$b; } eval($a);",
       Bound::Memory},
      {"front_end", "<?php eval(base64_decode($x))" + std::string(1'040'000 - 35, ';'), Bound::Memory},
      {"object_graph",
       "<?php class N{public $p;public $s;} $o=new N; for($i=0;$i<999999;$i++){ $n=new N; "
       "$n->p=$o; $n->s=str_repeat('x',100).$i; $o=$n; } eval(base64_decode($o));",
       Bound::MemoryOrTime},
      {"closures",
       "<?php $f=array(); for($i=0;$i<999999;$i++){ $s=str_repeat('x',1000).$i; "
       "$f[]=function() use ($s) { return $s; }; } eval(base64_decode($f));",
       Bound::Memory},
      {"compress_layers", compress_layers_file(), Bound::Time},
  };
}

}  // namespace tarnwick::test_support
