// Debug forms of values.
//
// Values nest without limit, so the form is written from an explicit list
// of pending pieces instead of by recursion; the walk ends as soon as the
// writer reaches its cap. Maps are walked by an iterator piece that emits
// one entry and puts itself back, so a huge array costs no more memory than
// the part of it that is printed.
#include <variant>
#include <vector>

#include "php_vm/ast/ast.hpp"
#include "php_vm/debug_writer.hpp"
#include "php_vm/value/value.hpp"

namespace tarnwick::php_vm::value {
namespace {

// Writes PHP values, strings, arrays and array keys as readable text into a DebugWriter. A
// ValueWriter's run loop starts from one piece, pops the top piece and calls the matching step,
// which writes text, pushes further pieces, or does both. The last piece pushed is printed first,
// so steps push what belongs at the end before what belongs at the start. Pieces borrow from the
// value, which must stay alive and unchanged until run returns.
struct ArrayItems {
  ArrayMap::const_iterator it;
  ArrayMap::const_iterator end;
  // True only on the piece that opens the list, where it holds back the comma; separators go
  // before an entry, so none trails the last one.
  bool first;
};
struct PropertyItems {
  PropertyMap::const_iterator it;
  PropertyMap::const_iterator end;
  bool first;
};
using Piece = std::variant<std::string_view, const PhpValue*, const PhpArrayKey*, ArrayItems, PropertyItems>;

class ValueWriter {
 public:
  explicit ValueWriter(DebugWriter& out) : out_(out) {}

  void run(Piece first) {
    pending_.push_back(first);
    while (!pending_.empty() && !out_.full()) {
      // Copied out rather than referenced, since step pushes onto pending_ and may move its
      // storage while the piece is still in use.
      const Piece p = pending_.back();
      pending_.pop_back();
      std::visit([this](const auto& x) { step(x); }, p);
    }
  }

 private:
  void step(std::string_view lit) { out_.raw(lit); }
  void step(const PhpArrayKey* k) {
    if (k->is_int()) {
      out_.raw("Int(");
      out_.integer(k->int_value());
      out_.raw(")");
    } else {
      out_.raw("String(");
      write_debug(out_, k->string_value());
      out_.raw(")");
    }
  }
  void step(const ArrayItems& items) {
    // At the end nothing is pushed back, so the closing text beneath comes up next; an empty array
    // prints as Array(PhpArray({})).
    if (items.it == items.end) return;
    auto next = items.it;
    ++next;
    const auto item = *items.it;
    // Pushed in reverse: the key comes off first, then the colon, then the value with all it
    // nests, and last the rest of the array. An entry 1 => null prints Int(1): Null.
    pending_.push_back(ArrayItems{next, items.end, false});
    pending_.push_back(&item.value);
    pending_.push_back(std::string_view(": "));
    pending_.push_back(&item.key);
    if (!items.first) out_.raw(", ");
  }
  void step(const PropertyItems& items) {
    if (items.it == items.end) return;
    auto next = items.it;
    ++next;
    pending_.push_back(PropertyItems{next, items.end, false});
    pending_.push_back(&items.it->second);
    if (!items.first) out_.raw(", ");
    out_.text(items.it->first);
    out_.raw(": ");
  }
  void properties(const PropertyMap& m) {
    // Lies beneath the entries, so after the last one it closes both the property list and the
    // enclosing Object or Closure.
    pending_.push_back(std::string_view("} }"));
    pending_.push_back(PropertyItems{m.begin(), m.end(), true});
  }
  void step(const PhpValue* v) {
    switch (v->kind()) {
      case PhpValue::Kind::Null: out_.raw("Null"); return;
      case PhpValue::Kind::Bool:
        out_.raw("Bool(");
        out_.flag(v->bool_value());
        out_.raw(")");
        return;
      case PhpValue::Kind::Int:
        out_.raw("Int(");
        out_.integer(v->int_value());
        out_.raw(")");
        return;
      case PhpValue::Kind::Float:
        out_.raw("Float(");
        out_.floating(v->float_value());
        out_.raw(")");
        return;
      case PhpValue::Kind::String:
        out_.raw("String(");
        write_debug(out_, v->string_value());
        out_.raw(")");
        return;
      case PhpValue::Kind::Array:
        out_.raw("Array(PhpArray({");
        pending_.push_back(std::string_view("}))"));
        pending_.push_back(ArrayItems{v->array_value().map().begin(), v->array_value().map().end(), true});
        return;
      case PhpValue::Kind::Object:
        out_.raw("Object { class_name: ");
        out_.text(v->object_value().class_name);
        out_.raw(", properties: {");
        properties(v->object_value().properties);
        return;
      case PhpValue::Kind::Closure: {
        const PhpClosure& c = v->closure_value();
        out_.raw("Closure { params: ");
        // The parameters and the body are written within this one step, so run does not check for
        // a full writer between them.
        ast::write_debug(out_, c.params.items());
        out_.raw(", body: ");
        ast::write_debug(out_, c.body.items());
        out_.raw(", captured: {");
        properties(c.captured);
        return;
      }
    }
  }

  DebugWriter& out_;
  std::vector<Piece> pending_;
};

}  // namespace

void write_debug(DebugWriter& out, const PhpValue& v) { ValueWriter(out).run(&v); }

void write_debug(DebugWriter& out, const PhpString& s) {
  out.raw("PhpString(");
  out.text(s.view());
  out.raw(")");
}

void write_debug(DebugWriter& out, const PhpArray& a) {
  out.raw("PhpArray({");
  // This outermost array goes without the Array(...) wrapper that step gives a nested one, so its
  // closing text is one parenthesis shorter.
  ValueWriter(out).run(ArrayItems{a.map().begin(), a.map().end(), true});
  out.raw("})");
}

void write_debug(DebugWriter& out, const PhpArrayKey& k) { ValueWriter(out).run(&k); }

std::string debug_form(const PhpValue& v) { return message_form(v); }
std::string debug_form(const PhpString& s) { return message_form(s); }
std::string debug_form(const PhpArray& a) { return message_form(a); }
std::string debug_form(const PhpArrayKey& k) { return message_form(k); }

}  // namespace tarnwick::php_vm::value
