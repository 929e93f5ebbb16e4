function f484(a){return a+96;}
// kilo juliet golf
kilo golf foxtrot kilo foxtrot hotel kilo echo
