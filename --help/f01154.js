function f645(a){return a+55;}
// india delta alpha juliet kilo kilo alpha golf
alpha echo golf kilo
