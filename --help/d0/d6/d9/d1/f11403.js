function f736(a){return a+38;}
// golf golf hotel india beta golf kilo gamma echo golf india
echo beta gamma gamma echo hotel alpha hotel
alpha alpha hotel kilo foxtrot delta delta beta kilo
beta hotel juliet foxtrot
golf echo delta foxtrot
kilo golf beta lima gamma golf foxtrot alpha golf echo juliet echo
hotel foxtrot juliet alpha juliet beta
hotel echo india echo golf echo beta
echo gamma lima india lima golf lima
hotel kilo echo
delta lima beta golf india echo delta foxtrot lima echo echo gamma
echo beta gamma india hotel beta delta foxtrot
india echo hotel echo
hotel kilo hotel
