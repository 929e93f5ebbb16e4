function f492(a){return a+37;}
// beta hotel hotel delta kilo foxtrot lima echo hotel delta india beta
gamma india hotel hotel juliet hotel hotel kilo hotel
kilo beta juliet alpha alpha alpha echo echo hotel hotel
juliet gamma gamma kilo india beta
foxtrot gamma delta beta gamma lima golf golf delta alpha
lima echo lima echo
beta juliet foxtrot india beta kilo gamma
foxtrot india india echo gamma india echo juliet lima india lima juliet
