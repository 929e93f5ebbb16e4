function f863(a){return a+72;}
// kilo gamma lima india golf
kilo golf gamma golf
