/*
 * Maps token kinds to printable names, compares tokens, writes them as debug text, and turns raw
 * name bytes into ASCII names. Comparison and debug output both go by the kind first, because only
 * some kinds carry a number or text. The debug text is the kind's name, followed by the payload in
 * parentheses where there is one. The name conversion stands apart from the token type and keeps
 * no state.
 */
#include <array>

#include "php_vm/debug_writer.hpp"
#include "php_vm/tokenizer/tokenizer.hpp"

namespace tarnwick::php_vm::tokenizer {

std::string_view token_kind_name(TokenKind kind) {
  // The kind's numeric value is the index, so the names must stand in the order of the
  // enumerators; a kind added in the middle without its name here would shift the names after it
  // by one.
  static constexpr std::array<std::string_view, kTokenKindCount> kNames{
      "IntLiteral", "FloatLiteral", "StringLiteral", "Identifier", "Variable", "VariableVariable",
      "If", "Else", "ElseIf", "While", "For", "ForEach", "As", "Do", "Return", "Function", "Eval",
      "Assert", "Echo", "Print", "Define", "List", "Switch", "Case", "Default", "Break",
      "Continue", "Goto", "Global", "Static", "Isset", "Unset", "Empty", "Die", "CreateFunction",
      "Class", "Interface", "Trait", "Abstract", "Extends", "Implements", "Try", "Catch",
      "Finally", "Throw", "Final", "Namespace", "Use", "Instanceof", "New", "Include",
      "IncludeOnce", "Require", "RequireOnce", "EndIf", "EndWhile", "EndFor", "EndForEach",
      "EndSwitch", "Public", "Private", "Protected", "Const", "KeywordAnd", "KeywordOr",
      "KeywordXor", "InlineHtml", "Backslash", "Ellipsis", "Plus", "Minus", "Star", "Power",
      "Slash", "Percent", "Dot", "Amp", "Pipe", "Caret", "Tilde", "Exclaim", "At", "DoubleAmp",
      "DoublePipe", "ShiftLeft", "ShiftRight", "Eq", "NotEq", "Identical", "NotIdentical", "Lt",
      "Gt", "LtEq", "GtEq", "Assign", "PlusAssign", "MinusAssign", "StarAssign", "SlashAssign",
      "DotAssign", "AmpAssign", "PipeAssign", "CaretAssign", "PercentAssign", "ShiftLeftAssign",
      "ShiftRightAssign", "PowerAssign", "NullCoalesceAssign", "Increment", "Decrement",
      "OpenParen", "CloseParen", "OpenBracket", "CloseBracket", "OpenBrace", "CloseBrace",
      "Semicolon", "Comma", "Arrow", "ObjectOp", "DoubleColon", "Question", "Colon",
      "DoubleQuestion", "OpenTag", "CloseTag", "Eof"};
  const auto i = static_cast<size_t>(kind);
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

bool operator==(const Token& a, const Token& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case TokenKind::IntLiteral: return a.int_value == b.int_value;
    // Floats compare with ==, so a NaN token differs even from itself and 0.0 equals -0.0.
    case TokenKind::FloatLiteral: return a.float_value == b.float_value;
    case TokenKind::StringLiteral: case TokenKind::Identifier: case TokenKind::Variable:
    case TokenKind::InlineHtml:
      return a.text == b.text;
    default: return true;
  }
}

void Token::write_debug(DebugWriter& out) const {
  out.raw(token_kind_name(kind));
  switch (kind) {
    case TokenKind::IntLiteral:
      out.raw("(");
      out.integer(int_value);
      break;
    case TokenKind::FloatLiteral:
      out.raw("(");
      out.floating(float_value);
      break;
    case TokenKind::StringLiteral: case TokenKind::InlineHtml:
      out.raw("(");
      out.bytes(text);
      break;
    case TokenKind::Identifier: case TokenKind::Variable:
      out.raw("(");
      out.text(text);
      break;
    default:
      // Kinds without a payload leave here, before the closing parenthesis, which only matches one
      // opened above.
      return;
  }
  out.raw(")");
}

std::string Token::debug_form() const {
  DebugWriter out;
  write_debug(out);
  return std::move(out).finish();
}

std::string bytes_to_var_name(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else {
      // Two hex digits, high half first: byte 0xE9 becomes "_xe9". A name that already holds those
      // four ASCII characters gives the same result, so the mapping cannot be undone.
      out += "_x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

}  // namespace tarnwick::php_vm::tokenizer
