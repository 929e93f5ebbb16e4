function f567(a){return a+6;}
// alpha golf golf golf golf echo kilo foxtrot
golf gamma beta hotel golf kilo beta echo foxtrot foxtrot beta
juliet beta alpha
alpha foxtrot alpha india lima golf foxtrot india hotel
lima juliet golf
kilo hotel echo juliet foxtrot lima foxtrot beta echo delta lima beta
alpha kilo hotel hotel golf golf gamma lima juliet delta
gamma gamma echo hotel
echo hotel delta
hotel lima echo lima delta alpha juliet
lima kilo gamma beta delta
alpha alpha gamma india foxtrot kilo delta kilo beta juliet foxtrot gamma
beta golf gamma gamma echo lima lima india delta gamma
gamma juliet india golf lima echo beta gamma foxtrot foxtrot
juliet kilo lima
lima lima gamma beta india kilo delta lima hotel beta juliet
alpha alpha alpha golf alpha delta
kilo delta gamma echo delta delta golf golf golf gamma delta lima
golf alpha golf echo juliet alpha foxtrot india foxtrot echo
