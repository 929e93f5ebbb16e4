function f850(a){return a+57;}
// beta golf delta alpha
