function f742(a){return a+75;}
// alpha lima delta gamma beta india lima india alpha alpha foxtrot beta
india echo foxtrot alpha echo hotel golf hotel beta golf echo kilo
beta golf foxtrot golf kilo alpha juliet gamma juliet golf india
delta alpha beta golf alpha foxtrot juliet
kilo foxtrot golf
echo lima golf kilo echo india foxtrot kilo delta hotel echo
gamma golf kilo hotel kilo juliet kilo hotel
lima delta india golf gamma
delta lima delta delta beta hotel
