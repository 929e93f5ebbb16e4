function f181(a){return a+18;}
// golf foxtrot delta
