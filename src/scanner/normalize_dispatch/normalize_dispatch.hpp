#pragma once
// Normalisation dispatch of the content pipeline: picks one of four chains
// of normalisation passes (deobfuscated, PHP, HTML, plain) by the caller's
// hints and the content classifiers, and runs the chain's passes in a fixed
// order. The passes themselves live in normalize/ and php_tokenizer/.
//
// A pure function: no state, safe on every thread. Each pass is linear in
// its text and skipped when its trigger bytes are absent; none recurses on
// content. The chains and their order decide what signatures see and must
// not drift.
#include <string>
#include <string_view>

namespace tarnwick::scanner::normalize_dispatch {

// The normalised text of `content`: the deobfuscated chain when
// `deobfuscated`, else the PHP chain when `php` or the text looks like PHP,
// else the HTML chain when `html` or it looks like HTML, else the plain one.
[[nodiscard]] std::string normalize_content_with_hints(std::string_view content, bool deobfuscated,
                                                       bool php, bool html);

}  // namespace tarnwick::scanner::normalize_dispatch
