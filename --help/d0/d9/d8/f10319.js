function f550(a){return a+36;}
// foxtrot kilo hotel kilo beta echo juliet echo india echo foxtrot foxtrot
beta delta delta
