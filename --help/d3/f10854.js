function f930(a){return a+52;}
// beta lima hotel delta juliet hotel hotel beta gamma echo juliet
kilo golf india beta gamma golf beta golf delta juliet alpha hotel
alpha india foxtrot echo echo delta kilo beta
gamma echo lima
india hotel delta juliet echo hotel beta gamma foxtrot
gamma foxtrot echo gamma foxtrot delta
hotel golf gamma kilo beta beta gamma echo india alpha kilo juliet
kilo gamma delta gamma
india lima kilo beta hotel juliet alpha foxtrot golf gamma delta hotel
lima echo juliet hotel golf kilo lima alpha gamma lima lima
kilo delta lima hotel kilo india foxtrot alpha gamma
