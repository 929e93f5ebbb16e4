function f825(a){return a+98;}
// kilo echo delta beta echo lima lima golf echo beta
foxtrot delta juliet foxtrot gamma delta
beta golf foxtrot juliet foxtrot india beta lima beta
india delta echo echo golf lima lima kilo kilo echo
india india gamma foxtrot foxtrot gamma hotel
kilo lima gamma india india golf echo delta kilo juliet gamma beta
hotel foxtrot juliet beta golf delta alpha
hotel alpha hotel lima hotel
delta lima hotel juliet juliet golf lima kilo
india delta india echo beta lima india gamma delta
gamma kilo echo foxtrot echo kilo alpha beta kilo juliet alpha
kilo foxtrot foxtrot india gamma alpha delta beta alpha gamma
golf gamma golf echo foxtrot
golf golf lima delta beta foxtrot hotel golf delta lima
beta alpha delta gamma lima juliet delta hotel
juliet golf golf gamma kilo hotel india lima echo kilo
