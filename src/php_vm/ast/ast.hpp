#pragma once
// The syntax tree between the parser and the evaluator.
//
// One PHP text parses into a list of `Stmt`. Three node families hold the
// tree: `Expr` (42 kinds), `AssignTarget` (8 kinds, the places an
// assignment writes) and `Stmt` (25 kinds), plus a few records (`FuncParam`,
// `ArrayElement`, `ClassMethod`, ...). Each family is a `std::variant` of
// one struct per kind, in the kinds' numbering order; `kind()` reads the
// number. The tree knows nothing of runtime values: literals hold plain
// numbers, text and bytes.
//
// Ownership: every node exclusively owns its children. Sub-expressions of
// an expression are boxed (`Box<Expr>`, never null), statements, records
// and lists hold their nodes directly; nothing is shared, there are no
// parent links. Copying any node is a deep copy; destroying a node releases
// its subtree.
//
// Bounds: a tree can be nested far deeper than the parser's nesting limit
// (one level per operator of a left-associative chain, one per closure
// inside a closure body). Copy, release and the debug form therefore walk
// the tree with explicit work lists, never by recursion: any tree the
// parser can build is copied, printed and freed in constant stack. The
// debug form stops descending at the writer's cap (4 KiB in messages).
//
// Thread-safety: a tree belongs to the one interpreter instance that parsed
// it; no locking.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tarnwick::php_vm {
class DebugWriter;
}

namespace tarnwick::php_vm::ast {

struct Expr;
struct AssignTarget;
struct Stmt;
struct FuncParam;
struct ArrayElement;
struct ClassMethod;
struct ClassProperty;
struct ClassConstant;
struct CatchClause;
struct SwitchCase;

namespace detail {
template <class K, class V>
struct is_alternative : std::false_type {};
template <class K, class... Ts>
struct is_alternative<K, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<K, Ts> || ...)> {};
template <class K, class V>
inline constexpr bool is_alternative_v = is_alternative<K, V>::value;
}  // namespace detail

// An exclusively owned child node, never null (only a moved-from box is
// empty). Copying a box copies the node deeply.
template <class T>
class Box {
 public:
  // NOLINTNEXTLINE: implicit, so `Box<Expr> b = Expr{...}` reads naturally.
  // A moved-in node is moved once, straight into its place.
  Box(T&& value);
  Box(const T& value);  // NOLINT: implicit
  Box(const Box& other);
  Box(Box&& other) noexcept : ptr_(other.ptr_) { other.ptr_ = nullptr; }
  Box& operator=(const Box& other);
  Box& operator=(Box&& other) noexcept;
  // Inline for the common moved-from box, which holds nothing to free.
  ~Box() {
    if (ptr_ != nullptr) free_node();
  }

  T& operator*() { return *ptr_; }
  const T& operator*() const { return *ptr_; }
  T* operator->() { return ptr_; }
  const T* operator->() const { return ptr_; }
  [[nodiscard]] T* get() { return ptr_; }
  [[nodiscard]] const T* get() const { return ptr_; }

 private:
  void free_node();

  T* ptr_;
};

// ---- Enumerations (one byte each, numbered in this order) ----

enum class BinOp : uint8_t {
  Add, Sub, Mul, Div, Mod, Concat, BitAnd, BitOr, BitXor, ShiftLeft, ShiftRight, Equal, NotEqual,
  Identical, NotIdentical, Less, Greater, LessEq, GreaterEq, LogicalAnd, LogicalOr, LogicalXor,
  KeywordAnd, KeywordOr,
};
enum class UnaryOp : uint8_t { Negate, Not, BitwiseNot, Plus };
enum class CastType : uint8_t { Int, Float, String, Bool, Array };
enum class CompoundOp : uint8_t {
  Concat, Add, Sub, Mul, Div, Mod, BitAnd, BitOr, BitXor, ShiftLeft, ShiftRight,
};
enum class Visibility : uint8_t { Public, Protected, Private };

std::string_view bin_op_name(BinOp op);
std::string_view unary_op_name(UnaryOp op);
std::string_view cast_type_name(CastType type);
std::string_view compound_op_name(CompoundOp op);
std::string_view visibility_name(Visibility v);

// ---- Expression kinds ----
namespace expr {
struct IntLiteral { int64_t value = 0; };
struct FloatLiteral { double value = 0; };
struct StringLiteral { std::string bytes; };
struct Null {};
struct True {};
struct False {};
struct Variable { std::string name; };
struct VariableVariable { Box<Expr> name; };
struct Globals {};
struct ArrayAccess { Box<Expr> array; Box<Expr> index; };
struct FunctionCall { Box<Expr> name; std::vector<Expr> args; };
struct Eval { Box<Expr> code; };
struct Assert { Box<Expr> expr; };
struct DefineCall { Box<Expr> name; Box<Expr> value; };
struct DefinedCall { Box<Expr> name; };
struct Isset { std::vector<Expr> args; };
struct EmptyCheck { Box<Expr> expr; };
struct Die { std::optional<Box<Expr>> arg; };
struct BinaryOp { Box<Expr> left; BinOp op; Box<Expr> right; };
struct UnaryOp { ast::UnaryOp op; Box<Expr> operand; };
struct PreIncDec { std::string var; bool is_increment; };
struct PostIncDec { std::string var; bool is_increment; };
struct PreIncDecExpr { Box<Expr> expr; bool is_increment; };
struct PostIncDecExpr { Box<Expr> expr; bool is_increment; };
struct Ternary { Box<Expr> condition; std::optional<Box<Expr>> then_expr; Box<Expr> else_expr; };
struct NullCoalesce { Box<Expr> left; Box<Expr> right; };
struct ArrayLiteral { std::vector<ArrayElement> elements; };
struct Cast { CastType type; Box<Expr> expr; };
struct ErrorSuppress { Box<Expr> expr; };
struct Assign { Box<AssignTarget> target; Box<Expr> value; };
struct CompoundAssign { Box<AssignTarget> target; CompoundOp op; Box<Expr> value; };
struct ListExpr { std::vector<std::optional<AssignTarget>> items; };
struct Print { Box<Expr> expr; };
struct ConstantRef { std::string name; };
struct New { std::string class_name; std::vector<Expr> args; };
struct MethodCall { Box<Expr> object; std::string method; std::vector<Expr> args; };
struct PropertyAccess { Box<Expr> object; std::string property; };
struct StaticMethodCall { std::string class_name; std::string method; std::vector<Expr> args; };
struct StaticAccess { std::string class_name; std::string member; };
struct Closure {
  std::vector<FuncParam> params;
  std::vector<Stmt> body;
  std::vector<std::pair<std::string, bool>> use_vars;  // name, by reference
};
struct This {};
struct Instanceof { Box<Expr> expr; std::string class_name; };
}  // namespace expr

enum class ExprKind : uint8_t {
  IntLiteral, FloatLiteral, StringLiteral, Null, True, False, Variable, VariableVariable, Globals,
  ArrayAccess, FunctionCall, Eval, Assert, DefineCall, DefinedCall, Isset, EmptyCheck, Die,
  BinaryOp, UnaryOp, PreIncDec, PostIncDec, PreIncDecExpr, PostIncDecExpr, Ternary, NullCoalesce,
  ArrayLiteral, Cast, ErrorSuppress, Assign, CompoundAssign, ListExpr, Print, ConstantRef, New,
  MethodCall, PropertyAccess, StaticMethodCall, StaticAccess, Closure, This, Instanceof,
};
inline constexpr size_t kExprKindCount = 42;
std::string_view expr_kind_name(ExprKind kind);

struct Expr {
  using Node = std::variant<
      expr::IntLiteral, expr::FloatLiteral, expr::StringLiteral, expr::Null, expr::True,
      expr::False, expr::Variable, expr::VariableVariable, expr::Globals, expr::ArrayAccess,
      expr::FunctionCall, expr::Eval, expr::Assert, expr::DefineCall, expr::DefinedCall,
      expr::Isset, expr::EmptyCheck, expr::Die, expr::BinaryOp, expr::UnaryOp, expr::PreIncDec,
      expr::PostIncDec, expr::PreIncDecExpr, expr::PostIncDecExpr, expr::Ternary,
      expr::NullCoalesce, expr::ArrayLiteral, expr::Cast, expr::ErrorSuppress, expr::Assign,
      expr::CompoundAssign, expr::ListExpr, expr::Print, expr::ConstantRef, expr::New,
      expr::MethodCall, expr::PropertyAccess, expr::StaticMethodCall, expr::StaticAccess,
      expr::Closure, expr::This, expr::Instanceof>;

  Node node;

  Expr();  // Null
  template <class K, class = std::enable_if_t<detail::is_alternative_v<std::decay_t<K>, Node>>>
  Expr(K&& kind_value) : node(std::forward<K>(kind_value)) {}  // NOLINT: implicit from a kind
  Expr(const Expr& other);
  // Inline, as moves and releases run for nearly every node the parser
  // builds; a moved-from node becomes a leaf, so destroying it is a test.
  // (Defined below, where the records they destroy are complete.)
  Expr(Expr&& other) noexcept;
  Expr& operator=(const Expr& other);
  Expr& operator=(Expr&& other) noexcept;
  ~Expr();

  // Kinds that own no node: their destruction cannot recurse.
  static constexpr bool is_leaf_kind(ExprKind k) {
    constexpr uint64_t kLeaves =
        (1ull << unsigned(ExprKind::IntLiteral)) | (1ull << unsigned(ExprKind::FloatLiteral)) |
        (1ull << unsigned(ExprKind::StringLiteral)) | (1ull << unsigned(ExprKind::Null)) |
        (1ull << unsigned(ExprKind::True)) | (1ull << unsigned(ExprKind::False)) |
        (1ull << unsigned(ExprKind::Variable)) | (1ull << unsigned(ExprKind::Globals)) |
        (1ull << unsigned(ExprKind::PreIncDec)) | (1ull << unsigned(ExprKind::PostIncDec)) |
        (1ull << unsigned(ExprKind::ConstantRef)) | (1ull << unsigned(ExprKind::StaticAccess)) |
        (1ull << unsigned(ExprKind::This));
    return (kLeaves >> unsigned(k)) & 1u;
  }

  [[nodiscard]] ExprKind kind() const { return static_cast<ExprKind>(node.index()); }
  template <class K> [[nodiscard]] bool is() const { return std::holds_alternative<K>(node); }
  template <class K> [[nodiscard]] K& as() { return std::get<K>(node); }
  template <class K> [[nodiscard]] const K& as() const { return std::get<K>(node); }
  template <class K> [[nodiscard]] K* get_if() { return std::get_if<K>(&node); }
  template <class K> [[nodiscard]] const K* get_if() const { return std::get_if<K>(&node); }

 private:
  void release();  // hands a node that owns nodes to the release list
};

// ---- Assignment targets ----
namespace target {
struct Variable { std::string name; };
struct VariableVariable { Box<Expr> name; };
struct ArrayAccess { Box<AssignTarget> base; Expr index; };
struct ArrayPush { Box<AssignTarget> base; };
struct List { std::vector<std::optional<AssignTarget>> items; };
struct ObjectProperty { Box<AssignTarget> object; std::string property; };
struct ObjectPropertyDynamic { Box<AssignTarget> object; Box<Expr> property; };
struct StaticProperty { std::string class_name; std::string property; };
}  // namespace target

enum class AssignTargetKind : uint8_t {
  Variable, VariableVariable, ArrayAccess, ArrayPush, List, ObjectProperty,
  ObjectPropertyDynamic, StaticProperty,
};
inline constexpr size_t kAssignTargetKindCount = 8;
std::string_view assign_target_kind_name(AssignTargetKind kind);

struct AssignTarget {
  using Node = std::variant<target::Variable, target::VariableVariable, target::ArrayAccess,
                            target::ArrayPush, target::List, target::ObjectProperty,
                            target::ObjectPropertyDynamic, target::StaticProperty>;

  Node node;

  AssignTarget();  // Variable with an empty name
  template <class K, class = std::enable_if_t<detail::is_alternative_v<std::decay_t<K>, Node>>>
  AssignTarget(K&& kind_value) : node(std::forward<K>(kind_value)) {}  // NOLINT
  AssignTarget(const AssignTarget& other);
  AssignTarget(AssignTarget&& other) noexcept;
  AssignTarget& operator=(const AssignTarget& other);
  AssignTarget& operator=(AssignTarget&& other) noexcept;
  ~AssignTarget();

  [[nodiscard]] AssignTargetKind kind() const { return static_cast<AssignTargetKind>(node.index()); }
  template <class K> [[nodiscard]] bool is() const { return std::holds_alternative<K>(node); }
  template <class K> [[nodiscard]] K& as() { return std::get<K>(node); }
  template <class K> [[nodiscard]] const K& as() const { return std::get<K>(node); }
  template <class K> [[nodiscard]] K* get_if() { return std::get_if<K>(&node); }
  template <class K> [[nodiscard]] const K* get_if() const { return std::get_if<K>(&node); }
};

// ---- Records ----
struct FuncParam {
  std::string name;  // without '$'
  std::optional<Expr> default_value;  // printed as "default"
  bool by_reference = false;
};

struct ArrayElement {
  std::optional<Expr> key;  // absent: the next index
  Expr value;
};

// ---- Statement kinds ----
namespace stmt {
struct Expression { Expr expr; };
struct Echo { std::vector<Expr> args; };
struct Assign { AssignTarget target; Expr value; };
struct CompoundAssign { AssignTarget target; CompoundOp op; Expr value; };
struct If {
  Expr condition;
  std::vector<Stmt> then_body;
  std::vector<std::pair<Expr, std::vector<Stmt>>> elseif_clauses;
  std::optional<std::vector<Stmt>> else_body;  // absent without `else`
};
struct While { Expr condition; std::vector<Stmt> body; };
struct DoWhile { std::vector<Stmt> body; Expr condition; };
struct For {
  std::vector<Stmt> init;
  std::vector<Expr> condition;
  std::vector<Stmt> update;
  std::vector<Stmt> body;
};
struct ForEach {
  Expr iterable;
  std::optional<std::string> key_var;
  std::string value_var;
  std::vector<Stmt> body;
};
struct Switch { Expr expr; std::vector<SwitchCase> cases; };
struct Return { std::optional<Expr> value; };
struct Break { std::optional<Expr> level; };
struct Continue { std::optional<Expr> level; };
struct FunctionDecl { std::string name; std::vector<FuncParam> params; std::vector<Stmt> body; };
struct Global { std::vector<std::string> names; };
struct StaticVar { std::string name; std::optional<Expr> init; };
struct Unset { std::vector<Expr> args; };
struct Goto { std::string label; };
struct Label { std::string name; };
struct ClassDef {
  std::string name;
  std::optional<std::string> parent;
  std::vector<ClassProperty> properties;
  std::vector<ClassMethod> methods;
  std::vector<ClassConstant> constants;
};
struct TryCatch {
  std::vector<Stmt> try_body;
  std::vector<CatchClause> catches;
  std::optional<std::vector<Stmt>> finally_body;  // absent without `finally`
};
struct Throw { Expr expr; };
struct Include { Expr path; };
struct Noop {};
struct InlineHtml { std::string bytes; };
}  // namespace stmt

enum class StmtKind : uint8_t {
  Expression, Echo, Assign, CompoundAssign, If, While, DoWhile, For, ForEach, Switch, Return,
  Break, Continue, FunctionDecl, Global, StaticVar, Unset, Goto, Label, ClassDef, TryCatch, Throw,
  Include, Noop, InlineHtml,
};
inline constexpr size_t kStmtKindCount = 25;
std::string_view stmt_kind_name(StmtKind kind);

struct Stmt {
  using Node = std::variant<
      stmt::Expression, stmt::Echo, stmt::Assign, stmt::CompoundAssign, stmt::If, stmt::While,
      stmt::DoWhile, stmt::For, stmt::ForEach, stmt::Switch, stmt::Return, stmt::Break,
      stmt::Continue, stmt::FunctionDecl, stmt::Global, stmt::StaticVar, stmt::Unset, stmt::Goto,
      stmt::Label, stmt::ClassDef, stmt::TryCatch, stmt::Throw, stmt::Include, stmt::Noop,
      stmt::InlineHtml>;

  Node node;

  Stmt();  // Noop
  template <class K, class = std::enable_if_t<detail::is_alternative_v<std::decay_t<K>, Node>>>
  Stmt(K&& kind_value) : node(std::forward<K>(kind_value)) {}  // NOLINT
  Stmt(const Stmt& other);
  Stmt(Stmt&& other) noexcept;
  Stmt& operator=(const Stmt& other);
  Stmt& operator=(Stmt&& other) noexcept;
  ~Stmt();

  [[nodiscard]] StmtKind kind() const { return static_cast<StmtKind>(node.index()); }
  template <class K> [[nodiscard]] bool is() const { return std::holds_alternative<K>(node); }
  template <class K> [[nodiscard]] K& as() { return std::get<K>(node); }
  template <class K> [[nodiscard]] const K& as() const { return std::get<K>(node); }
  template <class K> [[nodiscard]] K* get_if() { return std::get_if<K>(&node); }
  template <class K> [[nodiscard]] const K* get_if() const { return std::get_if<K>(&node); }
};

struct ClassMethod {
  std::string name;
  std::vector<FuncParam> params;
  std::vector<Stmt> body;
  bool is_static = false;
  Visibility visibility = Visibility::Public;
};

struct ClassProperty {
  std::string name;
  std::optional<Expr> default_value;  // printed as "default"
  bool is_static = false;
  Visibility visibility = Visibility::Public;
};

struct ClassConstant {
  std::string name;
  Expr value;
};

struct CatchClause {
  std::optional<std::string> type_name;
  std::string var_name;
  std::vector<Stmt> body;
};

struct SwitchCase {
  std::optional<Expr> value;  // absent for `default:`
  std::vector<Stmt> body;
};

// ---- Expr moves and release (here, where the node types are complete) ----
inline Expr::Expr(Expr&& other) noexcept : node(std::move(other.node)) {
  if (!is_leaf_kind(kind())) other.node.template emplace<expr::Null>();
}
inline Expr::~Expr() {
  if (!is_leaf_kind(kind())) release();
}

// ---- Box (defined here, where the node types are complete) ----
template <class T>
Box<T>::Box(T&& value) : ptr_(new T(std::move(value))) {}
template <class T>
Box<T>::Box(const T& value) : ptr_(new T(value)) {}
template <class T>
Box<T>::Box(const Box& other) : ptr_(other.ptr_ ? new T(*other.ptr_) : nullptr) {}
template <class T>
Box<T>& Box<T>::operator=(const Box& other) {
  if (this != &other) *this = Box(other);
  return *this;
}
template <class T>
Box<T>& Box<T>::operator=(Box&& other) noexcept {
  if (this != &other) {
    T* old = ptr_;
    ptr_ = other.ptr_;
    other.ptr_ = nullptr;
    delete old;
  }
  return *this;
}
template <class T>
void Box<T>::free_node() {
  delete ptr_;
}

// ---- Debug forms ----
// One-line forms: `BinaryOp { left: Variable("a"), op: Add, right: IntLiteral(1) }`,
// `ArrayAccess(Variable("x"), Null)`, `StringLiteral([104, 105])`. The
// `write_debug` forms append to a writer and stop at its cap; the
// `debug_form` forms use a message-sized writer and end a cut text with
// "...".
void write_debug(DebugWriter& out, const Expr& e);
void write_debug(DebugWriter& out, const AssignTarget& t);
void write_debug(DebugWriter& out, const Stmt& s);
void write_debug(DebugWriter& out, const FuncParam& p);
void write_debug(DebugWriter& out, const std::vector<FuncParam>& params);
void write_debug(DebugWriter& out, const std::vector<Stmt>& body);
std::string debug_form(const Expr& e);
std::string debug_form(const AssignTarget& t);
std::string debug_form(const Stmt& s);
std::string debug_form(const std::vector<Stmt>& body);

}  // namespace tarnwick::php_vm::ast
