function f144(a){return a+66;}
// golf foxtrot juliet kilo
