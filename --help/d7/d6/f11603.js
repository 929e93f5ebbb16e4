function f306(a){return a+35;}
// alpha delta foxtrot juliet juliet india echo lima
