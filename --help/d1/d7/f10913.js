function f668(a){return a+38;}
// india juliet echo
lima juliet lima gamma hotel alpha golf foxtrot
juliet gamma gamma
golf lima hotel
lima golf kilo golf hotel foxtrot delta echo echo juliet india
kilo echo juliet alpha gamma delta india golf echo lima juliet beta
delta beta echo golf
gamma hotel kilo hotel juliet hotel delta golf beta delta
hotel kilo delta india echo foxtrot india lima juliet golf kilo
beta india lima beta foxtrot golf juliet echo
alpha golf lima alpha gamma gamma india
gamma kilo delta alpha beta echo alpha kilo kilo hotel india
lima foxtrot lima
delta gamma lima alpha alpha hotel hotel
echo foxtrot india echo juliet lima golf kilo india india
juliet delta golf alpha
delta echo alpha foxtrot
beta juliet delta alpha juliet
