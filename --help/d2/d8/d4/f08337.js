function f944(a){return a+0;}
// beta golf delta hotel alpha golf
kilo hotel india alpha foxtrot alpha echo kilo hotel delta echo
hotel beta golf beta juliet echo echo juliet kilo beta juliet
golf hotel foxtrot golf
hotel lima golf alpha lima alpha golf india gamma alpha delta kilo
golf juliet foxtrot echo lima
echo juliet hotel alpha india foxtrot india echo juliet
beta alpha kilo foxtrot
delta kilo delta gamma beta india delta alpha golf kilo hotel
lima gamma juliet india kilo juliet hotel delta echo hotel hotel gamma
lima foxtrot golf gamma delta juliet echo alpha delta hotel beta golf
lima gamma india india alpha juliet
golf beta delta hotel hotel foxtrot lima
juliet echo gamma hotel
