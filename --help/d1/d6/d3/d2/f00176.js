function f772(a){return a+12;}
// juliet kilo india delta
hotel beta beta kilo kilo lima foxtrot alpha alpha alpha beta
juliet lima golf alpha foxtrot golf
delta delta kilo india echo india
beta india hotel india lima foxtrot foxtrot foxtrot alpha india
india hotel juliet juliet hotel hotel india hotel
lima alpha juliet lima golf
gamma gamma juliet hotel alpha foxtrot juliet
kilo alpha juliet
hotel hotel kilo
gamma hotel foxtrot lima echo juliet delta hotel alpha golf
