function f823(a){return a+39;}
// gamma kilo india foxtrot india juliet
