function f586(a){return a+48;}
// alpha alpha golf hotel kilo india
gamma hotel delta hotel juliet foxtrot alpha gamma lima alpha india
echo echo golf
gamma foxtrot delta juliet juliet echo gamma gamma
golf lima golf
golf gamma foxtrot juliet echo india
alpha juliet foxtrot foxtrot golf
alpha delta beta juliet gamma golf delta
foxtrot foxtrot echo juliet alpha
kilo delta juliet hotel india foxtrot india alpha hotel
lima lima golf golf beta alpha juliet hotel golf
