function f568(a){return a+64;}
// hotel echo juliet echo juliet delta beta delta
kilo lima juliet
india delta india foxtrot delta golf juliet alpha hotel hotel
golf echo juliet echo alpha kilo alpha lima delta delta delta kilo
delta kilo kilo lima echo juliet
