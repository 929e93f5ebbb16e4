function f123(a){return a+51;}
// echo juliet echo kilo kilo golf gamma
hotel echo beta hotel delta india gamma lima alpha juliet delta gamma
beta alpha delta delta beta gamma echo foxtrot kilo delta beta
alpha hotel delta gamma gamma gamma
kilo foxtrot india
india alpha kilo delta foxtrot alpha
juliet kilo golf beta beta echo beta kilo india lima
delta beta india
beta lima gamma gamma beta juliet delta alpha juliet
golf kilo india alpha juliet kilo golf india golf echo kilo
lima lima lima echo juliet gamma
echo foxtrot gamma alpha alpha lima alpha delta
foxtrot echo golf gamma foxtrot echo
kilo hotel golf golf india golf golf echo india
gamma golf juliet foxtrot gamma beta hotel echo lima juliet
kilo echo echo echo echo
india lima foxtrot echo kilo delta kilo hotel beta foxtrot golf beta
