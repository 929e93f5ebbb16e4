function f735(a){return a+91;}
// gamma kilo alpha lima foxtrot india
