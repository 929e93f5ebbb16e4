// eval, assert and create_function: the code is captured first, then run in
// this evaluator, so its declarations and variables stay visible.
#include <cstdio>
#include <cstdlib>

#include "php_vm/debug_writer.hpp"
#include "php_vm/evaluator/evaluator.hpp"
#include "php_vm/parser/parser.hpp"
#include "php_vm/php_vm.hpp"
#include "php_vm/tokenizer/tokenizer.hpp"
#include "utils/debug_form.hpp"
#include "utils/text.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

// Characters of the code the eval trace line shows.
constexpr size_t kTraceChars = 200;
// Shortest create_function code text kept as a capture (normal form).
constexpr size_t kMinBodyCapture = 20;
// Shortest injected create_function body kept as a capture is one more.
constexpr size_t kMaxIgnoredInjectedBody = 9;
// How far into the code a ";}" still counts as breaking out of the body.
constexpr size_t kBreakoutWindow = 20;

// Unicode White_Space at the start of a UTF-8 text: its length in bytes.
size_t leading_space(std::string_view t) {
  static constexpr std::string_view kMulti[] = {
      "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
      "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87",
      "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9",
      "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
  if (t.empty()) return 0;
  const char c = t[0];
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  for (std::string_view m : kMulti) {
    if (t.starts_with(m)) return m.size();
  }
  return 0;
}

std::string_view trim_start(std::string_view t) {
  while (size_t n = leading_space(t)) t.remove_prefix(n);
  return t;
}

// Unicode White_Space at the end of a UTF-8 text: its length in bytes.
std::string_view trim_end(std::string_view t) {
  for (;;) {
    bool cut = false;
    // The longest space leading_space knows is three bytes, so these tails cover every case. A
    // tail is cut only when one space fills it completely; the outer loop then starts again, so "a
    // \t" loses its tab first and its blank in the next pass.
    for (size_t n = 1; n <= 3 && n <= t.size(); ++n) {
      const std::string_view tail = t.substr(t.size() - n);
      if (leading_space(tail) == n) {
        t.remove_suffix(n);
        cut = true;
        break;
      }
    }
    if (!cut) return t;
  }
}

std::string_view trim(std::string_view t) { return trim_end(trim_start(t)); }

std::string_view remove_block_comments(std::string_view in, std::string& out) {
  out.clear();
  while (!in.empty()) {
    const size_t open = in.find("/*");
    if (open == std::string_view::npos) {
      out.append(in);
      break;
    }
    out.append(in.substr(0, open));
    const size_t close = in.find("*/", open + 2);
    // A comment that is never closed swallows the rest of the text.
    if (close == std::string_view::npos) break;
    in.remove_prefix(close + 2);
  }
  return out;
}

std::vector<FuncParam> parse_params(std::string_view text) {
  std::string cleaned;
  // Comments go first because a comma inside one would otherwise split a parameter in two.
  remove_block_comments(text, cleaned);
  std::vector<FuncParam> params;
  std::string_view rest = cleaned;
  for (;;) {
    const size_t comma = rest.find(',');
    std::string_view piece = trim(rest.substr(0, comma));
    // An empty parameter text or a doubled comma gives blank pieces, which add no parameter.
    if (!piece.empty()) {
      FuncParam p;
      // Noted before the marks are stripped: "$a, &$b" gives the names a and b, with only b by
      // reference.
      p.by_reference = piece.front() == '&';
      while (!piece.empty() && piece.front() == '&') piece.remove_prefix(1);
      while (!piece.empty() && piece.front() == '$') piece.remove_prefix(1);
      p.name = std::string(piece);
      params.push_back(std::move(p));
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return params;
}

std::string lambda_name(uint64_t count) {
  // The leading NUL byte follows PHP's own naming. No function declared in a script can have such
  // a name, so a lambda cannot replace one.
  std::string name(1, '\0');
  name += "lambda_";
  name += std::to_string(count);
  return name;
}

}  // namespace

// The source must carry its own opening tag; both callers see to that. Tokenizer, parser and run
// errors all come back the same way, and each caller decides which of them the script notices.
VmResult<PhpValue> Evaluator::run_code(std::string_view source) {
  tokenizer::Tokenizer tokenizer(source);
  auto tokens = tokenizer.tokenize_with_deadline(vm.deadline);
  if (!tokens) return std::unexpected(std::move(tokens.error()));
  parser::Parser parser(*tokens, vm.deadline);
  auto program = parser.parse();
  if (!program) return std::unexpected(std::move(program.error()));
  // The tree is complete by now, so the token list is released before the run instead of being
  // held through every nested eval.
  tokens->clear();
  return execute_statements(*program);
}

ValueResult Evaluator::eval_eval(const Expr& code) {
  auto v = eval_expr(code);
  // An error in the expression that yields the code goes up as it is; only a failure of the code
  // itself can turn into null.
  if (!v) return v;
  return eval_code_value(*v, /*trace=*/true);
}

ValueResult Evaluator::eval_code_value(const PhpValue& value, bool trace) {
  const PhpString code = value.to_php_string();
  if (trace && vm_debug_enabled()) {
    const std::string text = php_string_to_string(code);
    const std::string line = "DBG eval_capture: " + std::to_string(code.size()) +
                             " bytes: " +
                             utils::debug_quote(utils::utf8_prefix(text, kTraceChars)) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  // Recorded before the depth test and before parsing, so code that is nested too deeply or does
  // not parse is captured all the same.
  vm.push_eval_result(std::string(code.view()));
  // With a maximum of 3, the fourth nested eval raises the count to 4, lowers it to 3 again and
  // fails. Each way out must undo the increment, or later evals would meet the limit too early.
  if (++vm.eval_depth > vm.max_eval_depth) {
    --vm.eval_depth;
    return std::unexpected(VmError::eval_depth_limit(vm.max_eval_depth));
  }
  const std::string_view bytes = code.view();
  std::string source;
  if ((bytes.size() >= 5 && bytes.starts_with("<?php")) || (bytes.size() >= 2 && bytes.starts_with("<?"))) {
    source.assign(bytes);
  } else {
    // PHP's eval starts in code mode, while run_code needs a tag, so six bytes are put in front.
    source.reserve(bytes.size() + 6);
    source += "<?php ";
    source += bytes;
  }
  auto r = run_code(source);
  --vm.eval_depth;
  if (!r) {
    // A failed eval gives null to its caller, unless the run itself is out
    // of its instructions, memory or time.
    if (r.error().ends_run()) return std::unexpected(std::move(r.error()));
    return PhpValue();
  }
  return std::move(*r);
}

PhpValue Evaluator::eval_create_function(const PhpValue& params_value, const PhpValue& code_value) {
  const std::string a = php_string_to_string(params_value.to_php_string());
  const PhpString code_bytes = code_value.to_php_string();
  const std::string c = php_string_to_string(code_bytes);
  const std::string_view t = trim_start(c);

  // Offset in t just behind the brace that closes the function body early; unset for an ordinary
  // body.
  std::optional<size_t> inject_at;
  if (t.starts_with("}")) {
    // The whole ";}" must lie in the window; one further in is taken as part of an ordinary body.
    // For "return 1;}eval($x);//" it is found at 8, so inject_at is 10.
    inject_at = 1;
  } else if (const size_t at = t.substr(0, kBreakoutWindow).find(";}"); at != std::string_view::npos) {
    inject_at = at + 2;
  }

  if (inject_at) {
    const std::string_view r = t.substr(*inject_at);
    std::string_view b = r;
    while (!b.empty() && b.front() == ';') b.remove_prefix(1);
    b = trim(b);
    // The trailing "//" only hides the brace PHP would append, so the capture drops it. In the
    // example above "eval($x);" remains: 9 bytes, not more than the limit of 9, so it is run but
    // not kept.
    if (b.ends_with("//")) b = trim_end(b.substr(0, b.rfind("//")));
    if (b.size() > kMaxIgnoredInjectedBody && vm.create_function_bodies.size() < PhpVm::kMaxCaptures) {
      vm.create_function_bodies.emplace_back(b);
      vm.charge(b.size());
    }
    std::string source = "<?php ";
    // The run gets the untrimmed r, not the shortened capture text. Its result is dropped, so the
    // script receives a function name whether or not this code failed.
    source += r;
    (void)run_code(source);
    const std::string name = lambda_name(++create_function_count);
    // An empty function is registered so that a later call by this name finds an entry.
    functions.insert_or_assign(name, std::make_shared<const UserFunction>());
    return PhpValue::from_bytes(name);
  }

  std::vector<FuncParam> params = parse_params(a);
  std::string source = "<?php ";
  source += c;
  tokenizer::Tokenizer tokenizer(source);
  auto tokens = tokenizer.tokenize_with_deadline(vm.deadline);
  if (!tokens) return PhpValue();
  parser::Parser parser(*tokens, vm.deadline);
  auto body = parser.parse();
  if (!body) return PhpValue();
  // Only code that parsed gets here, and a short or surplus body still becomes a function without
  // being recorded. The length is measured on the converted text, while the capture keeps the
  // original bytes.
  if (c.size() >= kMinBodyCapture && vm.create_function_bodies.size() < PhpVm::kMaxCaptures) {
    vm.create_function_bodies.push_back(std::string(code_bytes.view()));
    vm.charge(code_bytes.size());
  }
  // The number is taken after parsing, so a failed call uses none up. The body is stored here and
  // not run; params and body are moved from and must not be used afterwards.
  const std::string name = lambda_name(++create_function_count);
  functions.insert_or_assign(
      name, std::make_shared<const UserFunction>(UserFunction{std::move(params), std::move(*body)}));
  return PhpValue::from_bytes(name);
}

}  // namespace tarnwick::php_vm::evaluator
