// Speed of the PHP parser: tokens to tree, in MB/s of source text, and the
// heap allocations it makes per syntax-tree node.
//
// "parse/dropper_1MiB": a generated dropper of about 1 MiB (names built
// from string pieces and chr(), variable functions, eval of decoded
// payloads, $GLOBALS tables, array tables, closures, @ and casts).
// "parse/clean_1MiB": about 1 MiB of plain application-style PHP (option
// arrays, hook registrations with closures, method chains, string
// building, ternaries and isset checks).
//
// The texts are tokenized once, outside the timed loop. Counters:
// "bytes_per_second" of source, "nodes" in the tree, "allocs_per_node":
// heap allocations made while parsing (the tree's nodes and lists, and
// anything transient) divided by the nodes built. Allocations are counted
// at the C allocation functions, which this program wraps at link time.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "allocation_count.hpp"
#include "php_vm/ast/ast.hpp"
#include "php_vm/parser/parser.hpp"
#include "php_vm/tokenizer/tokenizer.hpp"

namespace {

namespace ast = tarnwick::php_vm::ast;
using tarnwick::php_vm::VmDeadline;
using tarnwick::php_vm::parser::Parser;
using tarnwick::php_vm::tokenizer::Token;
using tarnwick::php_vm::tokenizer::Tokenizer;

// The generators test this size only between blocks, so a text ends on a complete block and runs
// past 1 MiB by less than one block.
constexpr size_t kTargetBytes = 1 << 20;

std::string n(size_t i) { return std::to_string(i); }

// Appends blocks of nine top-level statements until the size is reached. The block number goes
// into the variable names, so blocks differ from each other while the text stays the same on every
// run. The PHP is only tokenized and parsed, never run, so names without a definition, such as the
// $s variables, do no harm.
std::string dropper_text() {
  std::string t = "<?php\n";
  for (size_t i = 0; t.size() < kTargetBytes; ++i) {
    const std::string s = n(i);
    t += "$k" + s + " = \"ba\" . \"se\" . \"64_\" . 'de' . \"code\";\n";
    t += "$f" + s + " = chr(101) . chr(118) . chr(97) . chr(108) . '';\n";
    t += "$p" + s + " = $k" + s + "('ZXZhbCgkX1BPU1RbJ3gnXSk7Cg==');\n";
    // Mixes string keys, hexadecimal, octal and exponent numbers in one table, so several literal
    // forms pass through the array path.
    t += "$GLOBALS['g" + s + "'] = array('x' => $p" + s + ", 'y' => str_rot13('riny'), 0x1F => 017, 2 => 1.5e3);\n";
    t += "$t" + s + " = [$p" + s + ", strrev('edoced_46esab'), ${'k' . '" + s + "'}];\n";
    t += "@eval(gzinflate(base64_decode($GLOBALS['g" + s + "']['x'])));\n";
    // The closure body holds statements of its own, which puts a statement list below an
    // expression in the tree.
    t += "$c" + s + " = function ($a, $b = null) use (&$t" + s + ") { $t" + s +
         "[] = $a ^ $b; $r = (int)$a + (string)$b; };\n";
    t += "$o" + s + " = isset($_POST['q']) ? $_POST['q'] : (empty($_GET['q']) ? '' : $_GET['q']);\n";
    t += "$h" + s + " = $f" + s + "(@$_COOKIE['z'] ?? substr(md5($s" + s + " . 'salt'), 0, 8));\n";
  }
  return t;
}

// Builds its text the same way as dropper_text, but from longer statements with nested calls,
// method chains and multi-line arrays. Here too the block number keeps names and some literals
// distinct.
std::string clean_text() {
  std::string t = "<?php\n";
  for (size_t i = 0; t.size() < kTargetBytes; ++i) {
    const std::string s = n(i);
    t += "define('PLUGIN_" + s + "_VERSION', '1.2." + s + "');\n";
    t += "$options_" + s + " = array(\n  'title' => __('Settings', 'plugin'),\n  'slug' => 'plugin-" + s +
         "',\n  'capability' => 'manage_options',\n  'position' => " + s + " * 10 + 5,\n);\n";
    t += "add_action('init', function () use ($options_" + s + ") {\n  $this->register($options_" + s +
         "['slug'], $options_" + s + ");\n  $label = sprintf('%s (%d)', $options_" + s +
         "['title'], count($options_" + s + "));\n});\n";
    t += "$value_" + s + " = isset($_GET['page']) && $_GET['page'] === 'plugin-" + s +
         "' ? sanitize_text_field($_GET['page']) : null;\n";
    t += "$html_" + s + " = '<div class=\"' . esc_attr($class) . '\">' . esc_html($label) . '</div>';\n";
    // The double-quoted string with a property inside braces brings string interpolation into the
    // clean text as well.
    t += "$query_" + s + " = $wpdb->prepare(\"SELECT * FROM {$wpdb->posts} WHERE ID = %d\", $id + " + s +
         ");\n";
    t += "$result_" + s + " = Cache::get('key_" + s + "') ?: self::compute($query_" + s + ", !empty($args));\n";
    t += "$this->items[$i++] = new Item($result_" + s + ", ['order' => $order ?? 'asc']);\n";
  }
  return t;
}

// Nodes of a statement list: every `Expr`, `AssignTarget` and `Stmt`.
class NodeCounter {
 public:
  // Walks the tree with three explicit stacks instead of recursion, so deeply nested source cannot
  // exhaust the call stack. A node is counted when it is popped, and its visitor then pushes its
  // direct children. Example: an Assign statement with a leaf target and a BinaryOp of two leaves
  // gives 1 + 1 + 1 + 2 = 5. Only the total matters, so the order of visiting is free. The stacks
  // are empty again on return.
  size_t count(const std::vector<ast::Stmt>& stmts) {
    for (const auto& s : stmts) stmts_.push_back(&s);
    size_t total = 0;
    while (!stmts_.empty() || !exprs_.empty() || !targets_.empty()) {
      if (!stmts_.empty()) {
        const ast::Stmt* s = stmts_.back();
        stmts_.pop_back();
        ++total;
        std::visit([this](const auto& k) { stmt(k); }, s->node);
      } else if (!exprs_.empty()) {
        const ast::Expr* e = exprs_.back();
        exprs_.pop_back();
        ++total;
        std::visit([this](const auto& k) { expr(k); }, e->node);
      } else {
        const ast::AssignTarget* t = targets_.back();
        targets_.pop_back();
        ++total;
        std::visit([this](const auto& k) { target(k); }, t->node);
      }
    }
    return total;
  }

 private:
  // The add overloads only queue pointers into the tree and count nothing themselves. The tree
  // must therefore stay unchanged until count returns.
  void add(const ast::Expr& e) { exprs_.push_back(&e); }
  void add(const ast::Box<ast::Expr>& e) { exprs_.push_back(e.get()); }
  // An absent optional child queues nothing and so adds nothing to the total.
  void add(const std::optional<ast::Expr>& e) {
    if (e) add(*e);
  }
  void add(const std::optional<ast::Box<ast::Expr>>& e) {
    if (e) add(*e);
  }
  void add(const std::vector<ast::Expr>& v) {
    for (const auto& e : v) add(e);
  }
  void add(const ast::AssignTarget& t) { targets_.push_back(&t); }
  void add(const ast::Box<ast::AssignTarget>& t) { targets_.push_back(t.get()); }
  // Skipped positions of a list, as in list(, $b), are empty optionals and are not counted as
  // nodes.
  void add(const std::vector<std::optional<ast::AssignTarget>>& v) {
    for (const auto& t : v)
      if (t) add(*t);
  }
  void add(const std::vector<ast::Stmt>& v) {
    for (const auto& s : v) stmts_.push_back(&s);
  }
  // A parameter is not a node of its own here; only its default value, if it has one, is counted.
  void add(const std::vector<ast::FuncParam>& v) {
    for (const auto& p : v) add(p.default_value);
  }

  // Queues the children of one expression kind. A kind without a branch is treated as a leaf, with
  // no compile error, so a new kind that has children needs a branch here or its subtree is
  // missing from the total and allocs_per_node comes out too high. The same holds for target and
  // stmt.
  template <class K>
  void expr(const K& k) {
    namespace e = ast::expr;
    if constexpr (std::is_same_v<K, e::VariableVariable>) add(k.name);
    else if constexpr (std::is_same_v<K, e::ArrayAccess>) { add(k.array); add(k.index); }
    else if constexpr (std::is_same_v<K, e::FunctionCall>) { add(k.name); add(k.args); }
    else if constexpr (std::is_same_v<K, e::Eval>) add(k.code);
    else if constexpr (std::is_same_v<K, e::DefineCall>) { add(k.name); add(k.value); }
    else if constexpr (std::is_same_v<K, e::DefinedCall>) add(k.name);
    else if constexpr (std::is_same_v<K, e::Isset>) add(k.args);
    else if constexpr (std::is_same_v<K, e::Die>) add(k.arg);
    else if constexpr (std::is_same_v<K, e::BinaryOp>) { add(k.left); add(k.right); }
    else if constexpr (std::is_same_v<K, e::UnaryOp>) add(k.operand);
    else if constexpr (std::is_same_v<K, e::Ternary>) { add(k.condition); add(k.then_expr); add(k.else_expr); }
    else if constexpr (std::is_same_v<K, e::NullCoalesce>) { add(k.left); add(k.right); }
    else if constexpr (std::is_same_v<K, e::ArrayLiteral>) {
      // The element pair itself is not counted, only its key and value: ['a' => 1] gives three
      // nodes, the literal, the key and the value.
      for (const auto& el : k.elements) { add(el.key); add(el.value); }
    } else if constexpr (std::is_same_v<K, e::Cast> || std::is_same_v<K, e::ErrorSuppress> ||
                         std::is_same_v<K, e::Print> || std::is_same_v<K, e::Assert> ||
                         std::is_same_v<K, e::EmptyCheck> || std::is_same_v<K, e::Instanceof> ||
                         std::is_same_v<K, e::PreIncDecExpr> || std::is_same_v<K, e::PostIncDecExpr>)
      add(k.expr);
    else if constexpr (std::is_same_v<K, e::Assign>) { add(k.target); add(k.value); }
    else if constexpr (std::is_same_v<K, e::CompoundAssign>) { add(k.target); add(k.value); }
    else if constexpr (std::is_same_v<K, e::ListExpr>) add(k.items);
    else if constexpr (std::is_same_v<K, e::New> || std::is_same_v<K, e::StaticMethodCall>) add(k.args);
    else if constexpr (std::is_same_v<K, e::MethodCall>) { add(k.object); add(k.args); }
    else if constexpr (std::is_same_v<K, e::PropertyAccess>) add(k.object);
    else if constexpr (std::is_same_v<K, e::Closure>) { add(k.params); add(k.body); }
  }

  // Targets lead back to expressions through indexes and names, and to further targets through
  // nested lists, which is why count loops until all three stacks are empty.
  template <class K>
  void target(const K& k) {
    namespace t = ast::target;
    if constexpr (std::is_same_v<K, t::VariableVariable>) add(k.name);
    else if constexpr (std::is_same_v<K, t::ArrayAccess>) { add(k.base); add(k.index); }
    else if constexpr (std::is_same_v<K, t::ArrayPush>) add(k.base);
    else if constexpr (std::is_same_v<K, t::List>) add(k.items);
    else if constexpr (std::is_same_v<K, t::ObjectProperty>) add(k.object);
    else if constexpr (std::is_same_v<K, t::ObjectPropertyDynamic>) { add(k.object); add(k.property); }
  }

  template <class K>
  void stmt(const K& k) {
    namespace s = ast::stmt;
    if constexpr (std::is_same_v<K, s::Expression>) add(k.expr);
    else if constexpr (std::is_same_v<K, s::Echo> || std::is_same_v<K, s::Unset>) add(k.args);
    else if constexpr (std::is_same_v<K, s::Assign> || std::is_same_v<K, s::CompoundAssign>) { add(k.target); add(k.value); }
    else if constexpr (std::is_same_v<K, s::If>) {
      add(k.condition); add(k.then_body);
      // An elseif clause is a plain pair, so only its condition and the statements of its body are
      // counted.
      for (const auto& [c, b] : k.elseif_clauses) { add(c); add(b); }
      if (k.else_body) add(*k.else_body);
    } else if constexpr (std::is_same_v<K, s::While>) { add(k.condition); add(k.body); }
    else if constexpr (std::is_same_v<K, s::DoWhile>) { add(k.body); add(k.condition); }
    else if constexpr (std::is_same_v<K, s::For>) { add(k.init); add(k.condition); add(k.update); add(k.body); }
    else if constexpr (std::is_same_v<K, s::ForEach>) { add(k.iterable); add(k.body); }
    else if constexpr (std::is_same_v<K, s::Switch>) {
      add(k.expr);
      // Like an elseif clause, a case adds its value and body but no node for itself.
      for (const auto& c : k.cases) { add(c.value); add(c.body); }
    } else if constexpr (std::is_same_v<K, s::Return>) add(k.value);
    else if constexpr (std::is_same_v<K, s::Break> || std::is_same_v<K, s::Continue>) add(k.level);
    else if constexpr (std::is_same_v<K, s::FunctionDecl>) { add(k.params); add(k.body); }
    else if constexpr (std::is_same_v<K, s::StaticVar>) add(k.init);
    else if constexpr (std::is_same_v<K, s::ClassDef>) {
      // Properties, methods and constants are not counted as nodes. They contribute their default
      // values, parameter defaults, bodies and constant values, while the class definition counts
      // once as a statement.
      for (const auto& p : k.properties) add(p.default_value);
      for (const auto& m : k.methods) { add(m.params); add(m.body); }
      for (const auto& c : k.constants) add(c.value);
    } else if constexpr (std::is_same_v<K, s::TryCatch>) {
      add(k.try_body);
      for (const auto& c : k.catches) add(c.body);
      if (k.finally_body) add(*k.finally_body);
    } else if constexpr (std::is_same_v<K, s::Throw>) add(k.expr);
    else if constexpr (std::is_same_v<K, s::Include>) add(k.path);
  }

  // Nodes still to be visited, held as borrowed pointers; the tree keeps ownership.
  std::vector<const ast::Stmt*> stmts_;
  std::vector<const ast::Expr*> exprs_;
  std::vector<const ast::AssignTarget*> targets_;
};

// Tokenizes once, then builds a new parser over the same tokens for each iteration. A failure in
// either step marks the benchmark as skipped, and no counters are set.
void run(benchmark::State& state, const std::string& text) {
  Tokenizer tokenizer(text);
  auto tokens = tokenizer.tokenize_with_deadline(VmDeadline::none());
  if (!tokens) {
    state.SkipWithError("tokenizing failed");
    return;
  }
  size_t nodes = 0;
  // Overwritten in each iteration, not summed, so the final ratio sets the allocations of the last
  // parse against the nodes of that same parse.
  uint64_t allocations = 0;
  for (auto _ : state) {
    Parser parser(*tokens, VmDeadline::none());
    // Read after the parser is constructed, so allocations made by its constructor are left out of
    // the count, although the construction is timed.
    uint64_t before = g_allocations.load(std::memory_order_relaxed);
    auto stmts = parser.parse();
    allocations = g_allocations.load(std::memory_order_relaxed) - before;
    if (!stmts) {
      state.SkipWithError("parse failed");
      return;
    }
    // The node walk grows vectors of its own. The allocation difference has already been taken at
    // this point, so the walk affects neither the time nor the count.
    state.PauseTiming();
    nodes = NodeCounter().count(*stmts);
    stmts->clear();  // released outside the timed part
    state.ResumeTiming();
    benchmark::DoNotOptimize(nodes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["nodes"] = static_cast<double>(nodes);
  // Guards against dividing by zero when the tree is empty. For example, 3,000 allocations for
  // 1,500 nodes are reported as 2.0.
  state.counters["allocs_per_node"] = nodes ? static_cast<double>(allocations) / nodes : 0.0;
}

// The library may call this function several times while it settles on an iteration count; the
// static text is generated on the first call only.
void BM_parse_dropper(benchmark::State& state) {
  static const std::string text = dropper_text();
  run(state, text);
}
void BM_parse_clean(benchmark::State& state) {
  static const std::string text = clean_text();
  run(state, text);
}

// The given name replaces the function name in the output and is what a benchmark filter matches.
// The unit changes only how times are shown, not the byte rate.
BENCHMARK(BM_parse_dropper)->Name("parse/dropper_1MiB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_parse_clean)->Name("parse/clean_1MiB")->Unit(benchmark::kMillisecond);

}  // namespace
