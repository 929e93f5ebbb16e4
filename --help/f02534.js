function f375(a){return a+66;}
// golf juliet india
