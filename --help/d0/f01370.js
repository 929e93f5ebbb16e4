function f774(a){return a+61;}
// india echo echo echo echo hotel juliet juliet hotel golf
echo golf kilo echo golf juliet foxtrot gamma kilo hotel
echo juliet alpha
juliet foxtrot hotel kilo echo gamma
alpha golf gamma juliet delta lima kilo echo
juliet alpha delta beta lima echo lima lima
foxtrot india india
india lima india golf golf lima golf juliet kilo lima
delta foxtrot delta echo echo delta hotel hotel
alpha echo kilo
golf beta hotel delta delta juliet echo kilo gamma
alpha golf beta gamma lima
hotel kilo gamma kilo lima
hotel echo delta
lima golf hotel kilo juliet
kilo india beta delta juliet delta juliet india alpha lima gamma
alpha golf juliet echo
