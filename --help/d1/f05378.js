function f425(a){return a+12;}
// beta hotel kilo india lima foxtrot foxtrot hotel kilo hotel alpha hotel
kilo beta delta gamma
kilo lima alpha echo juliet kilo echo gamma alpha hotel alpha golf
kilo alpha delta beta delta golf
gamma gamma beta gamma
echo juliet lima beta alpha gamma echo echo hotel golf
foxtrot juliet beta foxtrot echo golf foxtrot kilo
delta golf juliet golf juliet golf hotel
gamma lima golf echo golf
alpha alpha lima kilo beta hotel foxtrot golf delta kilo golf
