// Construction, the top-level run, the two harvests and the live-byte
// recount.
//
// Design note. The evaluator walks the syntax tree directly: no lowering,
// no bytecode. Every expression node and statement goes through one entry
// (eval_expr / exec_stmt) that counts a tick, bounds the nesting and checks
// the stack, so hostile trees end at a limit instead of a crash. Values
// are reference-counted copy-on-write handles: reading a variable shares
// its payload, and the few in-place writes (element writes, byte patches)
// unshare first. Errors are values (VmResult) all the way up.
//
// Memory: producers charge what they are about to allocate to the run's
// byte budget; when the charges pass the limit, `count_live_bytes` walks
// every value reachable from the evaluator (shared payloads once) and the
// run stops only when the live total is still over.
#include "php_vm/evaluator/evaluator.hpp"

#include <limits>

#include "php_vm/php_vm.hpp"
#include "utils/log.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

constexpr std::string_view kLogTarget = "tarnwick::php_vm::evaluator";
// Shortest global string the significant-string harvest looks at.
constexpr size_t kMinSignificantString = 200;
// Most output a run may have printed for the harvest still to look.
constexpr size_t kMaxOutputForHarvest = 50;
// Approximate bytes of one array entry (key, value, index cell).
constexpr uint64_t kEntryBytes = 64;

PhpValue str(std::string_view s) { return PhpValue::from_bytes(s); }
PhpValue num(int64_t i) { return PhpValue::from_int(i); }

void add_constants(Evaluator& ev) {
  auto& c = ev.constants;
  c.reserve(48);
  const std::pair<std::string_view, PhpValue> table[] = {
      {"__FILE__", str("/tmp/file.php")},
      {"__DIR__", str("/tmp")},
      {"__LINE__", num(1)},
      {"__FUNCTION__", str("")},
      {"__CLASS__", str("")},
      {"__METHOD__", str("")},
      {"__NAMESPACE__", str("")},
      {"__TRAIT__", str("")},
      {"PHP_EOL", str("\n")},
      {"PHP_INT_MAX", num(std::numeric_limits<int64_t>::max())},
      {"PHP_INT_MIN", num(std::numeric_limits<int64_t>::min())},
      {"PHP_INT_SIZE", num(8)},
      {"PHP_MAJOR_VERSION", num(7)},
      {"PHP_MINOR_VERSION", num(4)},
      {"PHP_VERSION_ID", num(70400)},
      {"PHP_OS", str("Linux")},
      {"DIRECTORY_SEPARATOR", str("/")},
      {"PATH_SEPARATOR", str(":")},
      {"STDIN", PhpValue()},
      {"STDOUT", PhpValue()},
      {"STDERR", PhpValue()},
      {"PHP_SAPI", str("cli")},
      {"SORT_REGULAR", num(0)},
      {"SORT_NUMERIC", num(1)},
      {"SORT_STRING", num(2)},
      {"SORT_ASC", num(4)},
      {"SORT_DESC", num(3)},
      {"ARRAY_FILTER_USE_BOTH", num(1)},
      {"ARRAY_FILTER_USE_KEY", num(2)},
      {"STR_PAD_RIGHT", num(1)},
      {"STR_PAD_LEFT", num(0)},
      {"STR_PAD_BOTH", num(2)},
      {"PREG_SPLIT_NO_EMPTY", num(1)},
      {"PREG_SET_ORDER", num(2)},
      {"ENT_QUOTES", num(3)},
      {"ENT_COMPAT", num(2)},
      {"E_ERROR", num(1)},
      {"E_WARNING", num(2)},
      {"E_NOTICE", num(8)},
      {"E_USER_ERROR", num(256)},
      {"E_USER_WARNING", num(512)},
      {"E_USER_NOTICE", num(1024)},
      {"E_STRICT", num(2048)},
      {"E_RECOVERABLE_ERROR", num(4096)},
      {"E_DEPRECATED", num(8192)},
      {"E_USER_DEPRECATED", num(16384)},
      {"E_ALL", num(32767)},
  };
  for (const auto& [name, v] : table) c.emplace(std::string(name), v);
}

void add_superglobals(Scope& g) {
  for (std::string_view name : {"_POST", "_GET", "_REQUEST", "_COOKIE", "_SESSION", "_FILES"}) {
    g.vars.emplace(std::string(name), PhpValue::from_array(PhpArray()));
  }
  const std::pair<std::string_view, std::string_view> server[] = {
      {"SCRIPT_FILENAME", "/tmp/file.php"},
      {"PHP_SELF", "/file.php"},
      {"REQUEST_METHOD", "GET"},
      {"HTTP_HOST", "localhost"},
      {"DOCUMENT_ROOT", "/tmp"},
      {"SERVER_SOFTWARE", "Apache"},
      {"REMOTE_ADDR", "127.0.0.1"},
      {"HTTP_USER_AGENT", "Mozilla/5.0 (Windows NT 6.1; rv:11.0) Gecko/20100101 Firefox/11.0"},
  };
  PhpArray arr;
  for (const auto& [k, v] : server) arr.as_mut_map().insert(PhpArrayKey::from_bytes(k), str(v));
  g.vars.emplace("_SERVER", PhpValue::from_array(std::move(arr)));
  g.vars.emplace("_ENV", PhpValue::from_array(PhpArray()));
}

bool is_printable_for_harvest(unsigned char b) {
  if (b >= 0x80 || b <= 0x08 || b == 0x0B || b == 0x0C) return false;
  return b < 0x0E || b > 0x1F;
}

constexpr std::string_view kMarkers[] = {
    "<?php", "eval(", "base64_decode", "gzinflate", "str_rot13", "$_POST", "$_GET",
    "$_REQUEST", "$_COOKIE", "$_SERVER", "function ", "preg_replace", "create_function",
    "assert(", "file_put_contents", "fwrite(", "include", "require", "shell_exec", "system(",
    "passthru", "exec(", "mail(", "header(", "setcookie",
};

bool is_significant(std::string_view s) {
  if (s.size() < kMinSignificantString) return false;
  size_t odd = 0;
  for (unsigned char b : s) {
    if (!is_printable_for_harvest(b)) ++odd;
  }
  if (odd * 4 > s.size()) return false;
  for (std::string_view m : kMarkers) {
    if (s.find(m) != std::string_view::npos) return true;
  }
  return false;
}

// Walks values with an explicit list, counting each shared payload once.
class LiveCounter {
 public:
  void add(const PhpValue& v) {
    pending_.push_back(&v);
    drain();
  }
  void add_map(const VarMap& m) {
    for (const auto& [k, v] : m) {
      total_ += k.size();
      add(v);
    }
  }
  [[nodiscard]] uint64_t total() const { return total_; }

 private:
  void drain() {
    while (!pending_.empty()) {
      const PhpValue* v = pending_.back();
      pending_.pop_back();
      switch (v->kind()) {
        case PhpValue::Kind::String:
          if (seen_.insert(v->string_value().storage_id()).second) total_ += v->string_value().size();
          break;
        case PhpValue::Kind::Array: {
          const PhpArray& a = v->array_value();
          if (!seen_.insert(a.storage_id()).second) break;
          total_ += a.size() * kEntryBytes;
          for (const auto item : a.map()) {
            if (!item.key.is_int()) total_ += item.key.string_value().size();
            pending_.push_back(&item.value);
          }
          break;
        }
        case PhpValue::Kind::Object:
          for (const auto& [k, pv] : v->object_value().properties) {
            total_ += k.size() + kEntryBytes;
            pending_.push_back(&pv);
          }
          break;
        case PhpValue::Kind::Closure:
          for (const auto& [k, pv] : v->closure_value().captured) {
            total_ += k.size() + kEntryBytes;
            pending_.push_back(&pv);
          }
          break;
        default: break;
      }
    }
  }

  std::vector<const PhpValue*> pending_;
  std::unordered_set<uint64_t> seen_;
  uint64_t total_ = 0;
};

}  // namespace

Evaluator::Evaluator(PhpVm& vm_ref) : vm(vm_ref) {
  add_constants(*this);
  scopes.emplace_back();
  add_superglobals(scopes.front());
  functions.reserve(4);
  classes.reserve(2);
}

Evaluator::~Evaluator() = default;

ValueResult Evaluator::execute_statements(const std::vector<Stmt>& stmts) {
  StmtResult outcome = exec_stmts(stmts);
  run_destructors();
  run_shutdown_functions();
  if (!outcome) return std::unexpected(std::move(outcome.error()));
  switch (outcome->flow.kind) {
    case ControlFlow::Kind::Normal:
    case ControlFlow::Kind::Return: return std::move(outcome->value);
    default: return PhpValue();
  }
}

void Evaluator::extract_significant_strings() {
  if (!vm.eval_results.empty() || !vm.create_function_bodies.empty() ||
      vm.output.size() > kMaxOutputForHarvest) {
    return;
  }
  const PhpValue* best = nullptr;
  for (const auto& [name, v] : scopes.front().vars) {
    if (!v.is_string() || !is_significant(v.string_value().view())) continue;
    if (best == nullptr || v.string_value().size() > best->string_value().size()) best = &v;
  }
  if (best == nullptr) return;
  const size_t len = best->string_value().size();
  TW_DEBUG("VM extracted significant string variable (no eval/fwrite) payload_len={}",
               len);
  vm.push_eval_result(std::string(best->string_value().view()));
}

void Evaluator::extract_globals_tables() {
  for (const auto& [name, v] : scopes.front().vars) {
    if (name.size() <= 2 || name.front() != '_' || name.back() != '_' || !v.is_array()) continue;
    std::vector<std::string> texts;
    for (const auto item : v.array_value().map()) {
      std::string t = php_string_to_string(item.value.to_php_string());
      if (!t.empty()) texts.push_back(std::move(t));
    }
    if (!texts.empty()) vm.globals_tables[name] = std::move(texts);
  }
}

uint64_t Evaluator::count_live_bytes() const {
  LiveCounter counter;
  for (const Scope& s : scopes) {
    counter.add_map(s.vars);
    counter.add_map(s.statics);
  }
  for (const auto& [k, v] : constants) counter.add(v);
  for (const auto& args : call_args) {
    for (const auto& v : args) counter.add(v);
  }
  for (const auto& v : this_stack) counter.add(v);
  return counter.total();
}

}  // namespace tarnwick::php_vm::evaluator
