function f288(a){return a+48;}
// beta alpha golf beta hotel kilo india hotel
foxtrot golf india delta echo echo hotel beta alpha echo echo lima
