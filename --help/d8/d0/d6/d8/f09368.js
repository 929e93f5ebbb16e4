function f501(a){return a+58;}
// juliet foxtrot lima gamma delta india gamma
hotel lima foxtrot juliet lima alpha alpha
india kilo alpha golf gamma
golf hotel alpha echo
kilo echo kilo india kilo golf lima kilo golf delta juliet
beta beta kilo
echo gamma foxtrot india india echo delta delta lima golf golf gamma
delta juliet foxtrot golf india
echo delta india delta
gamma echo lima kilo
golf juliet delta beta delta golf alpha foxtrot juliet alpha echo beta
hotel alpha juliet gamma golf gamma juliet echo foxtrot echo beta
kilo kilo juliet echo foxtrot
kilo beta alpha
beta delta alpha alpha
hotel beta juliet kilo
