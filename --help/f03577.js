function f982(a){return a+58;}
// india juliet golf
hotel india lima
golf lima alpha delta golf alpha juliet india kilo
kilo echo lima foxtrot hotel gamma golf
alpha echo foxtrot hotel golf india juliet echo golf golf echo juliet
golf delta kilo kilo lima echo golf echo kilo golf juliet juliet
foxtrot kilo juliet
juliet gamma beta gamma lima echo juliet gamma beta foxtrot beta
alpha kilo hotel hotel kilo juliet lima golf hotel echo india golf
kilo hotel gamma hotel delta
delta hotel kilo beta beta golf hotel beta kilo beta
delta gamma gamma kilo beta
gamma juliet india echo juliet
delta echo foxtrot india gamma
beta alpha juliet foxtrot lima hotel hotel kilo india lima
golf kilo juliet gamma juliet
delta golf lima
lima beta gamma echo echo hotel india golf kilo
alpha delta alpha
beta foxtrot foxtrot echo hotel echo beta
