/*
 * Turns values into one-line debug text of bounded length. The typed methods convert their value
 * and hand the text to raw, which alone decides what still fits under the cap. The first piece
 * that does not fit is cut and sets the truncation flag; after that even a short piece is dropped,
 * so the text never has a gap in its middle. finish comes last, since it moves the text out. A
 * separate process-wide atomic switch turns diagnostics on or off.
 */
#include "php_vm/debug_writer.hpp"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "utils/debug_form.hpp"

namespace tarnwick::php_vm {
namespace {

// Plain decimal between these magnitudes, exponent form outside.
constexpr double kPlainMin = 1e-4;
constexpr double kPlainMax = 1e16;

bool is_utf8_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// "1.5e-05" -> "1.5e-5", "1e+16" -> "1e16".
std::string tidy_exponent(std::string_view s) {
  const size_t e = s.find('e');
  if (e == std::string_view::npos) return std::string(s);
  std::string out(s.substr(0, e + 1));
  size_t i = e + 1;
  if (i < s.size() && s[i] == '-') out += s[i++];
  // to_chars writes a sign and at least two exponent digits; the plus goes here and the zero
  // padding below, which still leaves one digit.
  if (i < s.size() && s[i] == '+') ++i;
  while (i + 1 < s.size() && s[i] == '0') ++i;
  out.append(s.substr(i));
  return out;
}

}  // namespace

std::string format_debug_float(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  char buf[64];
  const double mag = std::fabs(v);
  // Zero needs its own test, being below the plain range.
  if (mag == 0 || (mag >= kPlainMin && mag < kPlainMax)) {
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string out(buf, end);
    if (out.find('.') == std::string::npos) out += ".0";
    return out;
  }
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  return tidy_exponent(std::string_view(buf, static_cast<size_t>(end - buf)));
}

void DebugWriter::raw(std::string_view s) {
  if (truncated_) return;
  if (out_.size() + s.size() <= cap_) {
    out_.append(s);
    return;
  }
  // Cannot wrap, since the kept text never exceeds the cap.
  size_t room = cap_ - out_.size();
  // Never cut inside a UTF-8 sequence.
  while (room > 0 && room < s.size() && is_utf8_continuation(s[room])) --room;
  out_.append(s.substr(0, room));
  truncated_ = true;
}

void DebugWriter::text(std::string_view s) {
  if (truncated_) return;
  // A text longer than the cap cannot show whole; quote only what can show.
  if (s.size() > cap_) {
    // The text is longer than the cap here, so reading the byte at `cut` stays in bounds.
    size_t cut = cap_;
    while (cut > 0 && is_utf8_continuation(s[cut])) --cut;
    raw(utils::debug_quote(s.substr(0, cut)));
    truncated_ = true;
    return;
  }
  raw(utils::debug_quote(s));
}

void DebugWriter::bytes(std::string_view b) {
  raw("[");
  char buf[8];
  for (size_t i = 0; i < b.size() && !truncated_; ++i) {
    char* p = buf;
    if (i) {
      *p++ = ',';
      *p++ = ' ';
    }
    p = std::to_chars(p, buf + sizeof buf, static_cast<unsigned>(static_cast<unsigned char>(b[i]))).ptr;
    raw(std::string_view(buf, static_cast<size_t>(p - buf)));
  }
  raw("]");
}

void DebugWriter::integer(int64_t v) { raw(std::to_string(v)); }
void DebugWriter::unsigned_integer(uint64_t v) { raw(std::to_string(v)); }
void DebugWriter::floating(double v) { raw(format_debug_float(v)); }
void DebugWriter::flag(bool v) { raw(v ? "true" : "false"); }

std::string DebugWriter::finish() && {
  // The mark comes on top of the cap, so the result can be three bytes longer than it.
  if (truncated_) out_ += "...";
  return std::move(out_);
}

namespace {
std::atomic<bool> g_vm_debug{false};
}  // namespace

// Relaxed order is enough because the flag publishes no other data.
bool vm_debug_enabled() { return g_vm_debug.load(std::memory_order_relaxed); }

void set_vm_debug(bool on) { g_vm_debug.store(on, std::memory_order_relaxed); }

bool vm_debug_from(const std::optional<std::string>& value) {
  return value && utils::is_valid_utf8(*value);
}

}  // namespace tarnwick::php_vm
