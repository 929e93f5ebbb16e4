function f765(a){return a+38;}
// golf foxtrot kilo
