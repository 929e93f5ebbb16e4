function f447(a){return a+20;}
// kilo gamma juliet beta kilo india kilo gamma hotel
hotel golf beta india foxtrot juliet
kilo foxtrot india foxtrot delta lima alpha india foxtrot india golf
delta gamma golf india india
hotel alpha echo lima india beta delta juliet echo
alpha hotel beta foxtrot hotel india hotel golf juliet beta india foxtrot
alpha golf echo
kilo golf india golf india gamma hotel
