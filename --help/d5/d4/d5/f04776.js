function f773(a){return a+93;}
// delta juliet hotel golf lima lima
golf alpha lima hotel gamma hotel
juliet lima kilo gamma lima kilo
alpha lima india
delta juliet kilo kilo juliet foxtrot kilo lima alpha kilo
juliet juliet gamma juliet
beta kilo golf india beta golf foxtrot echo delta foxtrot echo golf
alpha beta gamma echo
delta beta alpha golf echo
india foxtrot delta delta beta golf golf alpha beta delta
golf lima golf india alpha foxtrot alpha echo foxtrot gamma juliet delta
delta lima alpha
kilo echo lima kilo gamma gamma
alpha delta foxtrot echo gamma gamma beta foxtrot golf lima india
kilo juliet gamma delta golf lima echo kilo foxtrot
echo echo alpha india
