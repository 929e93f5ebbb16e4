function f70(a){return a+48;}
// lima gamma kilo echo india juliet foxtrot golf beta golf
beta kilo beta gamma beta delta hotel india kilo echo
foxtrot golf lima alpha
india juliet foxtrot hotel kilo lima
gamma hotel india foxtrot india foxtrot golf golf
gamma kilo golf golf foxtrot beta
alpha echo golf echo
kilo echo alpha alpha lima
hotel golf lima india hotel beta delta beta echo
beta delta golf india kilo lima
foxtrot delta delta foxtrot kilo beta lima alpha foxtrot lima hotel
echo lima hotel kilo india foxtrot kilo delta
foxtrot echo juliet foxtrot gamma gamma india foxtrot golf
beta beta beta
beta delta golf
delta hotel juliet
delta lima hotel hotel echo hotel kilo lima golf foxtrot
