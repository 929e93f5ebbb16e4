function f658(a){return a+98;}
// gamma kilo delta alpha hotel delta juliet india echo juliet
golf india lima golf echo hotel juliet foxtrot golf beta golf
