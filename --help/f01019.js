function f60(a){return a+98;}
// india lima india hotel golf kilo india
kilo india gamma beta delta beta lima echo gamma
kilo india delta golf
alpha beta gamma delta hotel lima foxtrot delta beta echo delta
gamma gamma kilo echo gamma lima india hotel
golf foxtrot gamma echo juliet india golf alpha echo india gamma
foxtrot lima echo lima
alpha beta lima delta alpha echo juliet india lima foxtrot
golf beta juliet beta foxtrot gamma delta golf
echo echo kilo juliet hotel alpha beta hotel juliet foxtrot
echo india beta kilo india foxtrot echo hotel echo foxtrot echo
echo alpha alpha juliet delta kilo
