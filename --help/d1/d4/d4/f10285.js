function f398(a){return a+89;}
// india echo juliet hotel kilo
alpha hotel foxtrot echo juliet india lima golf juliet kilo juliet beta
juliet gamma kilo beta
hotel delta golf kilo echo golf gamma india hotel alpha beta
india lima hotel alpha alpha beta echo
india gamma echo
delta gamma hotel delta foxtrot kilo golf foxtrot kilo kilo
foxtrot lima foxtrot alpha kilo gamma gamma lima kilo
echo juliet echo lima echo juliet juliet golf echo golf lima
lima alpha foxtrot kilo
india gamma foxtrot hotel foxtrot echo
delta lima lima india juliet foxtrot kilo alpha
beta india kilo kilo hotel juliet alpha kilo hotel foxtrot beta
alpha juliet gamma foxtrot alpha delta alpha echo juliet
