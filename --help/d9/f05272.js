function f856(a){return a+6;}
// alpha echo lima juliet
