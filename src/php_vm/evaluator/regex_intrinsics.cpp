// preg_replace and preg_replace_callback, run by the evaluator itself: the
// e modifier runs the replacement as code in the calling scope, and a
// callback may be a closure or a function the text declares.
//
// Both work on the bytes of their arguments (PCRE2 runs in byte mode), so
// binary payloads pass through unchanged. Every match counts ticks and
// reads the clock, the number of replaced matches is capped, and the output
// is held to what the run may still build; a failure to make the match
// state is the run's memory error, never an abort.
#include <algorithm>

#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/parser/parser.hpp"
#include "php_vm/php_vm.hpp"
#include "php_vm/tokenizer/tokenizer.hpp"
#include "utils/log.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

namespace pcre = pcre2_utils;

constexpr std::string_view kLogTarget = "tarnwick::php_vm::evaluator";
// Most matches replaced when each one runs code.
constexpr uint64_t kMaxEvalMatches = 1'000;
// Most matches replaced otherwise.
constexpr uint64_t kMaxMatches = 10'000;
// Limits of one search: the interpreter's share of PCRE2 work.
constexpr uint32_t kMatchLimit = pcre::kUtilityMatchLimit;
constexpr uint32_t kDepthLimit = pcre::kUtilityDepthLimit;

RegexContextFactory g_context_factory = nullptr;

std::expected<pcre::Pcre2MatchContext, pcre::Pcre2AllocationError> make_context() {
  if (g_context_factory != nullptr) return g_context_factory(kMatchLimit, kDepthLimit);
  return pcre::Pcre2MatchContext::try_new(kMatchLimit, kDepthLimit);
}

using utils::ascii_lower;

bool has_modifier(std::string_view modifiers, char m) {
  return modifiers.find(m) != std::string_view::npos;
}

// The groups of one search from `start`: nothing at no match, a match error
// or a match whose groups do not fit the context's 256 pairs.
std::optional<MatchGroups> search(const pcre::Pcre2Code& code, std::string_view subject,
                                  size_t start, pcre::Pcre2MatchContext& ctx) {
  auto found = pcre::Pcre2Code::captures_offsets_at(code.code(), code.jit(), subject, start,
                                                    ctx.match_context(), ctx.match_data());
  if (!found || !*found || (*found)->empty()) return std::nullopt;
  MatchGroups groups{subject, {}};
  groups.spans.reserve((*found)->size());
  for (const auto& span : **found) {
    // \K can put a group's end before its start; such a pair is unusable.
    if (span && span->start <= span->end && span->end <= subject.size()) {
      groups.spans.push_back(span);
    } else {
      groups.spans.emplace_back(std::nullopt);
    }
  }
  if (!groups.spans[0]) return std::nullopt;
  return groups;
}

// A rewriting call's compiled pattern, match state and growing output.
struct Rewrite {
  pcre::SharedPcre2Code code;
  std::optional<pcre::Pcre2MatchContext> ctx;
  std::string out;
};

}  // namespace

void set_regex_context_factory_for_tests(RegexContextFactory factory) { g_context_factory = factory; }

std::string_view MatchGroups::text(size_t group) const {
  if (group >= spans.size() || !spans[group]) return {};
  return subject.substr(spans[group]->start, spans[group]->end - spans[group]->start);
}

std::optional<RegexLiteral> strip_php_regex(std::string_view literal) {
  if (literal.empty()) return std::nullopt;
  char close = 0;
  switch (literal[0]) {
    case '!': case '#': case '%': case '/': case '@': case '_': case '~':
      close = literal[0];
      break;
    case '(': close = ')'; break;
    case '[': close = ']'; break;
    case '{': close = '}'; break;
    default:
      return std::nullopt;
  }
  const size_t at = literal.rfind(close);
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  return RegexLiteral{std::string(literal.substr(1, at - 1)), std::string(literal.substr(at + 1))};
}

std::string expand_backreferences(std::string_view replacement, const MatchGroups& groups) {
  std::string text(replacement);
  std::string next;
  for (int n = 9; n >= 0; --n) {
    const std::string_view group = groups.text(static_cast<size_t>(n));
    for (const char lead : {'$', '\\'}) {
      const char ref[2] = {lead, static_cast<char>('0' + n)};
      const std::string_view needle(ref, 2);
      size_t at = text.find(needle);
      if (at == std::string::npos) continue;
      next.clear();
      size_t from = 0;
      while (at != std::string::npos) {
        next.append(text, from, at - from);
        next.append(group);
        from = at + 2;
        at = text.find(needle, from);
      }
      next.append(text, from, std::string::npos);
      text.swap(next);
    }
  }
  return text;
}

// Compiles the literal and makes the match state. Nothing (with `out` the
// subject) when the literal or pattern is unusable; MemoryLimit when the
// match state cannot be allocated.
static VmResult<std::optional<Rewrite>> start_rewrite(PhpVm& vm, std::string_view literal,
                                                      bool& eval_mode) {
  const auto parts = strip_php_regex(literal);
  if (!parts) return std::nullopt;
  const std::string_view mods = parts->modifiers;
  eval_mode = has_modifier(mods, 'e');
  auto code = vm.get_pcre(parts->pattern, has_modifier(mods, 'i'), has_modifier(mods, 'm'),
                          has_modifier(mods, 's'));
  if (!code) return std::nullopt;
  auto ctx = make_context();
  if (!ctx) {
    TW_ERROR("PCRE2 allocation failed - system may be out of memory: {}",
             pcre::allocation_error_name(ctx.error()));
    return std::unexpected(VmError::memory_limit(vm.memory_limit));
  }
  Rewrite r;
  r.code = std::move(*code);
  r.ctx.emplace(std::move(*ctx));
  return r;
}

// The output against what the run may still build: the string cap and
// what is left of its byte budget.
static VmResult<void> check_output(const PhpVm& vm, const std::string& out) {
  const uint64_t charged = builtins::thread_state().run_bytes_charged;
  const uint64_t left = vm.memory_limit > charged ? vm.memory_limit - charged : 0;
  if (out.size() > std::min<uint64_t>(vm.max_string_size, left)) {
    return std::unexpected(VmError::string_size_limit(out.size()));
  }
  return {};
}

// The value of the replacement run as code for one match; NULL when the
// code does not tokenize or parse.
static ValueResult run_replacement_code(Evaluator& ev, std::string_view code_text) {
  std::string source = "<?php ";
  source += code_text;
  tokenizer::Tokenizer tokenizer(source);
  auto tokens = tokenizer.tokenize_with_deadline(ev.vm.deadline);
  if (!tokens) return PhpValue();
  parser::Parser parser(*tokens, ev.vm.deadline);
  auto program = parser.parse();
  if (!program) return PhpValue();
  PhpValue last;
  for (const Stmt& s : *program) {
    auto r = ev.exec_stmt(s);
    if (!r) return std::unexpected(std::move(r.error()));
    if (r->flow.kind == ControlFlow::Kind::Return) return std::move(r->flow.value);
    last = std::move(r->value);
    if (!r->flow.is_normal()) break;
  }
  return last;
}

namespace {

// Walks the matches of `rw` over `subject`, at most `cap` of them,
// appending to `rw.out` the text between matches and what `replace(match)`
// appends for each; an empty match copies the byte after it and moves on,
// and the tail is copied at the end. `step(out)` runs before each
// replacement and, when `step_after`, again after the advance.
template <class Step, class Replace>
VmResult<void> walk_matches(Rewrite& rw, std::string_view subject, uint64_t cap, bool step_after,
                            Step&& step, Replace&& replace) {
  size_t pos = 0;
  uint64_t count = 0;
  for (;;) {
    auto m = search(*rw.code, subject, pos, *rw.ctx);
    if (!m || count >= cap) break;
    if (auto s = step(rw.out); !s) return s;
    const pcre::ByteSpan whole = *m->spans[0];
    rw.out.append(subject, pos, whole.start - pos);
    if (auto r = replace(*m); !r) return r;
    if (whole.start == whole.end) {
      if (whole.start >= subject.size()) break;
      rw.out += subject[whole.start];
      pos = whole.start + 1;
    } else {
      pos = whole.end;
    }
    if (pos >= subject.size()) break;
    if (step_after) {
      if (auto s = step(rw.out); !s) return s;
    }
    ++count;
  }
  if (pos < subject.size()) rw.out.append(subject, pos, std::string::npos);
  return {};
}

}  // namespace

ValueResult Evaluator::eval_preg_replace(std::span<const PhpValue> args) {
  const PhpString literal = args[0].to_php_string();
  const PhpString replacement = args[1].to_php_string();
  const PhpString subject_value = args[2].to_php_string();
  const std::string_view subject = subject_value.view();

  bool eval_mode = false;
  auto started = start_rewrite(vm, literal.view(), eval_mode);
  if (!started) return std::unexpected(std::move(started.error()));
  if (!*started) return PhpValue::from_string(subject_value);
  Rewrite& rw = **started;
  const uint64_t cap = eval_mode ? kMaxEvalMatches : kMaxMatches;
  // Between matches: the tick, a clock reading (one search may be long, so
  // every match looks at the deadline) and the output so far.
  auto step = [this](const std::string& out) -> VmResult<void> {
    if (auto t = vm.tick(); !t) return t;
    if (vm.deadline.is_set() && vm.clock_(vm.deadline)) return std::unexpected(VmError::timeout());
    return check_output(vm, out);
  };

  auto replace = [&](const MatchGroups& m) -> VmResult<void> {
    if (eval_mode) {
      auto v = run_replacement_code(*this, expand_backreferences(replacement.view(), m));
      if (!v) return std::unexpected(std::move(v.error()));
      rw.out += v->to_php_string().view();
    } else {
      rw.out += expand_backreferences(replacement.view(), m);
    }
    return {};
  };
  if (auto w = walk_matches(rw, subject, cap, /*step_after=*/true, step, replace); !w) {
    return std::unexpected(std::move(w.error()));
  }
  if (auto s = check_output(vm, rw.out); !s) return std::unexpected(std::move(s.error()));
  vm.charge(rw.out.size());
  return PhpValue::from_string(PhpString(std::move(rw.out)));
}

ValueResult Evaluator::eval_preg_replace_callback(std::span<const PhpValue> args) {
  const PhpString literal = args[0].to_php_string();
  const PhpValue& callback = args[1];
  const PhpString subject_value = args[2].to_php_string();
  const std::string_view subject = subject_value.view();

  bool eval_mode = false;
  auto started = start_rewrite(vm, literal.view(), eval_mode);
  if (!started) return std::unexpected(std::move(started.error()));
  if (!*started) return PhpValue::from_string(subject_value);
  Rewrite& rw = **started;
  // Between matches: the tick, a clock reading (one search may be long, so
  // every match looks at the deadline) and the output so far.
  auto step = [this](const std::string& out) -> VmResult<void> {
    if (auto t = vm.tick(); !t) return t;
    if (vm.deadline.is_set() && vm.clock_(vm.deadline)) return std::unexpected(VmError::timeout());
    return check_output(vm, out);
  };
  const std::string callback_name =
      callback.is_closure() ? std::string() : ascii_lower(php_string_to_string(callback.to_php_string()));

  auto replace = [&](const MatchGroups& m) -> VmResult<void> {
    PhpArray groups;
    value::ArrayMap& map = groups.as_mut_map();
    map.reserve(m.spans.size());
    for (size_t g = 0; g < m.spans.size(); ++g) {
      map.insert(PhpArrayKey(static_cast<int64_t>(g)), PhpValue::from_bytes(m.text(g)));
    }
    const PhpValue matches = PhpValue::from_array(std::move(groups));
    ValueResult v = callback.is_closure()
                        ? call_closure(callback.closure_value().params.items(),
                                       callback.closure_value().body.items(),
                                       callback.closure_value().captured, std::span(&matches, 1))
                        : call_function_by_name(callback_name, std::span(&matches, 1));
    if (!v) return std::unexpected(std::move(v.error()));
    rw.out += v->to_php_string().view();
    return {};
  };
  if (auto w = walk_matches(rw, subject, kMaxMatches, /*step_after=*/false, step, replace); !w) {
    return std::unexpected(std::move(w.error()));
  }
  if (auto s = check_output(vm, rw.out); !s) return std::unexpected(std::move(s.error()));
  vm.charge(rw.out.size());
  return PhpValue::from_string(PhpString(std::move(rw.out)));
}

}  // namespace tarnwick::php_vm::evaluator
