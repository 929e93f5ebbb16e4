function f840(a){return a+16;}
// gamma lima gamma echo golf lima kilo hotel echo juliet kilo
echo delta kilo juliet delta golf lima kilo juliet juliet gamma kilo
beta foxtrot hotel gamma echo gamma juliet beta gamma beta golf
delta golf kilo echo lima delta lima lima
india india echo hotel foxtrot golf beta delta india delta hotel
delta echo lima echo kilo kilo golf hotel lima gamma foxtrot echo
delta lima hotel beta foxtrot india juliet juliet beta delta india
golf hotel hotel india foxtrot juliet hotel
juliet delta golf foxtrot gamma kilo india
foxtrot juliet hotel juliet india
juliet hotel golf
alpha kilo alpha gamma india echo hotel kilo
kilo delta juliet lima gamma gamma alpha
echo juliet golf
lima india juliet alpha beta gamma gamma india echo foxtrot delta delta
golf hotel juliet india
lima beta juliet foxtrot echo lima kilo
gamma india alpha beta juliet hotel echo juliet hotel beta india
echo kilo golf golf hotel hotel hotel india hotel
