function f449(a){return a+98;}
// beta delta delta foxtrot echo
india delta golf gamma alpha beta lima kilo golf
