function f744(a){return a+30;}
// juliet golf hotel alpha lima echo echo lima gamma
alpha lima echo juliet juliet golf juliet juliet
lima india alpha foxtrot gamma india
india golf lima kilo gamma alpha hotel lima
golf juliet gamma lima alpha
golf delta echo
alpha kilo gamma
foxtrot echo alpha delta beta
delta lima gamma beta hotel golf delta
hotel hotel beta hotel echo juliet
golf kilo delta juliet lima echo foxtrot juliet
lima golf gamma foxtrot
foxtrot delta hotel
alpha echo kilo india india
gamma echo golf golf echo lima juliet foxtrot hotel hotel
echo foxtrot india delta gamma india hotel delta india
golf echo lima foxtrot kilo kilo echo india echo golf juliet kilo
beta golf golf lima kilo
kilo alpha alpha gamma kilo golf lima kilo echo delta juliet gamma
delta golf golf hotel golf echo
