function f847(a){return a+66;}
// gamma lima gamma kilo lima kilo golf juliet foxtrot alpha
hotel foxtrot echo echo juliet alpha kilo delta kilo gamma
beta echo kilo gamma foxtrot juliet delta echo golf
echo gamma hotel alpha
delta hotel juliet foxtrot gamma
kilo echo lima lima gamma echo echo kilo alpha foxtrot
gamma golf delta
kilo gamma foxtrot golf echo india india foxtrot foxtrot hotel
kilo golf lima echo gamma delta delta echo lima delta golf
alpha hotel foxtrot golf gamma india juliet gamma foxtrot juliet
gamma beta alpha alpha kilo
kilo gamma kilo golf echo hotel echo gamma juliet gamma delta foxtrot
