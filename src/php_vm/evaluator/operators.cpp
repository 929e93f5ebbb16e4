// Operators, casts, compound assignment and concatenation chains.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "php_vm/builtins/state.hpp"
#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/php_vm.hpp"

namespace tarnwick::php_vm::evaluator {

namespace {
// Strings built at least this long count as work the run's deadline must
// see (shorter ones are left to the tick count, which costs less).
constexpr size_t kLargeWorkBytes = 64 * 1024;

void note_large_work(size_t bytes) {
  // The threshold is inclusive: 65536 bytes are noted, 65535 are not. The result of note_work is
  // dropped, so nothing stops at this point.
  if (bytes >= kLargeWorkBytes) (void)builtins::note_work(bytes);
}

using ast::BinOp;
using ast::CompoundOp;

// Negating the smallest int64_t directly would be undefined behaviour; through unsigned arithmetic
// it wraps back to itself.
int64_t wrap_neg(int64_t i) { return static_cast<int64_t>(0 - static_cast<uint64_t>(i)); }
int64_t shl(int64_t l, int64_t r) {
  // A shift by 64 or more is undefined in C++, so only the low six bits of the count are used: a
  // count of 64 shifts by 0 and -1 shifts by 63.
  return static_cast<int64_t>(static_cast<uint64_t>(l) << (static_cast<uint64_t>(r) & 63));
}
// The left operand stays signed so that the sign bit is copied in: -8 shifted by 1 gives -4.
int64_t shr(int64_t l, int64_t r) { return l >> (static_cast<uint64_t>(r) & 63); }

// Works on two values that are already evaluated, for both plain and compound operators.
// Concatenation and the logical operators never get here from eval_binary, which handles them
// first because they need the unevaluated expressions.
PhpValue combine(BinOp op, const PhpValue& l, const PhpValue& r) {
  switch (op) {
    case BinOp::Add: return PhpValue::add(l, r);
    case BinOp::Sub: return PhpValue::sub(l, r);
    case BinOp::Mul: return PhpValue::mul(l, r);
    case BinOp::Div: return PhpValue::div(l, r);
    case BinOp::Mod: return PhpValue::modulo(l, r);
    case BinOp::BitAnd: return PhpValue::from_int(l.to_int() & r.to_int());
    case BinOp::BitOr: return PhpValue::from_int(l.to_int() | r.to_int());
    case BinOp::BitXor: return PhpValue::bitwise_xor(l, r);
    case BinOp::ShiftLeft: return PhpValue::from_int(shl(l.to_int(), r.to_int()));
    case BinOp::ShiftRight: return PhpValue::from_int(shr(l.to_int(), r.to_int()));
    case BinOp::Equal: return PhpValue::from_bool(PhpValue::eq_loose(l, r));
    case BinOp::NotEqual: return PhpValue::from_bool(!PhpValue::eq_loose(l, r));
    case BinOp::Identical: return PhpValue::from_bool(identical(l, r));
    case BinOp::NotIdentical: return PhpValue::from_bool(!identical(l, r));
    case BinOp::Less: return PhpValue::from_bool(PhpValue::less_than(l, r));
    case BinOp::Greater: return PhpValue::from_bool(PhpValue::less_than(r, l));
    // The orderings are all built from less_than, by swapping or negating it: 3 <= 3 holds because
    // 3 < 3 does not.
    case BinOp::LessEq: return PhpValue::from_bool(!PhpValue::less_than(r, l));
    case BinOp::GreaterEq: return PhpValue::from_bool(!PhpValue::less_than(l, r));
    default: return PhpValue();
  }
}

// Integer comparisons and + - * (wrapping, as for any two integers) without
// the general conversions: the common loop test `$i < $n` and counters.
std::optional<PhpValue> combine_ints(BinOp op, int64_t l, int64_t r) {
  const auto ul = static_cast<uint64_t>(l);
  const auto ur = static_cast<uint64_t>(r);
  switch (op) {
    // Signed overflow is undefined in C++, so the sum is taken on the unsigned copies:
    // 9223372036854775807 + 1 becomes -9223372036854775808.
    case BinOp::Add: return PhpValue::from_int(static_cast<int64_t>(ul + ur));
    case BinOp::Sub: return PhpValue::from_int(static_cast<int64_t>(ul - ur));
    case BinOp::Mul: return PhpValue::from_int(static_cast<int64_t>(ul * ur));
    case BinOp::Less: return PhpValue::from_bool(l < r);
    case BinOp::Greater: return PhpValue::from_bool(l > r);
    case BinOp::LessEq: return PhpValue::from_bool(l <= r);
    case BinOp::GreaterEq: return PhpValue::from_bool(l >= r);
    case BinOp::Equal:
    case BinOp::Identical: return PhpValue::from_bool(l == r);
    case BinOp::NotEqual:
    case BinOp::NotIdentical: return PhpValue::from_bool(l != r);
    // Division, modulo, bit operations and shifts have no short form here; the empty result sends
    // eval_binary on to `combine`.
    default: return std::nullopt;
  }
}

// Appends the PHP string form of `v` without making a string for numbers
// and strings.
void append_string_form(std::string& buf, const PhpValue& v) {
  switch (v.kind()) {
    case PhpValue::Kind::String: buf.append(v.string_value().view()); break;
    case PhpValue::Kind::Int: {
      // The longest int64_t, -9223372036854775808, takes 20 characters, so the conversion always
      // fits.
      char tmp[24];
      const auto [end, ec] = std::to_chars(tmp, tmp + sizeof tmp, v.int_value());
      buf.append(tmp, end);
      break;
    }
    case PhpValue::Kind::Null: break;
    default: buf.append(v.to_php_string().view()); break;
  }
}

}  // namespace

// The kinds must match before the values are compared, so integer 1 and float 1.0 are not
// identical.
bool identical(const PhpValue& l, const PhpValue& r) {
  switch (l.kind()) {
    case PhpValue::Kind::Null: return r.is_null();
    case PhpValue::Kind::Bool: return r.is_bool() && r.bool_value() == l.bool_value();
    case PhpValue::Kind::Int: return r.is_int() && r.int_value() == l.int_value();
    case PhpValue::Kind::Float: return r.is_float() && r.float_value() == l.float_value();
    case PhpValue::Kind::String: return r.is_string() && r.string_value() == l.string_value();
    default: return false;
  }
}

// Operators that control how their operands are evaluated are settled in the switch. The others
// evaluate left, then right, and an error on the left returns before the right side has run.
ValueResult Evaluator::eval_binary(const ast::expr::BinaryOp& b) {
  switch (b.op) {
    case BinOp::Concat: return eval_concat_chain(*b.left, *b.right);
    case BinOp::LogicalAnd:
    case BinOp::KeywordAnd: {
      // PHP's logical operators answer booleans, short-circuiting.
      auto l = eval_expr(*b.left);
      if (!l) return l;
      if (!l->to_bool()) return PhpValue::from_bool(false);
      auto r = eval_expr(*b.right);
      if (!r) return r;
      return PhpValue::from_bool(r->to_bool());
    }
    case BinOp::LogicalOr:
    case BinOp::KeywordOr: {
      auto l = eval_expr(*b.left);
      if (!l) return l;
      if (l->to_bool()) return PhpValue::from_bool(true);
      auto r = eval_expr(*b.right);
      if (!r) return r;
      return PhpValue::from_bool(r->to_bool());
    }
    case BinOp::LogicalXor: {
      // Neither side alone decides an exclusive or, so both are always evaluated unless the left
      // one fails.
      auto l = eval_expr(*b.left);
      if (!l) return l;
      auto r = eval_expr(*b.right);
      if (!r) return r;
      return PhpValue::from_bool(l->to_bool() != r->to_bool());
    }
    default: break;
  }
  auto l = eval_expr(*b.left);
  if (!l) return l;
  auto r = eval_expr(*b.right);
  if (!r) return r;
  if (l->is_int() && r->is_int()) {
    if (auto v = combine_ints(b.op, l->int_value(), r->int_value())) return std::move(*v);
  }
  return combine(b.op, *l, *r);
}

ValueResult Evaluator::eval_unary(const ast::expr::UnaryOp& u) {
  auto v = eval_expr(*u.operand);
  if (!v) return v;
  switch (u.op) {
    case ast::UnaryOp::Negate:
      if (v->is_int()) return PhpValue::from_int(wrap_neg(v->int_value()));
      if (v->is_float()) return PhpValue::from_float(-v->float_value());
      return PhpValue::from_int(wrap_neg(v->to_int()));
    case ast::UnaryOp::Not: return PhpValue::from_bool(!v->to_bool());
    case ast::UnaryOp::BitwiseNot:
      if (v->is_string()) {
        std::string bytes(v->string_value().view());
        // Each byte is complemented and the length is kept: 'A' (65) becomes 190. The cast to
        // unsigned char comes first because plain char may be signed.
        for (char& c : bytes) c = static_cast<char>(255 - static_cast<unsigned char>(c));
        return PhpValue::from_string(PhpString(std::move(bytes)));
      }
      return PhpValue::from_int(~v->to_int());
    case ast::UnaryOp::Plus:
      if (v->is_int() || v->is_float()) return v;
      return PhpValue::from_int(v->to_int());
  }
  return v;
}

ValueResult Evaluator::eval_cast(const ast::expr::Cast& c) {
  auto v = eval_expr(*c.expr);
  if (!v) return v;
  switch (c.type) {
    case ast::CastType::Int: return PhpValue::from_int(v->to_int());
    case ast::CastType::Float: return PhpValue::from_float(v->to_float());
    case ast::CastType::String: return PhpValue::from_string(v->to_php_string());
    case ast::CastType::Bool: return PhpValue::from_bool(v->to_bool());
    case ast::CastType::Array: {
      // An array passes through unchanged; a scalar such as "x" becomes a one-element array with
      // the value at key 0.
      if (v->is_array()) return v;
      PhpArray arr;
      arr.as_mut_map().insert(PhpArrayKey(int64_t{0}), std::move(*v));
      return PhpValue::from_array(std::move(arr));
    }
  }
  return v;
}

ValueResult Evaluator::eval_concat_chain(const Expr& left, const Expr& right) {
  // The operands, flattened left to right on the shared buffer; a nested
  // chain stacks its own operands above this one's.
  const size_t base = concat_operands_.size();
  const Expr* node = &left;
  // `a . b . c . d` nests to the left, so this is called with (a . b) . c and d. The walk pushes
  // c, b and then a; the reversal from `base` makes that a, b, c, and d is added last. Looping
  // keeps the native stack flat however long the chain is.
  while (const auto* b = node->get_if<ast::expr::BinaryOp>()) {
    if (b->op != BinOp::Concat) break;
    concat_operands_.push_back(b->right.get());
    node = b->left.get();
  }
  concat_operands_.push_back(node);
  std::reverse(concat_operands_.begin() + static_cast<std::ptrdiff_t>(base), concat_operands_.end());
  concat_operands_.push_back(&right);

  const uint64_t cap = vm.max_string_size;
  std::string buf;
  ValueResult failure = PhpValue();
  bool failed = false;
  // Operands are reached by index because a nested chain may grow the vector and move its storage.
  // Each chain cuts the vector back to its own base before returning, so the size tested here is
  // again the end of this chain.
  for (size_t i = base; i < concat_operands_.size(); ++i) {
    if (auto t = vm.tick(); !t) {
      failure = std::unexpected(std::move(t.error()));
      failed = true;
      break;
    }
    auto v = eval_expr(*concat_operands_[i]);
    if (!v) {
      // Errors leave through a break, not a return, so that the shared operand buffer is still cut
      // back below.
      failure = std::move(v);
      failed = true;
      break;
    }
    append_string_form(buf, *v);
    // Text past the limit is cut off without an error and the remaining operands are not
    // evaluated. With a limit of 10, "abcdef" . "ghijkl" . f() gives "abcdefghij" and f never
    // runs.
    if (buf.size() > cap) {
      buf.resize(cap);
      break;
    }
  }
  concat_operands_.resize(base);
  if (failed) return failure;
  // Only the finished string is charged, once, since the chain builds no intermediate strings of
  // its own.
  vm.charge(buf.size());
  note_large_work(buf.size());
  return PhpValue::from_string(PhpString(std::move(buf)));
}

// An empty result tells compound_assign to leave the target as it was. For concatenation that
// happens when the joined length would exceed the limit; a length equal to it is still allowed.
std::optional<PhpValue> Evaluator::combine_compound(CompoundOp op, const PhpValue& l,
                                                    const PhpValue& r) {
  switch (op) {
    case CompoundOp::Concat: {
      const PhpString ls = l.to_php_string();
      const PhpString rs = r.to_php_string();
      if (ls.size() + rs.size() > vm.max_string_size) return std::nullopt;
      vm.charge(ls.size() + rs.size());
      note_large_work(ls.size() + rs.size());
      return PhpValue::from_string(PhpString::concat(ls, rs));
    }
    case CompoundOp::Add: return combine(BinOp::Add, l, r);
    case CompoundOp::Sub: return combine(BinOp::Sub, l, r);
    case CompoundOp::Mul: return combine(BinOp::Mul, l, r);
    case CompoundOp::Div: return combine(BinOp::Div, l, r);
    case CompoundOp::Mod: return combine(BinOp::Mod, l, r);
    case CompoundOp::BitAnd: return combine(BinOp::BitAnd, l, r);
    case CompoundOp::BitOr: return combine(BinOp::BitOr, l, r);
    case CompoundOp::BitXor: return combine(BinOp::BitXor, l, r);
    case CompoundOp::ShiftLeft: return combine(BinOp::ShiftLeft, l, r);
    case CompoundOp::ShiftRight: return combine(BinOp::ShiftRight, l, r);
  }
  return std::nullopt;
}

ValueResult Evaluator::compound_assign(const AssignTarget& t, CompoundOp op, const Expr& value) {
  // The right side runs before the target is read, so changes it makes to the target count: with
  // $a = 1, `$a += ($a = 5)` gives 10. It also means the slot pointer below is never held across
  // an evaluation.
  auto right = eval_expr(value);
  if (!right) return right;
  // `$s .= x` on a plain string variable appends in place, so building a
  // long string piece by piece stays linear.
  if (op == CompoundOp::Concat) {
    if (const auto* var = t.get_if<ast::target::Variable>(); var != nullptr && !is_global_alias(var->name)) {
      if (PhpValue* slot = find_var_for_write(var->name); slot != nullptr && slot->is_string()) {
        const PhpString rs = right->to_php_string();
        // An append that would pass the limit is dropped whole, not cut short, and the expression
        // yields the unchanged string.
        if (slot->string_value().size() + rs.size() > vm.max_string_size) return *slot;
        // Only the added bytes are charged, but the full length is noted as work: adding 1 byte to
        // a string of 70000 charges 1 and notes 70001.
        vm.charge(rs.size());
        note_large_work(slot->string_value().size() + rs.size());
        slot->string_mut().append(rs.view());
        return *slot;
      }
    }
  }
  // The general way covers other operators, other kinds of target, global aliases, and variables
  // that are missing or do not hold a string.
  auto current = read_target(t);
  if (!current) return current;
  auto combined = combine_compound(op, *current, *right);
  // Nothing is written when the combination was refused; the expression yields the value the
  // target already had.
  if (!combined) return current;
  if (auto r = assign_target(t, *combined); !r) return std::unexpected(std::move(r.error()));
  return std::move(*combined);
}

}  // namespace tarnwick::php_vm::evaluator
