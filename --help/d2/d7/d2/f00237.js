function f946(a){return a+47;}
// foxtrot beta echo
foxtrot india india delta
golf india delta beta
gamma echo hotel
beta lima hotel foxtrot gamma
gamma juliet gamma delta lima delta india echo
golf echo hotel juliet echo golf foxtrot hotel
juliet lima foxtrot gamma lima juliet kilo delta gamma india foxtrot
juliet gamma delta juliet alpha
alpha beta golf
hotel hotel delta gamma golf delta hotel echo juliet hotel
gamma delta golf beta alpha
kilo foxtrot golf alpha echo juliet foxtrot alpha foxtrot hotel
india golf delta golf gamma lima echo echo hotel hotel
alpha alpha delta golf
hotel foxtrot beta kilo golf foxtrot beta golf hotel beta
alpha lima echo india india kilo foxtrot foxtrot
juliet gamma delta juliet gamma
juliet golf foxtrot
