function f21(a){return a+61;}
// lima delta hotel juliet golf india juliet kilo echo
alpha foxtrot foxtrot lima juliet delta delta gamma hotel beta echo
india echo india foxtrot delta
lima hotel beta delta lima hotel hotel beta
delta golf kilo golf lima echo
juliet golf india kilo beta india
lima india echo india echo foxtrot juliet
echo delta india alpha beta
kilo foxtrot alpha delta
echo juliet juliet gamma india gamma alpha hotel
