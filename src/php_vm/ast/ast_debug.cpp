// The debug form of syntax-tree nodes, printed without recursion.
//
// Printing keeps a stack of pieces still to write: literal text, a node (or
// record) still to expand, or a list with the index of its next element.
// Expanding a node turns it into its sequence of pieces (its name, the
// field labels and separators as literals, each child as a node piece),
// pushed in reverse so the first comes off first. Lists expand one element
// at a time, so a long list costs no more stack than a short one. Printing
// stops as soon as the writer is full.
#include <string>
#include <vector>

#include "php_vm/ast/ast.hpp"
#include "php_vm/debug_writer.hpp"
#include "utils/debug_form.hpp"

namespace tarnwick::php_vm::ast {
namespace {

// Declared ahead because the function types below name it, while Piece, which stores them, must be
// complete before Seq can hold a vector of pieces.
class Seq;
using ExpandFn = void (*)(const void* item, Seq& out);
using ElementFn = void (*)(const void* list, size_t index, Seq& out);
using SizeFn = size_t (*)(const void* list);

// One unit of pending output. A Literal uses only the text, an Item uses ptr and expand, and a
// List uses ptr, element, size and index. The pointers are untyped and borrowed: the tree has to
// stay alive and unchanged until run() returns, since nodes are read only when their piece comes
// off the stack.
struct Piece {
  enum class Tag : uint8_t { Literal, Item, List } tag;
  std::string literal;
  const void* ptr = nullptr;
  ExpandFn expand = nullptr;
  ElementFn element = nullptr;
  SizeFn size = nullptr;
  // The next list element to print. It is the only progress a list keeps, and it travels with the
  // piece when run() pushes it back.
  size_t index = 0;
};

// Collects the pieces of one expansion, in order.
class Seq {
 public:
  // Joins text to a preceding literal, so runs of labels and separators cost one piece. A BinaryOp
  // with Add becomes five: "BinaryOp { left: ", the left node, ", op: Add, right: ", the right
  // node and " }".
  void lit(std::string_view s) {
    if (!pieces_.empty() && pieces_.back().tag == Piece::Tag::Literal) {
      pieces_.back().literal.append(s);
    } else {
      pieces_.push_back(Piece{Piece::Tag::Literal, std::string(s)});
    }
  }
  // Queues the address of the value, not a copy, and expands nothing yet. Pass a reference into
  // the tree, never a temporary. This deferral is what keeps nesting off the call stack.
  template <class T>
  void item(const T& value);
  template <class T>
  void list(const std::vector<T>& values);

  // "Name(" a ", " b ")" and "Name { f: a, g: b }".
  void positional(std::string_view name) {
    lit(name);
    lit("(");
    first_ = true;
  }
  void named(std::string_view name) {
    lit(name);
    lit(" { ");
    first_ = true;
  }
  // Writes the separator before every slot except the first, so callers never need to know which
  // slot is last. It relies on positional() or named() having reset first_.
  void next() {
    if (!first_) lit(", ");
    first_ = false;
  }
  void field(std::string_view name) {
    next();
    lit(name);
    lit(": ");
  }
  void end_positional() { lit(")"); }
  void end_named() { lit(" }"); }

  std::vector<Piece>& pieces() { return pieces_; }

 private:
  std::vector<Piece> pieces_;
  bool first_ = true;
};

std::string quoted(std::string_view text) { return utils::debug_quote(text); }
// Renders the bytes at once into a single literal, so the cap bounds the memory that a very long
// string takes before anything reaches the output writer.
std::string byte_list(std::string_view bytes) {
  DebugWriter w(DebugWriter::kMessageCap * 2);  // cut here; the real writer cuts again
  w.bytes(bytes);
  return w.str();
}
std::string float_text(double v) { return format_debug_float(v); }

// ---- expansions: one per type ----
void expand(const Expr& e, Seq& s);
void expand(const AssignTarget& t, Seq& s);
void expand(const Stmt& st, Seq& s);

void expand(const std::string& text, Seq& s) { s.lit(quoted(text)); }
// Reached when a box sits inside an optional, as in Die or the middle part of Ternary. The box is
// dereferenced unchecked, so a moved-from box must not be printed.
template <class T>
void expand(const Box<T>& b, Seq& s) {
  s.item(*b);
}
// The contained value is queued as an item instead of being expanded here, so optional children
// add no recursion. An absent value gives None, and IntLiteral 1 gives Some(IntLiteral(1)).
template <class T>
void expand(const std::optional<T>& o, Seq& s) {
  if (!o) {
    s.lit("None");
    return;
  }
  s.lit("Some(");
  s.item(*o);
  s.lit(")");
}
// Used for lists held in an optional, such as else_body: an empty but present body prints as
// Some([]), distinct from None.
template <class T>
void expand(const std::vector<T>& v, Seq& s) {
  s.list(v);
}
// An entry of a closure's use list: a variable x captured by reference prints as ("x", true).
void expand(const std::pair<std::string, bool>& p, Seq& s) {
  s.lit("(");
  s.lit(quoted(p.first));
  s.lit(p.second ? ", true)" : ", false)");
}
// An elseif clause, printed as a bare pair of condition and body without field names.
void expand(const std::pair<Expr, std::vector<Stmt>>& p, Seq& s) {
  s.lit("(");
  s.item(p.first);
  s.lit(", ");
  s.list(p.second);
  s.lit(")");
}
// Written by hand, not through the macros below, because the macros take the label from the
// member's name and "default" is a C++ keyword that no member can have.
void expand(const FuncParam& p, Seq& s) {
  s.named("FuncParam");
  s.field("name");
  s.lit(quoted(p.name));
  s.field("default");
  expand(p.default_value, s);
  s.field("by_reference");
  s.lit(p.by_reference ? "true" : "false");
  s.end_named();
}
void expand(const ArrayElement& a, Seq& s) {
  s.named("ArrayElement");
  s.field("key");
  expand(a.key, s);
  s.field("value");
  s.item(a.value);
  s.end_named();
}
// The modifiers every class member carries, as its last two fields.
void member_flags(bool is_static, Visibility visibility, Seq& s) {
  // Both fields open with a separator, so the caller must already have written at least one field
  // and must still close the record.
  s.field("is_static");
  s.lit(is_static ? "true" : "false");
  s.field("visibility");
  s.lit(visibility_name(visibility));
}
void expand(const ClassMethod& m, Seq& s) {
  s.named("ClassMethod");
  s.field("name");
  s.lit(quoted(m.name));
  s.field("params");
  s.list(m.params);
  s.field("body");
  s.list(m.body);
  member_flags(m.is_static, m.visibility, s);
  s.end_named();
}
void expand(const ClassProperty& p, Seq& s) {
  s.named("ClassProperty");
  s.field("name");
  s.lit(quoted(p.name));
  s.field("default");
  expand(p.default_value, s);
  member_flags(p.is_static, p.visibility, s);
  s.end_named();
}
void expand(const ClassConstant& c, Seq& s) {
  s.named("ClassConstant");
  s.field("name");
  s.lit(quoted(c.name));
  s.field("value");
  s.item(c.value);
  s.end_named();
}
void expand(const CatchClause& c, Seq& s) {
  s.named("CatchClause");
  s.field("type_name");
  s.lit(utils::debug_option(c.type_name));
  s.field("var_name");
  s.lit(quoted(c.var_name));
  s.field("body");
  s.list(c.body);
  s.end_named();
}
void expand(const SwitchCase& c, Seq& s) {
  s.named("SwitchCase");
  s.field("value");
  expand(c.value, s);
  s.field("body");
  s.list(c.body);
  s.end_named();
}

// Restores the type erased by Piece. T has to be exactly the type whose address was stored, which
// holds because Seq::item() sets the pointer and this function from the same T.
template <class T>
void expand_item(const void* p, Seq& s) {
  expand(*static_cast<const T*>(p), s);
}
template <class T>
void expand_element(const void* list, size_t i, Seq& s) {
  expand((*static_cast<const std::vector<T>*>(list))[i], s);
}
template <class T>
size_t list_size(const void* list) {
  return static_cast<const std::vector<T>*>(list)->size();
}

// Defined down here because it takes the address of expand_item, which in turn needs the expand
// overloads.
template <class T>
void Seq::item(const T& value) {
  Piece p{Piece::Tag::Item, {}};
  p.ptr = &value;
  p.expand = &expand_item<T>;
  pieces_.push_back(std::move(p));
}
template <class T>
void Seq::list(const std::vector<T>& values) {
  // The index starts at zero, and the size function is kept rather than a count because the
  // vector's element type is no longer known in run().
  Piece p{Piece::Tag::List, {}};
  p.ptr = &values;
  p.element = &expand_element<T>;
  p.size = &list_size<T>;
  pieces_.push_back(std::move(p));
}

// Field writers for the kinds: a value or child in a positional or named
// slot.
struct Fields {
  Seq& s;
  template <class T>
  void child(const T& v) {
    s.next();
    emit(v);
  }
  template <class T>
  void child(std::string_view name, const T& v) {
    s.field(name);
    emit(v);
  }
  // Unwraps the box right away, so the piece points at the node itself and saves an expansion
  // step.
  void emit(const Box<Expr>& v) { s.item(*v); }
  void emit(const Box<AssignTarget>& v) { s.item(*v); }
  void emit(const Expr& v) { s.item(v); }
  void emit(const AssignTarget& v) { s.item(v); }
  void emit(const std::string& v) { s.lit(quoted(v)); }
  void emit(bool v) { s.lit(v ? "true" : "false"); }
  void emit(BinOp v) { s.lit(bin_op_name(v)); }
  // The operator enumeration, not the expression kind of the same name, which lives in the expr
  // namespace.
  void emit(UnaryOp v) { s.lit(unary_op_name(v)); }
  void emit(CastType v) { s.lit(cast_type_name(v)); }
  void emit(CompoundOp v) { s.lit(compound_op_name(v)); }
  template <class T>
  void emit(const std::vector<T>& v) {
    s.list(v);
  }
  template <class T>
  void emit(const std::optional<T>& v) {
    expand(v, s);
  }
};

// Numbers bypass Fields on purpose: it has no integer or floating-point emit, so such a value
// would convert to bool and print as true or false.
void expand_kind(const expr::IntLiteral& k, Seq& s) {
  s.positional("IntLiteral");
  s.lit(std::to_string(k.value));
  s.end_positional();
}
void expand_kind(const expr::FloatLiteral& k, Seq& s) {
  s.positional("FloatLiteral");
  s.lit(float_text(k.value));
  s.end_positional();
}
// Uses the byte form because PHP strings need not be valid text; going through Fields would print
// a quoted string instead.
void expand_kind(const expr::StringLiteral& k, Seq& s) {
  s.positional("StringLiteral");
  s.lit(byte_list(k.bytes));
  s.end_positional();
}

// The printed name is the struct's own identifier, so renaming a kind changes its debug text. A
// leaf prints without parentheses or braces.
#define TW_LEAF(NS, K)                               \
  void expand_kind(const NS::K&, Seq& s) { s.lit(#K); }
#define TW_POS1(NS, K, A)                            \
  void expand_kind(const NS::K& k, Seq& s) {         \
    s.positional(#K);                                \
    Fields{s}.child(k.A);                            \
    s.end_positional();                              \
  }
#define TW_POS2(NS, K, A, B)                         \
  void expand_kind(const NS::K& k, Seq& s) {         \
    s.positional(#K);                                \
    Fields f{s};                                     \
    f.child(k.A);                                    \
    f.child(k.B);                                    \
    s.end_positional();                              \
  }
// Labels come from the member names, and fields print in the order of the macro arguments,
// whatever order the struct declares them in.
#define TW_NAMED2(NS, K, A, B)                       \
  void expand_kind(const NS::K& k, Seq& s) {         \
    s.named(#K);                                     \
    Fields f{s};                                     \
    f.child(#A, k.A);                                \
    f.child(#B, k.B);                                \
    s.end_named();                                   \
  }
#define TW_NAMED3(NS, K, A, B, C)                    \
  void expand_kind(const NS::K& k, Seq& s) {         \
    s.named(#K);                                     \
    Fields f{s};                                     \
    f.child(#A, k.A);                                \
    f.child(#B, k.B);                                \
    f.child(#C, k.C);                                \
    s.end_named();                                   \
  }
#define TW_NAMED4(NS, K, A, B, C, D)                 \
  void expand_kind(const NS::K& k, Seq& s) {         \
    s.named(#K);                                     \
    Fields f{s};                                     \
    f.child(#A, k.A);                                \
    f.child(#B, k.B);                                \
    f.child(#C, k.C);                                \
    f.child(#D, k.D);                                \
    s.end_named();                                   \
  }
#define TW_NAMED5(NS, K, A, B, C, D, E)              \
  void expand_kind(const NS::K& k, Seq& s) {         \
    s.named(#K);                                     \
    Fields f{s};                                     \
    f.child(#A, k.A);                                \
    f.child(#B, k.B);                                \
    f.child(#C, k.C);                                \
    f.child(#D, k.D);                                \
    f.child(#E, k.E);                                \
    s.end_named();                                   \
  }

// Each variant alternative needs one expand_kind, from a macro or by hand. If one lacks it, the
// std::visit calls below do not compile, so a new kind cannot be forgotten here.
TW_LEAF(expr, Null)
TW_LEAF(expr, True)
TW_LEAF(expr, False)
TW_POS1(expr, Variable, name)
TW_POS1(expr, VariableVariable, name)
TW_LEAF(expr, Globals)
TW_POS2(expr, ArrayAccess, array, index)
TW_NAMED2(expr, FunctionCall, name, args)
TW_POS1(expr, Eval, code)
TW_POS1(expr, Assert, expr)
TW_POS2(expr, DefineCall, name, value)
TW_POS1(expr, DefinedCall, name)
TW_POS1(expr, Isset, args)
TW_POS1(expr, EmptyCheck, expr)
TW_POS1(expr, Die, arg)
TW_NAMED3(expr, BinaryOp, left, op, right)
TW_NAMED2(expr, UnaryOp, op, operand)
TW_NAMED2(expr, PreIncDec, var, is_increment)
TW_NAMED2(expr, PostIncDec, var, is_increment)
TW_NAMED2(expr, PreIncDecExpr, expr, is_increment)
TW_NAMED2(expr, PostIncDecExpr, expr, is_increment)
TW_NAMED3(expr, Ternary, condition, then_expr, else_expr)
TW_NAMED2(expr, NullCoalesce, left, right)
TW_POS1(expr, ArrayLiteral, elements)
TW_POS2(expr, Cast, type, expr)
TW_POS1(expr, ErrorSuppress, expr)
TW_NAMED2(expr, Assign, target, value)
TW_NAMED3(expr, CompoundAssign, target, op, value)
TW_POS1(expr, ListExpr, items)
TW_POS1(expr, Print, expr)
TW_POS1(expr, ConstantRef, name)
TW_NAMED2(expr, New, class_name, args)
TW_NAMED3(expr, MethodCall, object, method, args)
TW_NAMED2(expr, PropertyAccess, object, property)
TW_NAMED3(expr, StaticMethodCall, class_name, method, args)
TW_NAMED2(expr, StaticAccess, class_name, member)
TW_NAMED3(expr, Closure, params, body, use_vars)
TW_LEAF(expr, This)
TW_NAMED2(expr, Instanceof, expr, class_name)

TW_POS1(target, Variable, name)
TW_POS1(target, VariableVariable, name)
TW_POS2(target, ArrayAccess, base, index)
TW_POS1(target, ArrayPush, base)
TW_POS1(target, List, items)
TW_POS2(target, ObjectProperty, object, property)
TW_POS2(target, ObjectPropertyDynamic, object, property)
TW_POS2(target, StaticProperty, class_name, property)

TW_POS1(stmt, Expression, expr)
TW_POS1(stmt, Echo, args)
TW_NAMED2(stmt, Assign, target, value)
TW_NAMED3(stmt, CompoundAssign, target, op, value)
TW_NAMED4(stmt, If, condition, then_body, elseif_clauses, else_body)
TW_NAMED2(stmt, While, condition, body)
TW_NAMED2(stmt, DoWhile, body, condition)
TW_NAMED4(stmt, For, init, condition, update, body)
TW_NAMED4(stmt, ForEach, iterable, key_var, value_var, body)
TW_NAMED2(stmt, Switch, expr, cases)
TW_POS1(stmt, Return, value)
TW_POS1(stmt, Break, level)
TW_POS1(stmt, Continue, level)
TW_NAMED3(stmt, FunctionDecl, name, params, body)
TW_POS1(stmt, Global, names)
TW_POS2(stmt, StaticVar, name, init)
TW_POS1(stmt, Unset, args)
TW_POS1(stmt, Goto, label)
TW_POS1(stmt, Label, name)
TW_NAMED5(stmt, ClassDef, name, parent, properties, methods, constants)
TW_NAMED3(stmt, TryCatch, try_body, catches, finally_body)
TW_POS1(stmt, Throw, expr)
TW_POS1(stmt, Include, path)
TW_LEAF(stmt, Noop)

void expand_kind(const stmt::InlineHtml& k, Seq& s) {
  s.positional("InlineHtml");
  s.lit(byte_list(k.bytes));
  s.end_positional();
}

#undef TW_LEAF
#undef TW_POS1
#undef TW_POS2
#undef TW_NAMED2
#undef TW_NAMED3
#undef TW_NAMED4
#undef TW_NAMED5

void expand(const Expr& e, Seq& s) {
  std::visit([&s](const auto& k) { expand_kind(k, s); }, e.node);
}
void expand(const AssignTarget& t, Seq& s) {
  std::visit([&s](const auto& k) { expand_kind(k, s); }, t.node);
}
void expand(const Stmt& st, Seq& s) {
  std::visit([&s](const auto& k) { expand_kind(k, s); }, st.node);
}

// The stack gives back its last entry first, so pieces A, B, C go on as C, B, A. The texts are
// moved out, which leaves the source sequence unusable.
void push_reversed(std::vector<Piece>& stack, std::vector<Piece>& pieces) {
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) stack.push_back(std::move(*it));
}

void run(DebugWriter& out, Seq& first) {
  // Nesting depth grows this heap-allocated vector, not the call stack.
  std::vector<Piece> stack;
  push_reversed(stack, first.pieces());
  // Once the writer is full, the remaining pieces are dropped unexpanded, so a huge tree costs
  // little more than the part that was printed.
  while (!stack.empty() && !out.full()) {
    // Taken out by value before the pop, because the pushes below may reallocate the stack.
    Piece p = std::move(stack.back());
    stack.pop_back();
    switch (p.tag) {
      case Piece::Tag::Literal:
        out.raw(p.literal);
        break;
      case Piece::Tag::Item: {
        // A fresh sequence per node gives it its own separator state, independent of the parent's
        // remaining fields.
        Seq s;
        p.expand(p.ptr, s);
        push_reversed(stack, s.pieces());
        break;
      }
      case Piece::Tag::List: {
        const size_t n = p.size(p.ptr);
        // A list of two passes here three times: index 0 writes "[" and queues the first element,
        // index 1 writes ", " and queues the second, index 2 writes "]". An empty list writes both
        // brackets in one pass.
        if (p.index == 0) out.raw("[");
        if (p.index >= n) {
          out.raw("]");
          break;
        }
        if (p.index > 0) out.raw(", ");
        Seq s;
        p.element(p.ptr, p.index, s);
        ++p.index;
        // The list goes back beneath its element's pieces, so that element's whole subtree is
        // printed before the list resumes with the advanced index.
        stack.push_back(std::move(p));
        push_reversed(stack, s.pieces());
        break;
      }
    }
  }
}

template <class T>
void write_one(DebugWriter& out, const T& value) {
  Seq s;
  s.item(value);
  run(out, s);
}

}  // namespace

void write_debug(DebugWriter& out, const Expr& e) { write_one(out, e); }
void write_debug(DebugWriter& out, const AssignTarget& t) { write_one(out, t); }
void write_debug(DebugWriter& out, const Stmt& s) { write_one(out, s); }
void write_debug(DebugWriter& out, const FuncParam& p) { write_one(out, p); }
// Starts from a list piece, so the output is the bracketed elements with no enclosing name; an
// empty vector prints as [].
void write_debug(DebugWriter& out, const std::vector<FuncParam>& params) {
  Seq s;
  s.list(params);
  run(out, s);
}
void write_debug(DebugWriter& out, const std::vector<Stmt>& body) {
  Seq s;
  s.list(body);
  run(out, s);
}
std::string debug_form(const Expr& e) { return message_form(e); }
std::string debug_form(const AssignTarget& t) { return message_form(t); }
std::string debug_form(const Stmt& s) { return message_form(s); }
std::string debug_form(const std::vector<Stmt>& body) { return message_form(body); }

}  // namespace tarnwick::php_vm::ast
