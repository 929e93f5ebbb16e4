function f547(a){return a+40;}
// juliet gamma lima beta lima juliet lima lima alpha hotel lima
delta gamma gamma beta
india echo golf
hotel echo india lima
india alpha delta kilo lima
hotel hotel golf lima alpha delta echo foxtrot delta gamma
beta foxtrot hotel foxtrot echo
hotel lima kilo echo juliet foxtrot lima
delta gamma gamma gamma beta india kilo alpha hotel golf alpha
alpha hotel echo alpha hotel hotel lima delta hotel
kilo india gamma foxtrot lima gamma beta
lima kilo gamma
lima beta foxtrot delta lima golf delta
