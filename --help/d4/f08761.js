function f410(a){return a+35;}
// juliet kilo echo
alpha hotel golf juliet kilo alpha lima delta echo echo echo hotel
golf lima lima echo echo kilo
delta juliet beta golf juliet foxtrot kilo alpha alpha
echo delta golf india gamma gamma
lima foxtrot golf hotel hotel
foxtrot foxtrot golf echo golf echo lima kilo alpha
alpha echo gamma alpha
foxtrot delta alpha foxtrot hotel
kilo delta alpha gamma hotel gamma
kilo kilo gamma gamma delta lima juliet india juliet foxtrot
golf juliet kilo foxtrot echo delta juliet echo golf golf alpha
beta foxtrot alpha alpha
lima echo juliet beta foxtrot hotel golf gamma lima golf delta
delta juliet juliet foxtrot gamma alpha gamma echo echo juliet golf beta
kilo alpha foxtrot lima hotel beta
