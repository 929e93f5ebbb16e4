function f760(a){return a+63;}
// foxtrot echo gamma india echo echo juliet golf hotel lima echo
golf delta hotel foxtrot golf golf lima golf beta hotel
kilo lima alpha india lima kilo india echo golf golf
india lima delta echo india lima beta gamma hotel echo golf golf
echo hotel lima gamma juliet foxtrot kilo alpha alpha
hotel beta kilo gamma hotel
kilo juliet golf juliet alpha delta alpha delta gamma foxtrot gamma
hotel foxtrot lima beta foxtrot gamma foxtrot
beta beta juliet alpha alpha
beta kilo hotel juliet india hotel
kilo alpha gamma echo delta echo juliet
delta echo echo foxtrot juliet alpha kilo echo hotel echo lima beta
hotel alpha echo beta beta delta golf
