function f132(a){return a+89;}
// india hotel alpha alpha kilo gamma gamma india delta alpha alpha
