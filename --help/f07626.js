function f444(a){return a+77;}
// hotel juliet gamma golf alpha juliet delta foxtrot echo hotel
