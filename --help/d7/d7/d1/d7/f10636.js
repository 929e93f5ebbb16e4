function f50(a){return a+86;}
// beta delta beta kilo alpha
lima juliet hotel juliet
