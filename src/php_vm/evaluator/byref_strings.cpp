// parse_str, extract and the array forms of str_replace and str_ireplace:
// the string calls that plant values in the caller's variables or rewrite
// a subject through lists of terms.
//
// parse_str splits the query at "&" and each pair at its first "=" before
// decoding, so an encoded "=" or "&" stays inside its key or value.
// Bracketed keys are not parsed: only a trailing "[]" (an append to a list)
// has a meaning of its own. The result array honours the array size limit.
//
// str_replace with arrays applies the terms one after another, each on the
// previous term's result. Every term's result is measured before it is
// built and refused past the string size limit; the whole result is held
// to the run's byte budget, and the deadline is read on a stride of the
// bytes scanned, since many terms over a large subject are slow.
#include <charconv>
#include <algorithm>
#include <limits>

#include "php_vm/builtins/state.hpp"
#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/php_vm.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

// Approximate bytes one new array entry costs the run's budget.
constexpr uint64_t kEntryBytes = 64;
// The one-argument parse_str counts a tick before every this many pieces.
constexpr size_t kPiecesPerTick = 256;
// str_replace reads the deadline each time it has scanned this many bytes.
constexpr uint64_t kScanBytesPerDeadlineTest = 1 << 20;

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Calls `piece` on every non-empty piece of `query` between "&"s; stops at
// the first error `piece` returns. `before` runs before every piece, empty
// ones included, with the piece's number.
template <class Before, class Piece>
VmResult<void> for_each_pair(std::string_view query, Before&& before, Piece&& piece) {
  size_t number = 0;
  for (size_t at = 0;; ++number) {
    const size_t amp = query.find('&', at);
    const std::string_view raw =
        query.substr(at, amp == std::string_view::npos ? std::string_view::npos : amp - at);
    if (auto r = before(number); !r) return r;
    if (!raw.empty()) {
      const size_t eq = raw.find('=');
      const std::string key = url_decode(raw.substr(0, eq));
      const std::string val =
          eq == std::string_view::npos ? std::string() : url_decode(raw.substr(eq + 1));
      if (auto r = piece(key, val); !r) return r;
    }
    if (amp == std::string_view::npos) return {};
    at = amp + 1;
  }
}

// The key PHP registers for a decoded query name: leading spaces dropped,
// spaces and dots turned into underscores, then the integer when the name
// is an integer's canonical decimal form ("5", "-3"; not "07", "-0", "+4").
PhpArrayKey query_key(std::string_view k) {
  while (!k.empty() && k.front() == ' ') k.remove_prefix(1);
  std::string name(k);
  for (char& c : name) {
    if (c == ' ' || c == '.') c = '_';
  }
  const std::string_view v = name;
  const bool negative = !v.empty() && v[0] == '-';
  const std::string_view digits = v.substr(negative ? 1 : 0);
  bool canonical = !digits.empty() && digits.size() <= 19 &&
                   !(digits[0] == '0' && (digits.size() > 1 || negative)) &&
                   digits.find_first_not_of("0123456789") == std::string_view::npos;
  int64_t value = 0;
  if (canonical) {
    const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    canonical = ec == std::errc() && ptr == v.data() + v.size();
  }
  if (canonical) return PhpArrayKey(value);
  return PhpArrayKey::from_bytes(name);
}

bool is_variable_name(std::string_view n) {
  if (n.empty()) return false;
  const char c = n[0];
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

using utils::ascii_lower;

// The string forms of a search or replacement argument.
std::vector<PhpString> terms_of(const PhpValue& v) {
  std::vector<PhpString> out;
  if (v.is_array()) {
    out.reserve(v.array_value().size());
    for (const auto item : v.array_value().map()) out.push_back(item.value.to_php_string());
  } else {
    out.push_back(v.to_php_string());
  }
  return out;
}

// Replaces the search terms in one subject, in order.
class TermReplacer {
 public:
  TermReplacer(const std::vector<PhpString>& search, const std::vector<PhpString>& replace,
               bool caseless, uint64_t max_size)
      : search_(search), replace_(replace), caseless_(caseless), max_size_(max_size) {
    if (caseless_) {
      lowered_.reserve(search_.size());
      for (const auto& s : search_) lowered_.push_back(ascii_lower(s.view()));
    }
  }

  // The subject with every term replaced; StringSizeLimit when a term's
  // result would pass the size limit, Timeout past the deadline.
  VmResult<PhpString> apply(PhpString subject) {
    for (size_t i = 0; i < search_.size(); ++i) {
      const std::string_view term = caseless_ ? std::string_view(lowered_[i]) : search_[i].view();
      if (term.empty() || subject.size() < term.size()) continue;
      scanned_ += subject.size();
      if (scanned_ >= kScanBytesPerDeadlineTest) {
        scanned_ = 0;
        if (auto d = builtins::check_deadline(); !d) return std::unexpected(std::move(d.error()));
      }
      const std::string_view rep = i < replace_.size() ? replace_[i].view() : std::string_view();
      auto next = replace_term(subject, term, rep);
      if (!next) return std::unexpected(std::move(next.error()));
      if (*next) subject = std::move(**next);
    }
    return subject;
  }

 private:
  // None when the term does not occur.
  VmResult<std::optional<PhpString>> replace_term(const PhpString& subject, std::string_view term,
                                                  std::string_view rep) {
    std::string lowered;
    std::string_view hay = subject.view();
    if (caseless_) {
      lowered = ascii_lower(hay);
      hay = lowered;
    }
    uint64_t count = 0;
    for (size_t at = hay.find(term); at != std::string_view::npos; at = hay.find(term, at + term.size())) {
      ++count;
    }
    if (count == 0) return std::optional<PhpString>();
    const uint64_t size = subject.size() - count * term.size() + count * rep.size();
    if (size > max_size_) return std::unexpected(VmError::string_size_limit(size));
    std::string out;
    out.reserve(size);
    const std::string_view bytes = subject.view();
    size_t from = 0;
    for (size_t at = hay.find(term); at != std::string_view::npos; at = hay.find(term, from)) {
      out.append(bytes.substr(from, at - from));
      out.append(rep);
      from = at + term.size();
    }
    out.append(bytes.substr(from));
    return std::optional<PhpString>(PhpString(std::move(out)));
  }

  const std::vector<PhpString>& search_;
  const std::vector<PhpString>& replace_;
  std::vector<std::string> lowered_;
  bool caseless_;
  uint64_t max_size_;
  uint64_t scanned_ = 0;
};

}  // namespace

std::string url_decode(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < bytes.size() && hex_value(bytes[i + 1]) >= 0 &&
               hex_value(bytes[i + 2]) >= 0) {
      out += static_cast<char>(hex_value(bytes[i + 1]) * 16 + hex_value(bytes[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  utils::utf8_lossy_in_place(out);
  return out;
}

std::optional<ValueResult> Evaluator::eval_byref_value_call(std::string_view lname,
                                                             std::span<const PhpValue> args) {
  if (lname == "extract" && !args.empty()) return ValueResult(eval_extract(args));
  if ((lname == "str_replace" || lname == "str_ireplace") && args.size() >= 3 &&
      (args[0].is_array() || args[1].is_array())) {
    return eval_str_replace_arrays(lname, args);
  }
  return std::nullopt;
}

ValueResult Evaluator::eval_parse_str_byref(const std::vector<Expr>& args) {
  auto query_v = eval_expr(args[0]);
  if (!query_v) return query_v;
  const auto* var = args[1].get_if<ast::expr::Variable>();
  if (var == nullptr) return PhpValue();
  const std::string query = php_string_to_string(query_v->to_php_string());

  PhpArray result;
  value::ArrayMap& map = result.as_mut_map();
  const uint64_t cap = vm.max_array_size;
  auto room_for_one = [&](size_t have) -> VmResult<void> {
    if (have + 1 > cap) return std::unexpected(VmError::array_size_limit(have + 1));
    return {};
  };
  auto stored = for_each_pair(
      query, [](size_t) -> VmResult<void> { return {}; },
      [&](const std::string& key, const std::string& val) -> VmResult<void> {
        if (key.empty()) return {};
        PhpValue value = PhpValue::from_bytes(val);
        if (key.size() >= 2 && key.ends_with("[]")) {
          const PhpArrayKey base = PhpArrayKey::from_bytes(std::string_view(key).substr(0, key.size() - 2));
          if (PhpValue* list = map.get_mut(base); list != nullptr && list->is_array()) {
            value::ArrayMap& items = list->array_mut().as_mut_map();
            if (auto r = room_for_one(items.size()); !r) return r;
            items.insert(PhpArrayKey(static_cast<int64_t>(items.size())), std::move(value));
            return {};
          }
          if (!map.contains(base)) {
            if (auto r = room_for_one(map.size()); !r) return r;
          }
          if (auto r = room_for_one(0); !r) return r;
          PhpArray list;
          list.as_mut_map().insert(PhpArrayKey(int64_t{0}), std::move(value));
          map.insert(base, PhpValue::from_array(std::move(list)));
          return {};
        }
        PhpArrayKey k = query_key(key);
        if (!map.contains(k)) {
          if (auto r = room_for_one(map.size()); !r) return r;
        }
        map.insert(std::move(k), std::move(value));
        return {};
      });
  if (!stored) return std::unexpected(std::move(stored.error()));
  vm.charge(query.size() + kEntryBytes * map.size());
  set_var(var->name, PhpValue::from_array(std::move(result)));
  return PhpValue();
}

ValueResult Evaluator::eval_parse_str_into_scope(const Expr& query_expr) {
  auto query_v = eval_expr(query_expr);
  if (!query_v) return query_v;
  const std::string query = php_string_to_string(query_v->to_php_string());
  auto done = for_each_pair(
      query,
      [&](size_t number) -> VmResult<void> {
        if (number % kPiecesPerTick == 0) return vm.tick();
        return {};
      },
      [&](const std::string& name, const std::string& val) -> VmResult<void> {
        if (name.find('[') != std::string::npos) return {};
        vm.charge(val.size() + kEntryBytes);
        set_var(name, PhpValue::from_bytes(val));
        return {};
      });
  if (!done) return std::unexpected(std::move(done.error()));
  return PhpValue();
}

PhpValue Evaluator::eval_extract(std::span<const PhpValue> args) {
  if (!args[0].is_array()) return PhpValue::from_int(0);
  // A copy of the handle: assigning a variable may replace the array the
  // argument came from.
  const PhpArray source = args[0].array_value();
  int64_t count = 0;
  for (const auto item : source.map()) {
    if (item.key.is_int()) continue;
    const std::string name = php_string_to_string(item.key.string_value());
    if (!is_variable_name(name)) continue;
    set_var(name, item.value);
    ++count;
  }
  return PhpValue::from_int(count);
}

ValueResult Evaluator::eval_str_replace_arrays(std::string_view lname, std::span<const PhpValue> args) {
  const std::vector<PhpString> search = terms_of(args[0]);
  const std::vector<PhpString> replace = terms_of(args[1]);
  TermReplacer replacer(search, replace, lname == "str_ireplace", vm.max_string_size);
  const PhpValue& subject = args[2];
  if (!subject.is_array()) {
    auto out = replacer.apply(subject.to_php_string());
    if (!out) return std::unexpected(std::move(out.error()));
    if (auto r = make_room(out->size()); !r) return std::unexpected(std::move(r.error()));
    vm.charge(out->size());
    return PhpValue::from_string(std::move(*out));
  }
  const PhpArray& items = subject.array_value();
  if (items.size() > vm.max_array_size) return std::unexpected(VmError::array_size_limit(items.size()));
  PhpArray result;
  value::ArrayMap& map = result.as_mut_map();
  map.reserve(items.size());
  uint64_t pending = 0;
  for (const auto item : items.map()) {
    auto out = replacer.apply(item.value.to_php_string());
    if (!out) return std::unexpected(std::move(out.error()));
    pending += out->size() + kEntryBytes;
    if (auto r = make_room(pending); !r) return std::unexpected(std::move(r.error()));
    map.insert(item.key, PhpValue::from_string(std::move(*out)));
  }
  vm.charge(pending);
  return PhpValue::from_array(std::move(result));
}

}  // namespace tarnwick::php_vm::evaluator
