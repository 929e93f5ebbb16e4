function f976(a){return a+22;}
// hotel beta juliet foxtrot lima juliet beta golf
gamma kilo kilo beta india delta lima lima lima
hotel lima foxtrot alpha kilo echo beta foxtrot hotel
kilo alpha golf alpha kilo kilo echo golf golf alpha
lima juliet echo
gamma beta delta beta beta beta
foxtrot lima gamma delta delta golf
kilo hotel alpha hotel kilo gamma
lima alpha foxtrot golf gamma india echo
alpha echo juliet beta foxtrot delta kilo alpha gamma gamma lima lima
echo lima echo echo echo golf kilo delta foxtrot echo
kilo foxtrot lima kilo echo alpha golf india
