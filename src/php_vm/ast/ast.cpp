// Copy and release of the syntax tree without recursion.
//
// Trees nest as deep as their input (a million-operator chain, closures in
// closures), so neither copying nor freeing may recurse per level.
//
// Copy: a node's copy constructor, when a copy is already under way on this
// thread, builds an empty placeholder and queues the (source, placeholder)
// pair instead of copying its children. The outermost copy drains the queue:
// each placeholder gets its kind emplaced as a copy of the source's kind,
// whose member-wise copy in turn only queues the next level. Placeholders
// live inside the tree being built, at addresses that do not move until
// the queue is empty (vectors are copied at their final size, boxes and
// optionals hold their node in place).
//
// Release: a node's destructor, when a release is under way on this thread,
// moves its kind (and thereby its children) onto the release list instead
// of destroying them; the outermost release pops and destroys list entries
// one by one, each destruction moving the next level onto the list.
#include "php_vm/ast/ast.hpp"

#include <array>

namespace tarnwick::php_vm::ast {
namespace {

struct CopyWork {
  std::vector<std::pair<const Expr*, Expr*>> exprs;
  std::vector<std::pair<const AssignTarget*, AssignTarget*>> targets;
  std::vector<std::pair<const Stmt*, Stmt*>> stmts;
};

struct ReleaseWork {
  std::vector<Expr::Node> exprs;
  std::vector<AssignTarget::Node> targets;
  std::vector<Stmt::Node> stmts;
};

thread_local CopyWork* tl_copy = nullptr;
thread_local ReleaseWork* tl_release = nullptr;

template <class N>
void fill_from(N& dst, const N& src) {
  std::visit(
      [&dst](const auto& kind) {
        using K = std::decay_t<decltype(kind)>;
        dst.node.template emplace<K>(kind);
      },
      src.node);
}

template <class P>
bool pop_into(std::vector<P>& list) {
  if (list.empty()) return false;
  const P pair = list.back();
  list.pop_back();
  fill_from(*pair.second, *pair.first);
  return true;
}

void drain(CopyWork& work) {
  while (pop_into(work.exprs) || pop_into(work.targets) || pop_into(work.stmts)) {
  }
}

class CopyScope {
 public:
  CopyScope() { tl_copy = &work_; }
  ~CopyScope() { tl_copy = nullptr; }
  CopyWork& work() { return work_; }

 private:
  CopyWork work_;
};

template <class N>
void copy_node(N& self, const N& other, std::vector<std::pair<const N*, N*>> CopyWork::*list) {
  if (tl_copy != nullptr) {
    (tl_copy->*list).push_back({&other, &self});
    return;
  }
  CopyScope scope;
  fill_from(self, other);
  drain(scope.work());
}

template <class V>
bool pop_and_destroy(std::vector<V>& list) {
  if (list.empty()) return false;
  V node = std::move(list.back());
  list.pop_back();
  return true;  // `node` dies here; its children move onto the list
}

void drain(ReleaseWork& work) {
  while (pop_and_destroy(work.exprs) || pop_and_destroy(work.targets) ||
         pop_and_destroy(work.stmts)) {
  }
}

template <class Node>
void release_node(Node& node, std::vector<Node> ReleaseWork::*list) {
  if (tl_release != nullptr) {
    (tl_release->*list).push_back(std::move(node));
    return;
  }
  ReleaseWork work;
  tl_release = &work;
  {
    // Destroyed right here: only its children that own nodes go onto the
    // list, so releasing a node without such children (a moved-from one,
    // or one over leaves) allocates nothing.
    Node here = std::move(node);
  }
  drain(work);
  tl_release = nullptr;
}

// Kinds that own no node: their destruction cannot recurse.
bool is_leaf(const Expr::Node& n) { return Expr::is_leaf_kind(static_cast<ExprKind>(n.index())); }
bool is_leaf(const AssignTarget::Node& n) {
  const auto k = static_cast<AssignTargetKind>(n.index());
  return k == AssignTargetKind::Variable || k == AssignTargetKind::StaticProperty;
}
bool is_leaf(const Stmt::Node& n) {
  switch (static_cast<StmtKind>(n.index())) {
    case StmtKind::Global: case StmtKind::Goto: case StmtKind::Label: case StmtKind::Noop:
    case StmtKind::InlineHtml:
      return true;
    default:
      return false;
  }
}

template <size_t N>
std::string_view name_at(const std::array<std::string_view, N>& names, size_t i) {
  return i < N ? names[i] : std::string_view("?");
}

}  // namespace

// ---- Expr ----
Expr::Expr() : node(expr::Null{}) {}
Expr::Expr(const Expr& other) : node(expr::Null{}) { copy_node(*this, other, &CopyWork::exprs); }
Expr& Expr::operator=(const Expr& other) {
  if (this != &other) {
    Expr copy(other);
    *this = std::move(copy);
  }
  return *this;
}
Expr& Expr::operator=(Expr&& other) noexcept {
  if (this != &other) {
    Node old = std::move(node);
    node = std::move(other.node);
    if (!is_leaf(node)) other.node.template emplace<expr::Null>();
    if (!is_leaf(old)) release_node(old, &ReleaseWork::exprs);
  }
  return *this;
}
void Expr::release() { release_node(node, &ReleaseWork::exprs); }

// ---- AssignTarget ----
AssignTarget::AssignTarget() : node(target::Variable{}) {}
AssignTarget::AssignTarget(const AssignTarget& other) : node(target::Variable{}) {
  copy_node(*this, other, &CopyWork::targets);
}
AssignTarget::AssignTarget(AssignTarget&& other) noexcept : node(std::move(other.node)) {
  // A moved-from node becomes a leaf, so its destruction has no list to walk.
  if (!is_leaf(node)) other.node.template emplace<target::Variable>();
}
AssignTarget& AssignTarget::operator=(const AssignTarget& other) {
  if (this != &other) {
    AssignTarget copy(other);
    *this = std::move(copy);
  }
  return *this;
}
AssignTarget& AssignTarget::operator=(AssignTarget&& other) noexcept {
  if (this != &other) {
    Node old = std::move(node);
    node = std::move(other.node);
    if (!is_leaf(node)) other.node.template emplace<target::Variable>();
    if (!is_leaf(old)) release_node(old, &ReleaseWork::targets);
  }
  return *this;
}
AssignTarget::~AssignTarget() {
  if (!is_leaf(node)) release_node(node, &ReleaseWork::targets);
}

// ---- Stmt ----
Stmt::Stmt() : node(stmt::Noop{}) {}
Stmt::Stmt(const Stmt& other) : node(stmt::Noop{}) { copy_node(*this, other, &CopyWork::stmts); }
Stmt::Stmt(Stmt&& other) noexcept : node(std::move(other.node)) {
  // A moved-from node becomes a leaf, so its destruction has no list to walk.
  if (!is_leaf(node)) other.node.template emplace<stmt::Noop>();
}
Stmt& Stmt::operator=(const Stmt& other) {
  if (this != &other) {
    Stmt copy(other);
    *this = std::move(copy);
  }
  return *this;
}
Stmt& Stmt::operator=(Stmt&& other) noexcept {
  if (this != &other) {
    Node old = std::move(node);
    node = std::move(other.node);
    if (!is_leaf(node)) other.node.template emplace<stmt::Noop>();
    if (!is_leaf(old)) release_node(old, &ReleaseWork::stmts);
  }
  return *this;
}
Stmt::~Stmt() {
  if (!is_leaf(node)) release_node(node, &ReleaseWork::stmts);
}

// ---- Names ----
std::string_view bin_op_name(BinOp op) {
  static constexpr std::array<std::string_view, 24> kNames{
      "Add", "Sub", "Mul", "Div", "Mod", "Concat", "BitAnd", "BitOr", "BitXor", "ShiftLeft",
      "ShiftRight", "Equal", "NotEqual", "Identical", "NotIdentical", "Less", "Greater", "LessEq",
      "GreaterEq", "LogicalAnd", "LogicalOr", "LogicalXor", "KeywordAnd", "KeywordOr"};
  return name_at(kNames, static_cast<size_t>(op));
}
std::string_view unary_op_name(UnaryOp op) {
  static constexpr std::array<std::string_view, 4> kNames{"Negate", "Not", "BitwiseNot", "Plus"};
  return name_at(kNames, static_cast<size_t>(op));
}
std::string_view cast_type_name(CastType type) {
  static constexpr std::array<std::string_view, 5> kNames{"Int", "Float", "String", "Bool",
                                                          "Array"};
  return name_at(kNames, static_cast<size_t>(type));
}
std::string_view compound_op_name(CompoundOp op) {
  static constexpr std::array<std::string_view, 11> kNames{
      "Concat", "Add", "Sub", "Mul", "Div", "Mod", "BitAnd", "BitOr", "BitXor", "ShiftLeft",
      "ShiftRight"};
  return name_at(kNames, static_cast<size_t>(op));
}
std::string_view visibility_name(Visibility v) {
  static constexpr std::array<std::string_view, 3> kNames{"Public", "Protected", "Private"};
  return name_at(kNames, static_cast<size_t>(v));
}
std::string_view expr_kind_name(ExprKind kind) {
  static constexpr std::array<std::string_view, kExprKindCount> kNames{
      "IntLiteral", "FloatLiteral", "StringLiteral", "Null", "True", "False", "Variable",
      "VariableVariable", "Globals", "ArrayAccess", "FunctionCall", "Eval", "Assert",
      "DefineCall", "DefinedCall", "Isset", "EmptyCheck", "Die", "BinaryOp", "UnaryOp",
      "PreIncDec", "PostIncDec", "PreIncDecExpr", "PostIncDecExpr", "Ternary", "NullCoalesce",
      "ArrayLiteral", "Cast", "ErrorSuppress", "Assign", "CompoundAssign", "ListExpr", "Print",
      "ConstantRef", "New", "MethodCall", "PropertyAccess", "StaticMethodCall", "StaticAccess",
      "Closure", "This", "Instanceof"};
  return name_at(kNames, static_cast<size_t>(kind));
}
std::string_view assign_target_kind_name(AssignTargetKind kind) {
  static constexpr std::array<std::string_view, kAssignTargetKindCount> kNames{
      "Variable", "VariableVariable", "ArrayAccess", "ArrayPush", "List", "ObjectProperty",
      "ObjectPropertyDynamic", "StaticProperty"};
  return name_at(kNames, static_cast<size_t>(kind));
}
std::string_view stmt_kind_name(StmtKind kind) {
  static constexpr std::array<std::string_view, kStmtKindCount> kNames{
      "Expression", "Echo", "Assign", "CompoundAssign", "If", "While", "DoWhile", "For",
      "ForEach", "Switch", "Return", "Break", "Continue", "FunctionDecl", "Global", "StaticVar",
      "Unset", "Goto", "Label", "ClassDef", "TryCatch", "Throw", "Include", "Noop", "InlineHtml"};
  return name_at(kNames, static_cast<size_t>(kind));
}

}  // namespace tarnwick::php_vm::ast
