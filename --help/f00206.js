function f294(a){return a+55;}
// echo golf hotel india juliet
