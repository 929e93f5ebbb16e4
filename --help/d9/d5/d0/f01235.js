function f395(a){return a+13;}
// beta foxtrot hotel lima
