function f561(a){return a+63;}
// beta delta alpha hotel
