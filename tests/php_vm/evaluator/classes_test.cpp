// Classes and objects: declarations, properties through parent chains,
// constructors, methods on copies of their receivers, property writes,
// static calls and members, $this, instanceof, the destructor phase, and
// the droppers that hide their decoder in a class.
#include <gtest/gtest.h>

#include <string>

#include "run_util.hpp"

namespace tarnwick::php_vm::evaluator {
namespace {

using testing::run_php;

using testing::expect_outputs;

TEST(Classes, PropertiesConstructorsAndMethods) {
  expect_outputs({
      // parents first, the child's default wins; a parent declared later
      // is found when the object is made
      {"class A { public $x = 1; } class B extends A { public $x = 2; public $y; }"
       " $b = new B; echo $b->x, is_null($b->y) ? 'N' : '-';", "2N"},
      {"class B extends A { public $y = 'y'; } class A { public $x = 'x'; } $b = new B; echo $b->x, $b->y;",
       "xy"},
      // the method works on a copy of its receiver
      {"class K { function __construct($v) { $this->v = $v; } function set() { $this->v = 9; return 7; } }"
       " $k = new K(3); echo $k->v, $k->set(), $k->v;", "373"},
      // changes made by methods the constructor calls on $this are lost
      {"class M { function __construct() { $this->a = 1; $this->more(); } function more() { $this->b = 2; } }"
       " $m = new M; echo $m->a, isset($m->b) ? 'b' : '-';", "1-"},
      // no constructor by the class's own name; the constructor's return
      // value is ignored
      {"class P { function P() { echo 'old'; } } $p = new P; echo get_class_free($p);"
       " function get_class_free($o) { return 'made'; }", "made"},
      {"class R { function __construct() { $this->q = 1; return 5; } } $r = new R; echo $r->q;", "1"},
      // an inherited constructor
      {"class Base { function __construct($k) { $this->k = $k; } } class Kid extends Base {}"
       " $o = new Kid('kk'); echo $o->k;", "kk"},
      // letter case: classes and methods in any case, properties exact
      {"class Foo { public $x = 'lower'; function Run() { return 'ran'; } }"
       " $o = new foo; echo $o->RUN(), $o->x, is_null($o->X) ? '|none' : '|found';", "ranlower|none"},
      // visibility and static are not consulted
      {"class V { private function hid() { return 'h'; } static function s() { return 's'; } function i() { return 'i'; } }"
       " $v = new V; echo $v->hid(), $v->s(), V::i();", "hsi"},
      // no builtin classes: throwing one loses its message
      {"$e = new Exception('m'); echo is_null($e) ? 'N' : '-';"
       " try { throw new Exception('m'); } catch (Exception $x) { echo '[', $x->getMessage(), ']'; }",
       "N[runtime error: ]"},
      // the class name of an object is the name as declared
      {"class CamelCase {} $o = new camelcase; echo $o . '', $o instanceof CAMELCASE ? 'y' : 'n';", "CamelCasey"},
      {"class Pa {} class Ch extends Pa {} $c = new Ch; echo $c instanceof Ch ? 1 : 0, $c instanceof Pa ? 1 : 0,"
       " 5 instanceof Pa ? 1 : 0;", "100"},
      // defaults of parameters are evaluated in the caller's scope
      {"class D { function m($a, $b = 5) { return $a + $b; } } $d = new D; echo $d->m(1), $d->m(1, 2, 3);", "63"},
      // a redefinition replaces the methods for objects made before it
      {"class Re { function m() { return 'one'; } } $o = new Re;"
       " eval('class Re { function m() { return \"two\"; } }'); echo $o->m();", "two"},
      // a method that redefines its own class keeps running its own body
      {"class Sw { function m() { eval('class Sw { function m() { return 2; } }'); $x = 'still'; return $x; } }"
       " $o = new Sw; echo $o->m(), $o->m();", "still2"},
  });
}

TEST(Classes, PropertyWrites) {
  expect_outputs({
      {"class C {} $o = new C; $o->p = 1; $o->p += 2; echo $o->p;", "3"},
      // no object is made for a variable that holds none
      {"$o = null; $o->p = 1; echo is_null($o) ? 'N' : 'set'; $i = 4; $i->p = 1; echo $i;", "N4"},
      {"$a = []; $a['k']->p = 1; echo count_free($a); function count_free($a) { $n = 0; foreach ($a as $v) $n++; return $n; }",
       "0"},
      // chained: the inner object is updated inside the outer one
      {"class C {} $o = new C; $o->q = new C; $o->q->r = 'deep'; echo $o->q->r;", "deep"},
      {"class C {} $o = new C; $o->q = 5; $o->q->r = 1; echo $o->q;", "5"},
      {"class C {} $o = new C; $o->a = new C; $o->a->b = new C; $o->a->b->c = 'three'; echo $o->a->b->c;",
       "three"},
      // an element inside a property, also nested, appended, and on $this
      {"class C { static $n = 0; } $o = new C; $o->p['k'] = 'v'; echo $o->p['k'];", "v"},
      {"class C {} $o = new C; $o->p['a']['b'] = 1; $o->p['a']['c'] = 2; $o->p[] = 'z';"
       " echo $o->p['a']['b'], $o->p['a']['c'], $o->p[0];", "12z"},
      {"class C { public $s = 'abc'; } $o = new C; $o->s[1] = 'X'; echo $o->s;", "aXc"},
      {"class C { function __construct() { $this->list['x'] = 1; $this->list[] = 2; } } $o = new C;"
       " echo $o->list['x'], $o->list[0];", "12"},
      {"class C {} $o = new C; $o->in = new C; $o->in->t['k'] = 'kv'; echo $o->in->t['k'];", "kv"},
      // a write inside a function reaches a global object through global
      {"class C {} $o = new C; function f() { global $o; $o->g = 'G'; } f(); echo $o->g;", "G"},
  });
}

TEST(Classes, PropertyReads) {
  expect_outputs({
      {"class C { public $x = 'px'; function get() { return $this->x; } } $o = new C; echo $o->get();", "px"},
      {"echo is_null($this) ? 'N' : '-', is_null($this->x) ? 'N' : '-';", "NN"},
      // a missing property named like a variable reads the property the
      // variable names
      {"class C { public $real = 'R'; } $o = new C; $alias = 'real'; echo $o->alias;", "R"},
      {"class C { public $real = 'R'; } $o = new C; echo is_null($o->alias) ? 'N' : '-';", "N"},
      {"$n = 5; echo is_null($n->p) ? 'N' : '-';", "N"},
  });
}

TEST(Classes, MethodCallForms) {
  expect_outputs({
      // exception accessors answer from the properties, whatever the class
      {"class E { public $message = 5; function getMessage() { return 'own'; } } $e = new E;"
       " echo $e->getMessage() === 5 ? 'int' : '?', $e->GETMESSAGE(), $e->__toString() === '5' ? 'str' : '?',"
       " $e->getCode() === 0 ? 'zero' : '?';", "int5strzero"},
      {"class E2 {} $e = new E2; echo '[', $e->getMessage(), $e->getTraceAsString(), ']';", "[]"},
      // __call with the name as written and the arguments as a list
      {"class W { function __call($n, $a) { return $n . ':' . $a[0] . $a[1] . count_free($a); } }"
       " function count_free($a) { $n = 0; foreach ($a as $v) $n++; return $n; }"
       " $w = new W; echo $w->undefinedName(1, 2);", "undefinedName:122"},
      {"class Pw { function __call($n, $a) { return 'p-' . $n; } } class Cw extends Pw {} $c = new Cw; echo $c->Zed();",
       "p-Zed"},
      {"class N {} $n = new N; echo is_null($n->missing(1)) ? 'N' : '-';", "N"},
      // a method name that is a variable: its value names the method
      {"class DM { function run() { return 'r'; } } $o = new DM; $m = 'run'; echo $o->$m();", "r"},
      {"class DM { function run() { return 'r'; } function __call($n, $a) { return 'via ' . $n; } }"
       " $o = new DM; $go = 'RUN'; echo $o->go(), '|', $o->stop();", "r|via stop"},
      {"class DM { function __call($n, $a) { return $n; } } $o = new DM; $go = 'other'; echo $o->go();", "other"},
      // calls on values that are no objects still evaluate their arguments
      {"function f() { echo 'f'; return 1; } $n = null; $i = 5; echo is_null($n->m(f())) ? 'N' : '-',"
       " is_null($i->m(f())) ? 'N' : '-';", "fNfN"},
      {"function f() { echo 'f'; } $o = new Nowhere(f()); echo is_null($o) ? 'N' : '-';", "fN"},
  });
}

TEST(Classes, StaticCallsAndMembers) {
  expect_outputs({
      {"class S { static function twice($x) { return $x * 2; } } echo S::twice(21), s::TWICE(1);", "422"},
      // self inside an inherited method is the class named by the call
      {"class Pa { const X = 'pa'; static function who() { return self::X; } } class Ch extends Pa { const X = 'ch'; }"
       " echo Pa::who(), Ch::who();", "pach"},
      {"class Pa { function hi() { return 'pa-hi'; } } class Ch extends Pa { function hi() { return 'ch+' . parent::hi(); } }"
       " $c = new Ch; echo $c->hi();", "ch+pa-hi"},
      // parent outside a class, or in a class without a parent
      {"echo is_null(parent::m()) ? 'N' : '-'; class Lone { static function t() { return parent::m(); } }"
       " echo is_null(Lone::t()) ? 'N' : '-';", "NN"},
      {"class parent { static function m() { return 'odd'; } } echo parent::m();", "odd"},
      // a static call keeps the caller's $this
      {"class T { public $v = 'tv'; function go() { return U::peek(); } } class U { static function peek() { return $this->v; } }"
       " $t = new T; echo $t->go();", "tv"},
      {"class A1 { static function f($a, $b = 'd') { return $a . $b; } } echo A1::f('x'), A1::f('x', 'y', 'z');", "xdxy"},
      {"class A2 {} echo is_null(A2::none()) ? 'N' : '-', is_null(Nope::f()) ? 'N' : '-';", "NN"},
      // members: static defaults anew, constants exact, global fallback
      {"class Foo { static $count = 0; const LIMIT = 10; } echo Foo::$count, Foo::LIMIT, FOO::LIMIT;", "01010"},
      {"class Foo { const LIMIT = 10; } echo is_null(Foo::limit) ? 'N' : '-'; define('Foo::limit', 'g'); echo Foo::limit;",
       "Ng"},
      {"define('Nope::K', 'k'); echo Nope::K;", "k"},
      {"class Foo { static $n = 'x'; } echo is_null(Foo::$m) ? 'N' : '-';", "N"},
      // a static property written reads back where it was written
      {"class C { static $n = 0; } C::$n = 5; echo C::$n; C::$n += 2; echo C::$n;", "57"},
      {"class C { static $n = 0; } C::$n = 5; function f() { return C::$n; } echo f();", "0"},
      {"class C { static $n = 'd'; static function g() { return self::$n; } } C::$n = 5; echo C::g(), C::$n;", "d5"},
  });
}

TEST(Classes, DestructorsRunAtTheEnd) {
  expect_outputs({
      {"class D { function __destruct() { echo 'bye'; } } $d = new D; echo 'main-';", "main-bye"},
      {"class D { function __destruct() { echo '.'; } } $a = new D; $b = $a;", ".."},
      {"class P { function __destruct() { echo 'p:' . $this->n; } } class D extends P {} $d = new D; $d->n = 7;",
       "p:7"},
  });
  // also after an error ended the program
  auto r = run_php("<?php class D { function __destruct() { echo 'bye'; } } $d = new D; throw 'x';");
  EXPECT_FALSE(r.outcome);
  EXPECT_EQ(r.output, "bye");
}

// Limits: constructors past the depth are skipped, static calls past it
// fail and leave the depth and class context as they were.
TEST(Classes, CallDepthAndBudget) {
  expect_outputs({
      // 256 nested static calls run
      {"class R { static function down($n) { return $n >= 256 ? 'bottom' : R::down($n + 1); } } echo R::down(1);",
       "bottom"},
      // the 257th fails; caught, the class context is gone again and a
      // fresh chain of 256 runs
      {"class R { const X = 'leaked'; static function down($n) { return R::down($n + 1); }"
       " static function ok($n) { return $n >= 256 ? 'ok' : R::ok($n + 1); } }"
       " try { R::down(1); } catch (Exception $e) { echo $e->getMessage(); }"
       " echo '|', is_null(self::X) ? 'top' : self::X, '|', R::ok(1);",
       "runtime error: maximum call depth exceeded|top|ok"},
      // a constructor at the depth limit is skipped without an error
      {"class K { function __construct() { $this->made = 1; } }"
       " function dive($n) { if ($n < 256) return dive($n + 1); $k = new K; return isset($k->made) ? 'ran' : 'skipped'; }"
       " echo dive(1);", "skipped"},
      {"class K { function __construct() { $this->made = 1; } }"
       " function dive($n) { if ($n < 255) return dive($n + 1); $k = new K; return isset($k->made) ? 'ran' : 'skipped'; }"
       " echo dive(1);", "ran"},
      // a constructor that fails still yields what it built so far; a
      // parameter default that fails fails the new
      {"class F { function __construct() { $this->a = 'a'; throw 'no'; } } $f = new F; echo $f->a;", "a"},
      {"function no() { throw 'dflt'; } class G { function __construct($p = no()) { $this->p = 1; } }"
       " try { $g = new G; echo 'made'; } catch (Exception $e) { echo $e->getMessage(); }", "runtime error: dflt"},
      // a method call past the depth fails and leaves no $this behind
      {"class M { function r() { return $this->r(); } } $m = new M;"
       " try { $m->r(); } catch (Exception $e) { echo $e->getMessage(); } echo '|', is_null($this) ? 'clean' : 'leaked';",
       "runtime error: maximum call depth exceeded|clean"},
  });
  // after a depth error inside eval the nesting is back to zero: a fresh
  // chain of 256 calls runs again
  auto again = run_php(
      "<?php class R { static function down($n) { return $n >= 256 ? 'ok' : R::down($n + 1); }"
      " static function forever() { return R::forever(); } }"
      " eval('R::forever();'); echo R::down(1);");
  ASSERT_TRUE(again.outcome);
  EXPECT_EQ(again.output, "ok");

  // a constructor that spends the budget fails the whole run
  auto spent = run_php("<?php class B { function __construct() { while (true) {} } } $b = new B; echo 'after';");
  ASSERT_FALSE(spent.outcome);
  EXPECT_EQ(spent.outcome.error().kind(), VmErrorKind::InstructionLimit);
  EXPECT_EQ(spent.output, "");
}

// Parent chains that loop end where they would repeat a class.
TEST(Classes, ParentCyclesEnd) {
  expect_outputs({
      // (a class with a destructor makes the end of the run walk the loop)
      {"class A extends B {} class B extends A {} class Z { function __destruct() {} }"
       " $o = new A; echo is_null($o->f()) ? 'N' : '-', is_null(A::f()) ? 'N' : '-';", "NN"},
      {"class A extends A { public $x = 'x'; } $o = new A; echo $o->x, is_null($o->nope()) ? 'N' : '-';", "xN"},
      // properties of each class of the loop once, the loop's far end
      // first; methods found anywhere on it
      {"class A extends B { public $a = 'a'; } class B extends C { public $b = 'b'; function m() { return 'Bm'; } }"
       " class C extends A { public $c = 'c'; } $o = new A; echo $o->a, $o->b, $o->c, $o->m(), C::m();",
       "abcBmBm"},
      {"class A extends B { function __destruct() { echo 'dA'; } } class B extends A {} $b = new B;", "dA"},
      {"class A extends B { function go() { return parent::go(); } } class B extends A {} $o = new A;"
       " try { $o->go(); } catch (Exception $e) { echo 'depth'; }", "depth"},
  });
}

// A long parent chain that loops back into itself (A0 .. A39, then A39
// names A20 as its parent): every class of it is visited once.
TEST(Classes, LongParentChainWithALoop) {
  std::string text = "<?php ";
  for (int i = 0; i < 40; ++i) {
    const int parent = i == 39 ? 20 : i + 1;
    text += "class A" + std::to_string(i) + " extends A" + std::to_string(parent) + " { public $p" +
            std::to_string(i) + " = " + std::to_string(i) + ";";
    if (i == 5 || i == 25) text += " public $shared = 'from" + std::to_string(i) + "';";
    if (i == 39) text += " function far() { return 'far'; }";
    text += " } ";
  }
  text +=
      "$o = new A0; echo $o->p0, '|', $o->p39, '|', $o->shared, '|', $o->far(), '|',"
      " is_null($o->none()) ? 'N' : '-', '|', A30::far();";
  auto r = run_php(text);
  ASSERT_TRUE(r.outcome) << r.outcome.error().message();
  EXPECT_EQ(r.output, "0|39|from5|far|N|far");
}

// Property chains as long as the text makes them are read and written
// without recursion: a compound write and an element write at the end of
// 200,000 levels end normally instead of overflowing the stack.
TEST(Classes, RegressionLongPropertyChainsDoNotOverflowTheStack) {
  std::string chain;
  for (int i = 0; i < 200'000; ++i) chain += "->b";
  for (const std::string tail : {" .= 1;", "['k'] = 1;", " = 1;"}) {
    auto r = run_php("<?php class C {} $a = new C;" + std::string(" $a") + chain + tail + " echo 'end';");
    ASSERT_TRUE(r.outcome) << tail << ": " << r.outcome.error().message();
    EXPECT_EQ(r.output, "end") << tail;
  }
  // a chain that does exist is followed to its end
  auto r = run_php(
      "<?php class C {} $o = new C; $o->b = new C; $o->b->b = new C; $o->b->b->v = 'x';"
      " $o->b->b->v .= 'y'; $o->b->b->list['k'] = 'z'; echo $o->b->b->v, $o->b->b->list['k'];");
  EXPECT_EQ(r.output, "xyz");
}

// A class-wrapped decoder: constructor keeps a key, a method decodes and
// evals. Every road to the method captures the same code.
TEST(Classes, DropperInAClassIsCaptured) {
  const std::string decl =
      "<?php class L { function __construct($k) { $this->k = $k; }"
      " function run($c) { return eval(base64_decode($c)); } } ";
  for (const char* call : {"(new L(1))->run('ZWNobyAxOw==');",
                           "call_user_func_array([new L(1), 'run'], ['ZWNobyAxOw==']);",
                           "L::run('ZWNobyAxOw==');",
                           "$l = new L('key'); $m = 'run'; $l->$m('ZWNobyAxOw==');",
                           "call_user_func(array('L', 'run'), 'ZWNobyAxOw==');"}) {
    auto r = run_php(decl + call);
    ASSERT_TRUE(r.outcome) << call << ": " << r.outcome.error().message();
    ASSERT_EQ(r.captures.size(), 1u) << call;
    EXPECT_EQ(r.captures[0], "echo 1;") << call;
    EXPECT_EQ(r.output, "1") << call;
  }
}

}  // namespace
}  // namespace tarnwick::php_vm::evaluator
