function f73(a){return a+54;}
// echo hotel golf
kilo beta golf juliet delta alpha delta
india golf golf golf
