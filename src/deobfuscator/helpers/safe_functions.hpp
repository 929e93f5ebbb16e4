#pragma once
// Private to the helpers module: the evaluators of the safe PHP functions,
// one per allow-listed name, registered in the dispatch table of
// safe_exec.cpp. Each receives all call arguments; the table has already
// checked the minimum count.
#include <optional>
#include <span>
#include <string>

namespace tarnwick::deobfuscator::helpers::safe_exec::fns {

using Args = std::span<const std::string>;
using Result = std::optional<std::string>;

// Decoders and encoders.
Result base64_decode(Args a);
Result base64_encode(Args a);
Result urldecode(Args a);
Result htmlspecialchars_decode(Args a);
Result html_entity_decode(Args a);
Result convert_uudecode(Args a);
Result unchanged(Args a);
Result gzinflate(Args a);
Result gzdecode(Args a);
Result gzuncompress(Args a);
Result bzdecompress(Args a);
Result stripslashes(Args a);
Result stripcslashes(Args a);
Result hex2bin(Args a);
Result bin2hex(Args a);
Result pack(Args a);
Result no_result(Args a);

// String transformations.
Result strrev(Args a);
Result str_rot13(Args a);
Result strtolower(Args a);
Result strtoupper(Args a);
Result ucfirst(Args a);
Result lcfirst(Args a);
Result trim(Args a);
Result ltrim(Args a);
Result rtrim(Args a);
Result substr(Args a);
Result str_repeat(Args a);
Result str_pad(Args a);
Result chunk_split(Args a);
Result strtr(Args a);
Result sprintf(Args a);
Result implode(Args a);
Result explode(Args a);
Result array_reverse(Args a);
Result array_map(Args a);

// Search, comparison and replacement.
Result strstr(Args a);
Result stristr(Args a);
Result strcmp(Args a);
Result str_replace(Args a);
Result str_ireplace(Args a);

// Numbers and hashes.
Result strlen(Args a);
Result ord(Args a);
Result chr(Args a);
Result hexdec(Args a);
Result octdec(Args a);
Result dechex(Args a);
Result decoct(Args a);
Result base_convert(Args a);
Result intval(Args a);
Result md5(Args a);
Result sha1(Args a);
Result crc32(Args a);

}  // namespace tarnwick::deobfuscator::helpers::safe_exec::fns
