function f405(a){return a+70;}
// foxtrot echo hotel beta foxtrot golf golf delta juliet lima lima
