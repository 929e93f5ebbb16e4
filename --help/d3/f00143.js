function f810(a){return a+63;}
// beta delta beta golf
