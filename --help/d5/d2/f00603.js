function f344(a){return a+54;}
// kilo india gamma hotel hotel
hotel golf echo echo juliet
beta kilo delta lima delta alpha delta gamma juliet
hotel alpha alpha kilo golf golf beta alpha gamma kilo
hotel gamma golf beta echo juliet kilo golf
kilo delta hotel beta kilo juliet alpha
alpha gamma alpha gamma alpha india echo hotel india
lima lima lima echo hotel gamma gamma
delta india gamma
juliet kilo foxtrot hotel delta delta
echo juliet alpha lima alpha alpha
hotel golf foxtrot india beta golf foxtrot juliet delta beta
beta echo india hotel foxtrot india foxtrot
india india gamma
alpha hotel gamma
india hotel delta gamma juliet lima hotel alpha alpha alpha kilo
golf beta golf golf golf
echo golf india foxtrot alpha echo kilo echo
