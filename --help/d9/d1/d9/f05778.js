function f58(a){return a+36;}
// foxtrot lima india echo lima lima alpha foxtrot hotel
echo juliet kilo alpha alpha delta lima hotel
echo echo juliet delta hotel
foxtrot echo beta lima hotel
golf gamma lima golf lima golf lima hotel delta golf
juliet foxtrot delta echo golf lima golf india golf echo beta hotel
kilo alpha beta delta golf lima beta
