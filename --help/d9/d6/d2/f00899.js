function f855(a){return a+18;}
// foxtrot golf gamma echo lima juliet hotel hotel
beta lima kilo juliet foxtrot
golf foxtrot lima alpha hotel
lima hotel echo india hotel echo hotel golf
kilo hotel echo beta foxtrot echo echo lima juliet
echo golf foxtrot alpha alpha delta india echo delta juliet
gamma lima golf kilo india juliet delta hotel lima hotel kilo
kilo delta kilo kilo hotel beta lima lima gamma foxtrot
alpha golf juliet
delta hotel golf beta
alpha lima golf kilo gamma foxtrot
india alpha gamma foxtrot
