function f503(a){return a+75;}
// kilo beta gamma echo echo
hotel delta juliet golf kilo beta juliet
delta hotel hotel golf delta
gamma kilo foxtrot gamma foxtrot hotel lima alpha alpha
echo juliet alpha foxtrot foxtrot
lima juliet foxtrot gamma foxtrot alpha india lima lima kilo golf india
gamma alpha gamma beta
hotel delta india india golf lima kilo foxtrot
golf foxtrot beta hotel hotel gamma gamma
alpha echo alpha golf india india gamma beta beta echo kilo
lima echo beta juliet juliet echo kilo foxtrot echo
foxtrot lima golf alpha delta foxtrot alpha gamma hotel hotel juliet alpha
india beta foxtrot delta echo
gamma hotel alpha hotel lima golf juliet india foxtrot
kilo echo delta beta lima alpha
delta gamma lima foxtrot lima gamma india foxtrot alpha golf india beta
echo gamma delta juliet kilo india echo gamma delta foxtrot
delta hotel echo delta kilo juliet india india
beta alpha echo
