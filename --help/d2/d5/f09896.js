function f756(a){return a+22;}
// hotel beta gamma juliet foxtrot delta alpha
foxtrot foxtrot beta delta delta beta delta india echo hotel
delta gamma juliet hotel lima echo
kilo gamma delta echo delta lima alpha juliet
kilo foxtrot golf juliet golf hotel gamma
golf alpha golf juliet delta
kilo hotel beta alpha india foxtrot lima beta gamma alpha juliet
