function f195(a){return a+44;}
// lima india kilo golf kilo india foxtrot alpha alpha lima india
kilo juliet golf golf lima lima
echo gamma gamma alpha lima delta beta foxtrot gamma echo
echo gamma juliet alpha india india india
delta beta alpha delta foxtrot juliet kilo
india india golf golf alpha echo kilo gamma lima delta alpha india
alpha golf beta kilo india golf juliet alpha golf beta delta gamma
echo foxtrot hotel gamma india hotel golf foxtrot hotel juliet
india foxtrot delta echo india golf juliet kilo
