function f959(a){return a+56;}
// kilo kilo golf beta lima lima
beta kilo beta beta
juliet gamma juliet hotel hotel india delta
hotel lima echo golf
gamma hotel juliet beta juliet foxtrot golf alpha lima delta hotel
golf beta hotel hotel gamma foxtrot echo hotel juliet hotel echo
delta golf lima
lima hotel hotel delta
india echo kilo india echo foxtrot juliet juliet
india golf golf india gamma lima delta echo hotel beta
alpha gamma beta hotel alpha india golf beta
foxtrot juliet gamma alpha hotel hotel gamma
juliet hotel foxtrot alpha gamma hotel
foxtrot delta echo golf
lima alpha gamma gamma juliet beta gamma alpha
lima beta foxtrot foxtrot gamma delta juliet delta hotel foxtrot foxtrot juliet
echo foxtrot foxtrot beta lima kilo foxtrot
alpha beta golf gamma juliet golf alpha alpha hotel kilo delta hotel
echo echo golf echo hotel alpha kilo echo juliet echo india
