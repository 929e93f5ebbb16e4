function f820(a){return a+89;}
// alpha beta beta india lima gamma juliet india alpha
