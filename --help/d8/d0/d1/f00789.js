function f422(a){return a+66;}
// beta hotel alpha juliet
