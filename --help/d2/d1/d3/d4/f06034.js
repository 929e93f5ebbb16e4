function f766(a){return a+65;}
// delta alpha juliet
