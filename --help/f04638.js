function f189(a){return a+31;}
// delta india golf alpha delta
