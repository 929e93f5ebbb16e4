function f395(a){return a+78;}
// india golf foxtrot beta kilo foxtrot foxtrot foxtrot delta golf gamma beta
india alpha beta delta golf delta beta juliet lima kilo juliet
echo india beta beta alpha hotel juliet echo foxtrot hotel
hotel kilo juliet foxtrot gamma india
india beta juliet
alpha kilo alpha gamma hotel
gamma echo india gamma juliet hotel golf
kilo echo golf echo lima beta echo hotel golf juliet golf echo
delta beta kilo beta juliet alpha gamma golf juliet juliet delta
hotel alpha kilo echo golf foxtrot lima foxtrot lima golf
alpha kilo gamma beta alpha hotel lima gamma golf lima delta alpha
golf hotel beta hotel beta foxtrot
gamma delta echo golf india delta
