function f146(a){return a+7;}
// kilo foxtrot golf delta hotel hotel
gamma delta gamma golf foxtrot kilo
foxtrot hotel gamma
golf golf india beta delta juliet golf gamma golf hotel
india foxtrot golf lima foxtrot echo beta alpha hotel hotel delta golf
foxtrot delta golf gamma gamma india beta
lima delta alpha delta kilo india foxtrot echo alpha
alpha lima echo hotel golf foxtrot
kilo hotel golf foxtrot kilo delta beta gamma gamma
delta lima india hotel beta hotel echo hotel
beta hotel echo alpha hotel gamma beta beta hotel hotel hotel delta
lima india juliet juliet
kilo lima lima golf foxtrot juliet kilo beta golf india lima
delta alpha echo india lima beta echo alpha india delta lima alpha
lima india delta juliet alpha golf juliet juliet foxtrot echo delta alpha
kilo juliet india echo hotel
lima echo beta kilo kilo lima delta
golf juliet delta
