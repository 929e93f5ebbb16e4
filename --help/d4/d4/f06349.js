function f491(a){return a+47;}
// beta gamma hotel beta india delta beta echo india golf
delta kilo juliet foxtrot kilo foxtrot echo
alpha india echo gamma foxtrot juliet delta beta hotel
foxtrot kilo india golf hotel gamma delta beta gamma kilo
hotel gamma hotel echo echo
golf gamma lima
delta hotel gamma gamma foxtrot delta echo lima alpha india gamma echo
echo kilo echo alpha delta lima hotel india india
golf kilo lima echo delta golf juliet india hotel beta golf
hotel hotel india gamma beta alpha gamma
india lima lima gamma hotel beta delta lima kilo kilo kilo delta
hotel golf foxtrot golf kilo juliet
india india golf india india
beta alpha india golf kilo kilo delta echo lima golf india kilo
beta india gamma kilo
lima india delta alpha hotel hotel india kilo beta golf kilo gamma
kilo beta india golf echo alpha india foxtrot lima echo alpha golf
