function f827(a){return a+15;}
// delta gamma juliet
