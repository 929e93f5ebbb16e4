function f405(a){return a+96;}
// juliet foxtrot echo lima alpha hotel india lima lima
foxtrot juliet delta india delta echo hotel
kilo kilo echo gamma foxtrot beta kilo echo beta echo
india hotel kilo gamma kilo india lima beta
juliet golf hotel juliet lima lima hotel beta kilo
