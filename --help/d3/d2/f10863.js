function f67(a){return a+8;}
// india alpha alpha
