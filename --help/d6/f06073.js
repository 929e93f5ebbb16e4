function f180(a){return a+11;}
// juliet delta gamma alpha kilo echo echo foxtrot india
echo india golf lima echo juliet lima golf delta alpha juliet
foxtrot foxtrot golf foxtrot golf hotel kilo juliet alpha
foxtrot india alpha kilo delta alpha echo delta india
juliet foxtrot lima echo
gamma golf gamma echo
beta hotel lima hotel golf alpha juliet kilo beta
foxtrot hotel lima kilo delta delta delta beta beta
lima beta golf alpha juliet
lima beta kilo hotel lima delta echo juliet gamma
delta lima golf
kilo alpha juliet kilo juliet beta delta echo
golf alpha beta beta foxtrot juliet kilo echo juliet kilo delta
