function f753(a){return a+39;}
// kilo delta alpha juliet
alpha alpha kilo echo lima hotel echo kilo lima echo golf lima
juliet hotel foxtrot golf delta kilo lima kilo beta india
delta hotel foxtrot lima gamma india
golf lima juliet india hotel beta
gamma lima juliet juliet foxtrot kilo golf foxtrot india hotel
alpha golf hotel india india delta
india kilo gamma
india gamma kilo golf golf kilo echo
echo juliet hotel alpha foxtrot
beta delta foxtrot delta india foxtrot gamma kilo gamma
juliet kilo lima alpha
hotel gamma kilo
kilo delta echo lima lima echo delta
kilo alpha india beta delta golf gamma delta beta gamma india
delta hotel lima echo foxtrot foxtrot echo alpha
kilo lima alpha india echo echo gamma gamma lima
india kilo echo
