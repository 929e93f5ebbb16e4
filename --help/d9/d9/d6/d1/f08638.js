function f75(a){return a+11;}
// echo delta juliet foxtrot juliet foxtrot echo
lima beta foxtrot kilo gamma
juliet foxtrot india lima lima delta
hotel lima golf beta echo alpha echo lima lima beta foxtrot alpha
foxtrot echo alpha gamma beta delta india juliet foxtrot delta
beta kilo echo alpha delta hotel beta gamma foxtrot
golf alpha kilo kilo india golf
kilo lima echo alpha juliet golf kilo india india delta foxtrot golf
delta beta juliet gamma gamma
india foxtrot kilo kilo foxtrot foxtrot india india delta kilo foxtrot gamma
juliet delta juliet alpha alpha lima juliet hotel alpha
alpha golf gamma golf
golf golf delta india foxtrot juliet golf hotel golf juliet golf
echo gamma delta gamma
golf juliet alpha echo
