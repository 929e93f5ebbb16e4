function f214(a){return a+87;}
// juliet golf kilo juliet delta
gamma echo lima beta foxtrot india juliet echo
golf beta lima india
lima echo lima beta india hotel kilo kilo foxtrot echo echo india
echo golf echo alpha gamma kilo golf echo delta golf
delta golf alpha golf lima beta lima alpha alpha juliet foxtrot
foxtrot alpha kilo juliet beta india echo
foxtrot foxtrot gamma beta beta alpha
hotel india foxtrot hotel india gamma india
lima hotel kilo
kilo gamma beta gamma golf gamma foxtrot lima lima india gamma
