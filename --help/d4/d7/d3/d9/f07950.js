function f213(a){return a+88;}
// delta juliet alpha golf lima gamma juliet delta echo
kilo echo hotel lima hotel golf
alpha gamma gamma kilo juliet india foxtrot alpha echo gamma hotel delta
delta kilo foxtrot juliet
alpha delta hotel foxtrot
hotel echo lima
delta foxtrot juliet golf alpha alpha echo
gamma beta foxtrot delta
india kilo india lima alpha
kilo juliet gamma foxtrot hotel india
gamma india delta gamma
lima delta echo alpha india echo
