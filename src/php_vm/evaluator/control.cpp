// if, the loops, switch and try/catch/finally.
//
// Every loop test takes a tick, so an endless loop ends at the instruction
// limit. Once die or exit has halted the run, a loop ends at its next test
// instead of spinning until that limit.
#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/php_vm.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using namespace ast::stmt;  // NOLINT

StmtOutcome normal() { return {}; }

// How a loop reacts to its body's flow: none to go on, else the loop's
// outcome.
std::optional<StmtOutcome> loop_reaction(ControlFlow& flow) {
  switch (flow.kind) {
    case ControlFlow::Kind::Normal: return std::nullopt;
    case ControlFlow::Kind::Continue:
      // Level 1 means this loop, which simply takes its next round. With "continue 2" the level
      // drops from 2 to 1 and the flow goes out to the enclosing loop, which sees level 1 and goes
      // on with its own next round.
      if (flow.level <= 1) return std::nullopt;
      --flow.level;
      return StmtOutcome{PhpValue(), std::move(flow)};
    case ControlFlow::Kind::Break:
      // A break at level 1 is used up here: the caller gets a normal outcome, so the statements
      // after the loop still run.
      if (flow.level <= 1) return normal();
      --flow.level;
      return StmtOutcome{PhpValue(), std::move(flow)};
    // A return is not tied to a level, so it passes through unchanged and ends each enclosing loop
    // in turn.
    default: return StmtOutcome{PhpValue(), std::move(flow)};
  }
}

// Both kinds mean the run's allowance is spent. If a catch clause took them, a script could wrap
// an endless loop in try and carry on past its limit.
bool never_caught(const VmError& e) {
  return e.kind() == VmErrorKind::InstructionLimit || e.kind() == VmErrorKind::Timeout;
}

}  // namespace

StmtResult Evaluator::exec_if(const If& s) {
  auto c = eval_expr(s.condition);
  if (!c) return std::unexpected(std::move(c.error()));
  if (c->to_bool()) return exec_stmts(s.then_body);
  // Conditions are evaluated in order and only up to the first true one, so side effects of later
  // conditions do not happen.
  for (const auto& [cond, body] : s.elseif_clauses) {
    auto e = eval_expr(cond);
    if (!e) return std::unexpected(std::move(e.error()));
    if (e->to_bool()) return exec_stmts(body);
  }
  if (s.else_body) return exec_stmts(*s.else_body);
  return normal();
}

StmtResult Evaluator::exec_while(const While& s) {
  for (;;) {
    // Tested before the tick and the condition, so a halted run leaves with a normal outcome and
    // does not evaluate the condition again.
    if (halted) return normal();
    if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
    auto c = eval_expr(s.condition);
    if (!c) return std::unexpected(std::move(c.error()));
    if (!c->to_bool()) return normal();
    auto r = exec_stmts(s.body);
    if (!r) return r;
    if (auto end = loop_reaction(r->flow)) return std::move(*end);
  }
}

StmtResult Evaluator::exec_do_while(const DoWhile& s) {
  for (;;) {
    if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
    auto r = exec_stmts(s.body);
    if (!r) return r;
    if (auto end = loop_reaction(r->flow)) return std::move(*end);
    // A level 1 continue also arrives here, because loop_reaction gives none for it. The condition
    // is therefore still tested after a continue, as PHP does.
    if (halted) return normal();
    auto c = eval_expr(s.condition);
    if (!c) return std::unexpected(std::move(c.error()));
    if (!c->to_bool()) return normal();
  }
}

StmtResult Evaluator::exec_for(const For& s) {
  for (const auto& init : s.init) {
    if (auto r = exec_stmt(init); !r) return r;
  }
  for (;;) {
    if (halted) return normal();
    if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
    // An empty condition counts as true; such a loop ends through its body's flow, an error, a
    // halt or the tick limit.
    if (!s.condition.empty()) {
      auto c = eval_expr(s.condition.back());
      if (!c) return std::unexpected(std::move(c.error()));
      if (!c->to_bool()) return normal();
    }
    auto r = exec_stmts(s.body);
    if (!r) return r;
    if (auto end = loop_reaction(r->flow)) return std::move(*end);
    // These run after a level 1 continue too. Skipping them would leave the counter of a usual for
    // loop unchanged and repeat the same round.
    for (const auto& update : s.update) {
      if (auto u = exec_stmt(update); !u) return u;
    }
  }
}

StmtResult Evaluator::exec_foreach(const ForEach& s) {
  auto it = eval_expr(s.iterable);
  if (!it) return std::unexpected(std::move(it.error()));
  // Anything but an array, null and objects included, gives no rounds and no error.
  if (!it->is_array()) return normal();
  // The array handle is the snapshot: writes in the body unshare their own
  // copy and leave this one as it was.
  const PhpArray snapshot = it->array_value();
  for (const auto item : snapshot.map()) {
    if (halted) return normal();
    if (auto t = vm.tick(); !t) return std::unexpected(std::move(t.error()));
    // The key is written before the value, so when both name the same variable the body sees the
    // value.
    if (s.key_var) {
      set_var(*s.key_var, value::key_to_value(item.key));
    }
    set_var(s.value_var, item.value);
    auto r = exec_stmts(s.body);
    if (!r) return r;
    if (auto end = loop_reaction(r->flow)) return std::move(*end);
  }
  return normal();
}

StmtResult Evaluator::exec_switch(const Switch& s) {
  auto subject = eval_expr(s.expr);
  if (!subject) return std::unexpected(std::move(subject.error()));
  // The subject has already been evaluated at this point, so its side effects happen even for a
  // switch without cases.
  if (s.cases.empty()) return normal();
  std::optional<size_t> start;
  std::optional<size_t> fallback;
  for (size_t i = 0; i < s.cases.size(); ++i) {
    const auto& c = s.cases[i];
    // The default is only remembered, since a later case may still match. With default at index 0,
    // "case 1" at index 1 and subject 1, start becomes 1; with subject 5 no case matches and the
    // fallback 0 is used.
    if (!c.value) {
      fallback = i;
      continue;
    }
    auto v = eval_expr(*c.value);
    if (!v) return std::unexpected(std::move(v.error()));
    // The comparison is PHP's loose one, and the first match stops the search, so later case
    // expressions are not evaluated.
    if (PhpValue::eq_loose(*subject, *v)) {
      start = i;
      break;
    }
  }
  if (!start) start = fallback;
  if (!start) return normal();
  auto flow = exec_switch_from(s.cases, *start);
  if (!flow) return std::unexpected(std::move(flow.error()));
  // A switch is one loop level for break and continue alike: level 1 ends
  // the switch, a higher level goes on outward one level lower.
  if (flow->kind == ControlFlow::Kind::Break || flow->kind == ControlFlow::Kind::Continue) {
    if (flow->level <= 1) return normal();
    --flow->level;
    return StmtOutcome{PhpValue(), std::move(*flow)};
  }
  if (flow->kind == ControlFlow::Kind::Normal) return normal();
  return StmtOutcome{PhpValue(), std::move(*flow)};
}

// Runs the bodies from start onward without looking at case values again, which gives PHP's
// fall-through: with three cases and start 1, bodies 1 and 2 run. The first flow that is not
// normal stops it and is returned with its level untouched, for exec_switch to lower.
VmResult<ControlFlow> Evaluator::exec_switch_from(const std::vector<ast::SwitchCase>& cases,
                                                  size_t start) {
  for (size_t i = start; i < cases.size(); ++i) {
    for (const auto& stmt : cases[i].body) {
      auto r = exec_stmt(stmt);
      if (!r) return std::unexpected(std::move(r.error()));
      if (!r->flow.is_normal()) return std::move(r->flow);
    }
  }
  return ControlFlow::normal();
}

StmtResult Evaluator::exec_try_catch(const TryCatch& s) {
  auto run_finally = [&] {
    if (s.finally_body) (void)exec_stmts(*s.finally_body);
  };
  StmtResult r = exec_stmts(s.try_body);
  // Success, a limit error and a try without catch clauses all end here: the finally body runs,
  // then the try body's own result goes to the caller.
  if (r || never_caught(r.error()) || s.catches.empty()) {
    run_finally();
    return r;
  }
  // The first clause takes the error whatever type it names; the name only becomes the class of
  // the object the script sees.
  const auto& clause = s.catches.front();
  value::PhpObject caught;
  caught.class_name = clause.type_name.value_or("Exception");
  caught.properties.insert({"message", PhpValue::from_bytes(r.error().message())});
  caught.properties.insert({"code", PhpValue::from_int(0)});
  set_var(clause.var_name, PhpValue::from_object(std::move(caught)));
  StmtResult body = exec_stmts(clause.body);
  // Errors are values, so this line is reached even when the catch body failed or returned, and
  // that result is still handed on afterwards.
  run_finally();
  return body;
}

}  // namespace tarnwick::php_vm::evaluator
