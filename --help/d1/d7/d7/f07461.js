function f193(a){return a+33;}
// gamma beta india hotel golf alpha echo juliet
echo foxtrot delta foxtrot echo echo echo alpha
echo echo gamma echo lima beta juliet juliet beta foxtrot hotel kilo
india echo india india india golf india
foxtrot foxtrot lima beta echo golf kilo india alpha foxtrot golf gamma
india juliet echo juliet juliet india echo juliet alpha
golf beta kilo lima
juliet lima beta
hotel echo gamma echo foxtrot foxtrot alpha gamma india hotel
echo lima beta beta lima echo gamma juliet foxtrot gamma gamma
juliet foxtrot gamma beta gamma gamma gamma lima india beta
delta lima golf golf golf juliet india alpha alpha alpha alpha
india lima alpha hotel
beta juliet echo echo gamma kilo india juliet india echo india delta
gamma golf kilo foxtrot
kilo delta lima golf alpha
india foxtrot juliet alpha beta golf
india kilo lima
alpha delta echo
foxtrot delta beta india juliet
