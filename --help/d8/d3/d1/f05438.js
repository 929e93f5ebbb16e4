function f272(a){return a+51;}
// juliet alpha beta alpha hotel delta alpha alpha juliet golf kilo
alpha golf delta
kilo hotel alpha lima juliet
beta delta kilo beta
hotel juliet beta gamma echo
beta golf foxtrot golf lima hotel
kilo alpha kilo delta
gamma kilo beta delta delta lima kilo alpha juliet juliet foxtrot
