#pragma once
// The tree-walking evaluator of the embedded PHP interpreter.
//
// What it is for
//   One `Evaluator` runs one PHP text for a `PhpVm` (php_vm.hpp): the
//   parsed statements, then whatever that text hands to eval and
//   create_function, all in the same evaluator, so declarations and
//   variables stay visible. Every operation answers a `VmResult`: limits and
//   runtime errors travel as values, never as exceptions, so nothing unwinds
//   across a stack segment.
//
// Layout of the module
//   evaluator.cpp   construction, the top-level run, the harvests and the
//                   live-byte recount
//   statements.cpp  blocks (hoisting, labels, goto), simple statements
//   control.cpp     if, the loops, switch, try/catch/finally
//   expressions.cpp the expression entry (tick, depth, stack) and dispatch
//   operators.cpp   binary and unary operators, casts, concat chains
//   variables.cpp   variable look-up, element reads, assignment targets
//   calls.cpp       the call road, user functions and closures
//   eval.cpp        eval, assert and create_function
//   classes.cpp     class registration, property initialisation, method
//                   look-up along parent chains, constructors, methods,
//                   property writes and the destructor phase
//   objects.cpp     new, method calls, property reads, static calls and
//                   static members, $this, instanceof
//   callables.cpp   calls by computed name, call_user_func and
//                   call_user_func_array, (target, method) callables and
//                   the shutdown phase
//   array_key.cpp   value to array key
//   byref_arrays.cpp   the call forms that write an array or a matches
//                      variable given as an argument (array_push and kin,
//                      preg_match, preg_match_all)
//   byref_strings.cpp  parse_str, extract, str_replace over arrays, URL
//                      decoding of query strings
//   regex_intrinsics.cpp  preg_replace (with e) and preg_replace_callback
//   sorting.cpp     sort and its kin on a variable, the user-comparison sorts
//   callbacks.cpp   array_map, array_filter, array_walk
//   introspection.cpp  existence tests, scope and call introspection,
//                   constants, output buffers, handlers, eval and assert by
//                   name: the call road's own rows for these
//
// Ownership: the evaluator borrows its `PhpVm` and every syntax tree it
// runs for the length of the call; it owns its scopes, tables and the
// bodies of declared functions (copies of their declarations).
// Thread-safety: none; one evaluator per run, on the run's thread.
// Bounds: every statement and expression takes a tick of the instance;
// expressions nest at most kMaxExprDepth deep, calls kMaxCallDepth, goto
// jumps kMaxGotoJumps per run; both entries move to a fresh stack segment
// when less than utils::kStackHeadroom remains.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <tsl/ordered_map.h>

#include "pcre2_utils/pcre2_utils.hpp"
#include "php_vm/ast/ast.hpp"
#include "php_vm/builtins/registry.hpp"
#include "php_vm/value/value.hpp"
#include "php_vm/vm_error.hpp"

namespace tarnwick::php_vm {
class PhpVm;
}

namespace tarnwick::php_vm::evaluator {

using ast::AssignTarget;
using ast::Expr;
using ast::FuncParam;
using ast::Stmt;
using value::PhpArray;
using value::PhpArrayKey;
using value::PhpString;
using value::PhpValue;

// Null: the string key ""; booleans: 0 or 1; integers: themselves; floats:
// truncated toward zero (NaN 0, saturated at the 64-bit range); strings: an
// integer key when the text, with surrounding tab, line feed, form feed,
// carriage return and space removed, is exactly the canonical decimal form
// of a 64-bit integer ("12", " 12 ", "-5"; not "+5", "007", "-0"), else the
// string key of the whole text unchanged; arrays: "Array"; objects and
// closures: "Object".
PhpArrayKey php_value_to_array_key(const PhpValue& v);

// Hashing for maps keyed by names, looked up by string_view.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct NameEq {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

// Variables by name, in insertion order.
using VarMap = tsl::ordered_map<std::string, PhpValue, NameHash, NameEq>;

// The variables of one activation.
struct Scope {
  Scope() { vars.reserve(8); }
  VarMap vars;
  // Values remembered by static declarations run in this scope.
  VarMap statics;
  // Names a global statement bound to the global scope (duplicates kept).
  std::vector<std::string> global_names;
};

struct UserFunction {
  std::vector<FuncParam> params;
  std::vector<Stmt> body;
};

struct StoredClass {
  std::string name;
  std::optional<std::string> parent;
  std::vector<ast::ClassProperty> properties;
  std::vector<ast::ClassMethod> methods;
  std::vector<ast::ClassConstant> constants;
};

// A stored class is immutable and shared: a caller holds its own handle for
// as long as it uses the class, so a redefinition that replaces the entry
// in `classes` does not disturb a method that is running.
using ClassRef = std::shared_ptr<const StoredClass>;

// A method found along a parent chain, with the class that declares it
// (whose handle keeps the method alive).
struct FoundMethod {
  ClassRef owner;
  const ast::ClassMethod* method = nullptr;
};

// How a statement ended.
struct ControlFlow {
  enum class Kind : uint8_t { Normal, Break, Continue, Return, Goto };
  Kind kind = Kind::Normal;
  // Break and Continue: the level, at least 1.
  int64_t level = 0;
  // Goto: the label as written.
  std::string label;
  // Return: the returned value.
  PhpValue value;

  static ControlFlow normal() { return {}; }
  [[nodiscard]] bool is_normal() const { return kind == Kind::Normal; }
};

// A statement's own value and how it ended.
struct StmtOutcome {
  PhpValue value;
  ControlFlow flow;
};
using StmtResult = VmResult<StmtOutcome>;
using ValueResult = VmResult<PhpValue>;

// Strict comparison (===): arrays, objects and closures are never identical.
bool identical(const PhpValue& l, const PhpValue& r);
// The ten names that reach the global scope from any scope.
bool is_superglobal(std::string_view name);
// An element of a string (one byte, or "" outside) or of an array (a copy,
// or NULL); NULL for any other container.
PhpValue array_access(const PhpValue& container, const PhpValue& index);
// The key an append uses: one more than the largest integer key, counting
// from -1 (wrapping at the top of the range).
int64_t next_index(const value::ArrayMap& map);
// Places `v` in `container` along `keys` (none: append), creating missing
// levels; `last` is the final key (none: append). Never fails.
VmResult<void> set_nested_array(PhpValue& container, std::span<const std::optional<PhpValue>> keys,
                                const std::optional<PhpValue>& last, PhpValue v);
// The bytes as UTF-8 text, invalid sequences replaced by U+FFFD.
std::string php_string_to_string(const PhpString& s);
// A value's PHP string form taken as text the same way.
std::string value_text(const PhpValue& v);
// Query-string decoding as text: "+" a space, "%" with two hexadecimal
// digits that byte, any other "%" itself; the bytes then as UTF-8 text,
// invalid sequences replaced by U+FFFD.
std::string url_decode(std::string_view bytes);

// ---- regular-expression rewriting ----
// A PHP pattern literal split at its delimiters: the first byte is one of
// ! # % / @ _ ~ (closed by itself) or ( [ { (closed by ) ] }); the pattern
// runs to the last closing delimiter, the modifiers follow it. Nothing when
// the first byte is no delimiter or the closing one is missing.
struct RegexLiteral {
  std::string pattern;
  std::string modifiers;
};
std::optional<RegexLiteral> strip_php_regex(std::string_view literal);
// The byte ranges of one match's groups (group 0 first); an empty entry is
// a group that did not take part.
struct MatchGroups {
  std::string_view subject;
  std::vector<std::optional<pcre2_utils::ByteSpan>> spans;
  [[nodiscard]] std::string_view text(size_t group) const;
};
// `replacement` with $n and \n (n = 9 down to 0) replaced by the groups'
// bytes, each pass over the text the previous one made.
std::string expand_backreferences(std::string_view replacement, const MatchGroups& groups);
// Makes the match context of one rewriting call; a seam so tests can make
// the allocation fail. Null restores the real one.
using RegexContextFactory =
    std::expected<pcre2_utils::Pcre2MatchContext, pcre2_utils::Pcre2AllocationError> (*)(
        uint32_t match_limit, uint32_t depth_limit);
void set_regex_context_factory_for_tests(RegexContextFactory factory);

class Evaluator {
 public:
  // Deepest nesting of expression evaluation.
  static constexpr uint32_t kMaxExprDepth = 4096;
  // Deepest nesting of user function, method and closure calls.
  static constexpr uint32_t kMaxCallDepth = 256;
  // Most goto jumps one run may take.
  static constexpr uint64_t kMaxGotoJumps = 1'000'000;

  explicit Evaluator(PhpVm& vm);
  Evaluator(const Evaluator&) = delete;
  Evaluator& operator=(const Evaluator&) = delete;
  ~Evaluator();

  // ---- the run ----
  // Runs a program (or eval'd code) as a whole: its statements, then the
  // destructor and shutdown phases. A Return gives its value, a normal end
  // the last statement's value.
  ValueResult execute_statements(const std::vector<Stmt>& stmts);
  // Adds the longest suspicious global string as a capture when the run
  // captured nothing and printed little.
  void extract_significant_strings();
  // Stores the string tables of globals named like `_x_`.
  void extract_globals_tables();
  // Bytes of strings and arrays reachable from the evaluator's tables and
  // the instance's products, each shared payload counted once.
  [[nodiscard]] uint64_t count_live_bytes() const;

  // ---- statements ----
  StmtResult exec_stmts(const std::vector<Stmt>& block);
  StmtResult exec_stmt(const Stmt& s);
  StmtResult exec_stmt_inner(const Stmt& s);
  // Runs the case bodies from `start` on; the first flow that is not
  // Normal, or Normal after the last.
  VmResult<ControlFlow> exec_switch_from(const std::vector<ast::SwitchCase>& cases, size_t start);

  // ---- expressions ----
  ValueResult eval_expr(const Expr& e);
  ValueResult eval_expr_inner(const Expr& e);
  ValueResult eval_concat_chain(const Expr& left, const Expr& right);

  // ---- variables ----
  [[nodiscard]] PhpValue get_var(std::string_view name);
  void set_var(std::string_view name, PhpValue v);
  ValueResult read_target(const AssignTarget& t);
  // The innermost element of an element chain (its base is no element).
  ValueResult read_innermost_element(const ast::target::ArrayAccess& a);
  VmResult<void> assign_target(const AssignTarget& t, PhpValue v);
  VmResult<void> assign_array_element(const AssignTarget& base, const PhpValue* index, PhpValue v);
  VmResult<std::string> resolve_inc_dec_target(const Expr& e);

  // ---- calls and dynamic code ----
  ValueResult eval_function_call(const Expr& callee, const std::vector<Expr>& args);
  ValueResult call_user_function(const std::vector<FuncParam>& params,
                                 const std::vector<Stmt>& body, std::span<const PhpValue> args);
  ValueResult call_closure(const std::vector<FuncParam>& params, const std::vector<Stmt>& body,
                           const value::PropertyMap& captured, std::span<const PhpValue> args);
  // Binds each parameter into `scope`: the argument at its position, else
  // its default evaluated now, else NULL. A failing default is the error.
  VmResult<void> bind_params(Scope& scope, const std::vector<FuncParam>& params,
                             std::span<const PhpValue> args);
  ValueResult eval_eval(const Expr& code);
  PhpValue eval_create_function(const PhpValue& params, const PhpValue& code);

  // ---- call forms that write the caller's variables ----
  // (byref_arrays.cpp, byref_strings.cpp). The two entries answer none
  // when the call is not theirs (its name, argument count or argument
  // form does not fit), so the call road goes on.
  // On the argument expressions, before the arguments are evaluated.
  std::optional<ValueResult> eval_byref_call(std::string_view lname, const std::vector<Expr>& args);
  // On the argument values.
  std::optional<ValueResult> eval_byref_value_call(std::string_view lname,
                                                   std::span<const PhpValue> args);
  // parse_str(query, $result): the decoded pairs as one array in $result.
  ValueResult eval_parse_str_byref(const std::vector<Expr>& args);
  // parse_str(query): each plain name a variable of the current scope.
  ValueResult eval_parse_str_into_scope(const Expr& query);
  // extract(array): each string key that names a variable becomes one;
  // the number set.
  PhpValue eval_extract(std::span<const PhpValue> args);
  // str_replace / str_ireplace with an array of search terms or
  // replacements; each term's result is held to the string size limit.
  ValueResult eval_str_replace_arrays(std::string_view lname, std::span<const PhpValue> args);

  // ---- classes, objects and callables ----
  // Registers (or replaces) a class; yields NULL.
  StmtResult exec_class_def(const ast::stmt::ClassDef& c);
  // The class stored under the ASCII-lowercased `name`, or null.
  [[nodiscard]] ClassRef find_class(std::string_view name) const;
  // Fills `props` with the instance properties of `cls` and its parents,
  // parents first; defaults are evaluated now.
  VmResult<void> init_class_properties(const ClassRef& cls, value::PropertyMap& props);
  // The method `name` (ASCII case-insensitive) of `cls` or the nearest
  // parent that declares it; each class of the chain is visited once.
  [[nodiscard]] std::optional<FoundMethod> find_method_in_chain(const ClassRef& cls,
                                                                std::string_view name) const;
  // Runs the constructor on `object` and yields the object as the
  // constructor left it.
  ValueResult call_constructor(PhpValue object, const ClassRef& cls, std::span<const PhpValue> args);
  // Runs `method` with `receiver` as $this and `cls` as the class context;
  // changes made through $this stay with the call.
  ValueResult call_method_on_object(PhpValue receiver, const ClassRef& cls,
                                    const ast::ClassMethod& method, std::span<const PhpValue> args);
  // Stores `v` under `name` in the object that `object` denotes.
  VmResult<void> assign_object_property(const AssignTarget& object, std::string_view name, PhpValue v);
  ValueResult eval_static_method_call(const ast::expr::StaticMethodCall& c);
  ValueResult eval_static_access(const ast::expr::StaticAccess& a);
  // A call with evaluated arguments by a computed name (any letter case).
  ValueResult call_function_by_name(std::string_view name, std::span<const PhpValue> args);
  // A callable given as (object or class name, method name).
  ValueResult call_array_callback(const PhpValue& target, std::string_view method,
                                  std::span<const PhpValue> args);
  // call_user_func (`spread` false) and call_user_func_array (`spread`
  // true) on their evaluated arguments.
  ValueResult eval_call_user_func(std::span<const PhpValue> args, bool spread);

  // ---- intrinsics with callbacks, sorting and introspection ----
  // The call road's rows on argument expressions: a result when `lname`
  // with this many arguments is one of them, else nothing.
  std::optional<ValueResult> call_expr_intrinsic(std::string_view lname,
                                                 const std::vector<Expr>& args);
  // The call road's rows on argument values.
  std::optional<ValueResult> call_value_intrinsic(std::string_view lname,
                                                  std::span<const PhpValue> args);
  // preg_replace (pattern, replacement, subject; limit and count ignored).
  ValueResult eval_preg_replace(std::span<const PhpValue> args);
  // preg_replace_callback (pattern, callback, subject).
  ValueResult eval_preg_replace_callback(std::span<const PhpValue> args);
  ValueResult eval_array_map(std::span<const PhpValue> args);
  ValueResult eval_array_filter(std::span<const PhpValue> args);
  ValueResult eval_array_walk_byref(const std::vector<Expr>& args);
  // sort, rsort, shuffle of the plain variable named by the first argument.
  ValueResult eval_sort_byref(std::string_view lname, const std::vector<Expr>& args);
  // asort, arsort, ksort, krsort likewise.
  ValueResult eval_assoc_sort_byref(std::string_view lname, const std::vector<Expr>& args);
  // usort, uasort, uksort: the comparisons run, the array stays as it was.
  ValueResult eval_usort(std::span<const PhpValue> args);
  // compact over the current scope.
  PhpValue eval_compact(std::span<const PhpValue> args);

  // ---- state ----
  // The scope stack; element 0 is the global scope (a deque, so pushing a
  // scope never moves the others).
  std::deque<Scope> scopes;
  std::unordered_map<std::string, PhpValue, NameHash, NameEq> constants;
  std::unordered_map<std::string, std::shared_ptr<const UserFunction>, NameHash, NameEq> functions;
  // Classes by ASCII-lowercased name.
  std::unordered_map<std::string, ClassRef, NameHash, NameEq> classes;
  std::vector<PhpValue> this_stack;
  std::optional<std::string> current_class;
  std::optional<std::string> error_handler;
  std::vector<std::pair<std::string, std::vector<PhpValue>>> shutdown_functions;
  std::unordered_set<std::string, NameHash, NameEq> globals_aliases;
  std::vector<std::vector<PhpValue>> call_args;
  PhpVm& vm;
  uint64_t create_function_count = 0;
  uint64_t goto_jumps = 0;
  uint32_t call_depth = 0;
  uint32_t expr_depth = 0;
  bool halted = false;
  builtins::BuiltinRegistry builtins;

 private:
  // Statement kinds, one helper each.
  StmtResult exec_echo(const ast::stmt::Echo& s);
  StmtResult exec_assign(const ast::stmt::Assign& s);
  StmtResult exec_compound_assign(const ast::stmt::CompoundAssign& s);
  StmtResult exec_static_var(const ast::stmt::StaticVar& s);
  // unset() of one variable, or of one element of an array variable.
  VmResult<void> unset_one(const Expr& e);
  StmtResult exec_throw(const ast::stmt::Throw& s);
  StmtResult exec_if(const ast::stmt::If& s);
  StmtResult exec_while(const ast::stmt::While& s);
  StmtResult exec_do_while(const ast::stmt::DoWhile& s);
  StmtResult exec_for(const ast::stmt::For& s);
  StmtResult exec_foreach(const ast::stmt::ForEach& s);
  StmtResult exec_switch(const ast::stmt::Switch& s);
  StmtResult exec_try_catch(const ast::stmt::TryCatch& s);
  StmtResult exec_stmt_guarded(const Stmt& s);

  // Expression kinds.
  ValueResult eval_expr_guarded(const Expr& e);
  ValueResult eval_binary(const ast::expr::BinaryOp& b);
  ValueResult eval_unary(const ast::expr::UnaryOp& u);
  ValueResult eval_cast(const ast::expr::Cast& c);
  ValueResult eval_array_access(const ast::expr::ArrayAccess& a);
  ValueResult eval_array_literal(const ast::expr::ArrayLiteral& a);
  ValueResult eval_isset(const ast::expr::Isset& i);
  ValueResult eval_empty(const ast::expr::EmptyCheck& e);
  ValueResult eval_die(const ast::expr::Die& d);
  ValueResult eval_inc_dec(std::string_view name, bool increment, bool prefix);
  ValueResult eval_assign(const ast::expr::Assign& a);
  ValueResult eval_compound_assign(const ast::expr::CompoundAssign& a);
  ValueResult eval_closure(const ast::expr::Closure& c);
  ValueResult eval_define(const ast::expr::DefineCall& d);
  ValueResult eval_suppress(const ast::expr::ErrorSuppress& s);
  // The compound operators of assignments; nothing when a concatenation
  // would pass the string size limit.
  std::optional<PhpValue> combine_compound(ast::CompoundOp op, const PhpValue& l, const PhpValue& r);
  // A compound assignment: the value first, then the target; the new value
  // (the old one when a concatenation was refused).
  ValueResult compound_assign(const AssignTarget& t, ast::CompoundOp op, const Expr& value);

  // Variables.
  [[nodiscard]] PhpValue globals_array() const;
  [[nodiscard]] bool is_global_alias(std::string_view name) const;
  [[nodiscard]] bool names_global(const Scope& s, std::string_view name) const;
  // The variable `name` as element writes find it in place, or null.
  PhpValue* find_var_for_write(std::string_view name);
  // The element write of a variable named `root` (the direct form).
  VmResult<void> assign_element_named(std::string_view root, const PhpValue* index, PhpValue v);
  ValueResult eval_name(const Expr& e, std::string& out);
  VmResult<void> write_global_element(const Expr& index, PhpValue v);

  // Calls.
  ValueResult call_body(const std::vector<FuncParam>& params, const std::vector<Stmt>& body,
                        const value::PropertyMap* captured, std::span<const PhpValue> args);
  // Captures and runs a code value as eval does (`trace`: the VM_DEBUG line).
  ValueResult eval_code_value(const PhpValue& code, bool trace);
  // Runs `source` (already with its open tag) as eval'd code would run.
  VmResult<PhpValue> run_code(std::string_view source);
  void trace_unresolved(std::string_view name, std::span<const PhpValue> args) const;

  // Objects and classes.
  ValueResult eval_new(const ast::expr::New& n);
  ValueResult eval_method_call(const ast::expr::MethodCall& m);
  ValueResult eval_property_access(const ast::expr::PropertyAccess& p);
  ValueResult eval_instanceof(const ast::expr::Instanceof& i);
  // "self" and "static" (and, for static calls, "parent") as class names.
  [[nodiscard]] std::string resolve_class_name(std::string_view written, bool with_parent) const;
  // Binds `params` in a new scope (defaults evaluated in the caller's
  // scope), runs `body` there and turns its end into the call's value.
  ValueResult run_method_body(const std::vector<FuncParam>& params, const std::vector<Stmt>& body,
                              std::span<const PhpValue> args, bool* body_failed = nullptr);
  // The value of a property target, read down its chain of properties
  // without recursion (chains are as long as the text makes them).
  ValueResult read_property_chain(const AssignTarget& t);
  // An element write whose base chain reaches an object property before
  // its root variable (`$o->p['k'] = v`); null when it does not.
  [[nodiscard]] static const AssignTarget* property_level(const AssignTarget& base);
  VmResult<void> assign_element_in_property(const AssignTarget& base, const AssignTarget& level,
                                            const PhpValue* index, PhpValue v);
  // The builtin library, then the safe functions, for a call by name.
  std::optional<PhpValue> call_library_by_name(std::string_view lname, std::span<const PhpValue> args);
  // What the library and the safe functions may build in one call: what the
  // run has left of its byte budget (recounted first when recent charges
  // used half of it), never more than the safe functions' own cap.
  uint64_t library_output_cap();
  // BuiltinRegistry::call, its string result charged to the byte budget.
  std::optional<PhpValue> call_builtin_charged(std::string_view lname,
                                               std::span<const PhpValue> args);
  // A safe function's text as the call's value when it fits the string cap
  // (charged to the byte budget); none otherwise.
  std::optional<PhpValue> library_text_value(std::optional<std::string> text);
  // The values as a list keyed 0, 1, ... (array called by a computed name,
  // func_get_args).
  static PhpValue list_of_values(std::span<const PhpValue> args);

  // Destructor and shutdown phases of a top-level run.
  void run_destructors();
  void run_shutdown_functions();

  // Reused buffer of the concatenation chains (nested chains stack on it).
  std::vector<const Expr*> concat_operands_;
  // The last array appended to: its storage, size and next index, so a run
  // of appends does not rescan the keys.
  struct AppendMemo {
    uint64_t storage = 0;
    size_t size = 0;
    int64_t next = 0;
  } append_memo_;
  int64_t next_index_for(const PhpArray& a);
  void remember_append(const PhpArray& a, int64_t used);

  // The by-reference array forms and the matches forms (byref_arrays.cpp).
  std::optional<ValueResult> eval_array_push_byref(const std::vector<Expr>& args, bool at_front);
  std::optional<ValueResult> eval_array_pop_byref(const std::vector<Expr>& args, bool from_front);
  ValueResult eval_array_splice_byref(const std::vector<Expr>& args);
  ValueResult eval_preg_match_byref(const std::vector<Expr>& args, bool all);
  // Stores `v` in the variable `name`, whose value read before was
  // `before`: through the variable's own slot when it still holds that
  // array (so an unshared array is changed without a copy), else by
  // set_var. `change` edits the array in place.
  template <class Change>
  void update_array_var(std::string_view name, PhpValue& before, Change&& change);
  // Success when `pending` more bytes fit the run's byte budget (after a
  // recount of what is live, when the charges say they do not); else
  // MemoryLimit.
  VmResult<void> make_room(uint64_t pending);
};

}  // namespace tarnwick::php_vm::evaluator
