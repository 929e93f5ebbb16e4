function f280(a){return a+55;}
// golf hotel beta
alpha lima lima juliet echo kilo alpha hotel beta
