function f874(a){return a+23;}
// golf beta kilo india lima hotel beta foxtrot
india hotel india echo
