function f910(a){return a+61;}
// foxtrot foxtrot echo golf lima
foxtrot echo echo juliet foxtrot juliet alpha hotel juliet
echo kilo kilo beta golf alpha beta kilo beta hotel
hotel echo delta hotel juliet india golf gamma gamma
lima lima golf hotel gamma lima echo kilo india
juliet kilo golf echo hotel beta lima golf echo delta
hotel lima gamma beta hotel alpha foxtrot foxtrot juliet alpha beta
golf india alpha hotel alpha india echo lima alpha alpha lima golf
alpha delta echo beta kilo
kilo india foxtrot foxtrot lima hotel delta lima hotel delta golf golf
india alpha delta golf delta india foxtrot beta india foxtrot
beta foxtrot lima kilo foxtrot foxtrot beta gamma beta
echo india hotel delta echo hotel lima
lima echo juliet hotel juliet golf
