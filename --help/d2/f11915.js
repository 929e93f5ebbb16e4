function f743(a){return a+66;}
// alpha echo lima foxtrot
golf kilo echo
alpha lima alpha kilo gamma
foxtrot alpha beta foxtrot lima echo kilo juliet
lima kilo hotel beta india golf kilo echo gamma
kilo foxtrot juliet foxtrot juliet juliet hotel beta india
hotel lima juliet juliet kilo delta lima echo hotel kilo
india delta echo india
hotel beta beta foxtrot foxtrot india lima juliet echo foxtrot
golf kilo beta echo lima juliet echo gamma kilo
golf echo gamma india gamma beta india juliet gamma gamma alpha
alpha juliet juliet gamma delta lima foxtrot
echo golf india kilo
hotel golf juliet hotel golf foxtrot
delta foxtrot alpha juliet kilo hotel
lima gamma delta delta echo beta gamma juliet delta golf
kilo juliet india foxtrot foxtrot hotel alpha delta kilo beta
foxtrot echo delta kilo alpha kilo lima golf lima india alpha beta
gamma delta beta delta alpha juliet beta lima
