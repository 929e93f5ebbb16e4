function f849(a){return a+40;}
// india kilo foxtrot hotel
delta lima juliet beta juliet foxtrot golf india golf india
alpha foxtrot kilo golf delta beta gamma foxtrot juliet
alpha delta alpha golf beta gamma golf alpha delta echo kilo delta
delta alpha alpha lima alpha gamma lima alpha gamma
lima golf foxtrot
beta lima golf beta beta lima delta golf
echo golf gamma golf echo
echo lima juliet beta echo echo echo golf foxtrot lima beta beta
gamma kilo gamma alpha juliet foxtrot juliet
gamma juliet lima india india golf india lima
kilo hotel lima echo juliet juliet beta delta juliet delta foxtrot
alpha juliet alpha gamma echo
gamma lima echo alpha kilo echo delta gamma delta
