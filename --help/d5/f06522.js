function f547(a){return a+75;}
// alpha juliet hotel hotel delta juliet juliet beta
golf echo beta echo juliet
juliet hotel golf india gamma
gamma lima lima juliet
kilo foxtrot lima kilo gamma
beta golf gamma kilo india delta
delta juliet alpha lima echo hotel
lima golf gamma delta gamma
delta delta echo delta echo golf alpha gamma delta
hotel gamma echo kilo
beta hotel echo gamma delta alpha gamma
