function f291(a){return a+42;}
// echo beta kilo golf golf juliet hotel hotel
echo foxtrot hotel gamma delta gamma gamma golf juliet gamma foxtrot hotel
hotel echo gamma
golf india foxtrot gamma india kilo foxtrot
beta gamma juliet gamma alpha juliet alpha golf hotel echo lima
beta delta echo delta
kilo delta hotel hotel hotel delta
golf lima beta echo
hotel india gamma delta kilo foxtrot kilo india gamma
hotel india juliet
echo beta kilo foxtrot alpha kilo kilo alpha delta
juliet kilo hotel
foxtrot echo alpha beta beta gamma kilo hotel echo
golf alpha delta echo gamma delta hotel gamma foxtrot hotel gamma india
kilo beta golf gamma foxtrot hotel
