function f79(a){return a+79;}
// hotel beta alpha beta
