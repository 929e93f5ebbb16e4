function f309(a){return a+32;}
// beta beta beta foxtrot foxtrot golf beta gamma kilo
kilo delta juliet foxtrot foxtrot echo echo
hotel echo beta
delta foxtrot hotel juliet gamma kilo beta
lima juliet india hotel india gamma echo hotel hotel
golf echo lima foxtrot kilo juliet
kilo kilo lima juliet
gamma beta lima hotel delta lima
hotel gamma gamma lima echo echo lima lima delta delta kilo
golf alpha alpha juliet foxtrot juliet foxtrot
gamma india lima juliet
golf hotel hotel echo india gamma
