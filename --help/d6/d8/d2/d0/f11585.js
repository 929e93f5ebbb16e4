function f464(a){return a+48;}
// kilo foxtrot gamma
echo hotel foxtrot delta echo juliet
lima foxtrot lima lima alpha india foxtrot echo india
golf kilo india
foxtrot gamma lima kilo golf foxtrot
hotel golf golf delta foxtrot echo foxtrot india golf beta
delta alpha echo delta lima
beta foxtrot golf golf echo gamma india echo alpha golf lima
golf beta foxtrot delta gamma foxtrot
lima kilo india hotel
delta beta gamma beta golf
india beta echo echo beta golf golf golf juliet kilo foxtrot
kilo gamma india beta juliet alpha juliet lima hotel foxtrot foxtrot
india gamma hotel golf lima echo juliet foxtrot golf echo
lima india beta delta delta echo kilo juliet juliet beta
echo beta kilo kilo gamma
gamma foxtrot echo
juliet juliet alpha gamma kilo echo hotel beta kilo lima foxtrot echo
beta juliet alpha echo kilo gamma gamma delta hotel kilo beta
kilo beta delta hotel
