#pragma once
// Content normalisation: the stateless text passes that bring hostile PHP,
// HTML and JavaScript to the plain form the signatures are written against.
//
// What it is for: decoding chr() calls, escape sequences, %XX escapes and HTML
// entities, joining split string literals, squeezing whitespace and dropping
// "@" operators, folding look-alike characters inside page titles, reducing
// multi-byte text to one byte per character, and telling PHP and HTML content
// apart cheaply. `normalize_like_php` is the fixed chain for content that is
// neither PHP nor HTML; the scanner's dispatch calls the other passes one by
// one in its own chains.
//
// Ownership: every pass takes a view and returns a fresh value; nothing is
// kept between calls. `strip_multibyte_utf8` alone answers "unchanged" (an
// empty optional) so the caller can keep its own input.
//
// Thread-safety: all passes may run on any number of threads at once. The
// regular-expression passes use the per-thread quick pattern cache and
// context pool of pcre2_utils, which nothing else shares.
//
// Failure: no pass fails, throws or logs. A pattern that does not compile
// leaves its pass's input unchanged; a match error (match or depth limit)
// ends that replacement and copies the rest of the text unchanged; values
// that do not decode become "?" or stay as written.
//
// Bounds: every pass is linear in its input. The entity pass repeats at most
// `kMaxEntityRounds` times; the string-joining pass at most
// `kMaxConcatRounds` times; each regex match runs under the quick API's match
// and depth limits; classification reads only a fixed window at the start.
//
// Texts are UTF-8 strings; byte strings carry any bytes. Both travel as
// std::string / std::string_view.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::scanner::normalize {

// Nested entity encodings (&amp;amp;lt;) unfold one level per round; ten
// rounds cover every realistic layering while keeping the pass linear.
inline constexpr int kMaxEntityRounds = 10;
// Joining split literals repeats until nothing changes. Each round is a full
// regex pass and shortens the text, so only the input size would bound the
// rounds; this cap keeps the pass linear on hostile text of any shape (real
// code settles within a few rounds) and returns the text as joined so far.
inline constexpr int kMaxConcatRounds = 64;
// Classification windows: the tests look only at the start of a content.
inline constexpr std::size_t kPhpWindowBytes = 1024;
inline constexpr std::size_t kHtmlWindowBytes = 2048;

// ---- The main chain and its decoders ----

// The fixed chain for content that is neither PHP nor HTML.
std::string normalize_like_php(std::string_view text);
// The same chain over a text the caller hands over (no first copy).
std::string normalize_like_php_owned(std::string text);

// chr(N) / chr(N^M) calls become one-character single-quoted literals
// ('A'); values outside 1..255 give '?'.
std::string decode_chr_calls(std::string_view text);
// PHP-style integer: "0x" hexadecimal, leading "0" octal, else decimal with
// an optional sign; anything unreadable (or an overflow) gives 0.
int64_t parse_php_int(std::string_view text);
// XOR of the parse_php_int values of the "^"-separated parts.
int64_t compute_xor_expression(std::string_view text);

// \xHH and \OOO escapes become the character of that code point (a Latin-1
// reading); octal values above 255 become "?".
std::string decode_escape_sequences(std::string_view text);
// %XX escapes (two rounds, so %2541 gives "A"), Latin-1 reading; "+" stays.
std::string url_decode_content(std::string_view text);
// The three decodings above on the text itself; a text they do not change
// is not copied.
void decode_chr_calls_in_place(std::string& text);
void decode_escape_sequences_in_place(std::string& text);
void url_decode_in_place(std::string& text);
// 'ev' . 'al' becomes 'eval' (either quote kind, "." or "+").
std::string remove_string_concat(std::string_view text);

// ---- Whitespace and punctuation passes (byte-wise) ----

// Every run of ASCII whitespace becomes one space.
std::string collapse_whitespace_fast(std::string_view bytes);
// Drops "@"; drops whitespace next to punctuation, squeezes the rest.
std::string collapse_and_normalize(std::string_view bytes);
// As collapse_and_normalize, and whitespace around tags goes too.
std::string normalize_html_whitespace(std::string_view bytes);
// Drops "@" and single spaces next to punctuation; other whitespace stays.
std::string normalize_php_content_bytes(std::string_view bytes);
// In-place forms of the four passes above, for chains that own their text:
// the same result written over the input (these passes never lengthen a
// text), and a text the pass leaves as it is is read but never written.
void collapse_whitespace_fast_in_place(std::string& bytes);
void collapse_and_normalize_in_place(std::string& bytes);
void normalize_html_whitespace_in_place(std::string& bytes);
void normalize_php_content_bytes_in_place(std::string& bytes);
// A space after every "<?php" not already followed by one (the PHP chain's
// open-tag spacing); a text where every tag has its space is not touched.
void space_after_open_tags(std::string& text);
// Each multi-byte character becomes its one-byte transliteration or "?";
// empty when the input holds no byte of 0xC0 or above (nothing to do).
std::optional<std::string> strip_multibyte_utf8(std::string_view bytes);

// ---- Chains used by the dispatch ----

// Code-point swaps, chr(), escapes, %XX, entities and whitespace, without the
// main chain's finer triggers, line-break restoring or trimming.
std::string normalize_regex_based(std::string_view text);
// For the output of deobfuscation: lossy UTF-8, normalize_regex_based,
// literal joining, then $GLOBALS['x'] forms rewritten to $x.
std::string normalize_deobfuscated_content(std::string_view bytes);

// ---- HTML entities ----

// Replaces entity-like runs (&name; &#N; &#xH;) repeatedly, so nested
// encodings unfold; unknown runs stay as written. &nbsp; gives a plain space.
std::string decode_html_entities(std::string_view text);
// The same on an owned text, reusing its buffer: a text with nothing to
// decode is neither copied nor written.
void decode_html_entities_in_place(std::string& text);
// Decodes one run ("&amp;", "&# 65 ;"); returns the input when it cannot.
std::string decode_single_entity(std::string_view text);

// ---- Confusables and transliteration ----

// The ASCII or Latin-1 look-alike of a code point, if it has one.
std::optional<char32_t> confusable_to_ascii(char32_t code_point);
// Every character with a look-alike row replaced by its target.
std::string homoglyph_normalize(std::string_view text);
// Folds look-alikes inside <title> elements whose text mixes scripts within
// words; the dispatch's title pass.
std::string homoglyph_normalize_titles(std::string_view text);
// The one-byte (ASCII) transliteration of a code point, if it has one.
std::optional<char> transliterate_to_latin(char32_t code_point);

// ---- Content classification ----

// Does the start of the content look like PHP source?
bool is_likely_php(std::string_view bytes);
// Does the start of the content look like an HTML page?
bool is_likely_html(std::string_view bytes);

// ---- Unicode helper shared with the PHP token normaliser ----

// Removes leading and trailing characters with the Unicode White_Space
// property (ICU's data); bytes that are not UTF-8 stop the trim.
std::string_view trim_white_space(std::string_view text);

}  // namespace tarnwick::scanner::normalize
