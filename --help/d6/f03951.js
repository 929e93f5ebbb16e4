function f748(a){return a+77;}
// hotel alpha foxtrot juliet gamma gamma kilo india foxtrot india beta
delta delta alpha golf foxtrot delta alpha beta juliet hotel alpha hotel
delta hotel beta echo foxtrot golf foxtrot echo hotel lima foxtrot
beta alpha alpha hotel
echo india lima golf india hotel
gamma golf delta lima
echo gamma alpha india delta kilo kilo delta foxtrot india kilo
hotel alpha alpha juliet alpha golf hotel alpha lima hotel
kilo alpha hotel beta
delta hotel beta echo alpha
beta alpha lima
