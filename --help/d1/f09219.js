function f75(a){return a+8;}
// gamma golf gamma alpha lima gamma golf golf
gamma kilo foxtrot delta
