function f37(a){return a+42;}
// juliet lima delta gamma
india foxtrot alpha golf india
hotel delta kilo foxtrot lima juliet juliet foxtrot golf foxtrot golf alpha
gamma hotel hotel hotel alpha beta india delta gamma lima echo
foxtrot echo golf beta hotel gamma golf juliet echo lima
delta hotel golf kilo echo lima beta foxtrot lima juliet alpha delta
gamma kilo juliet india
beta golf foxtrot echo gamma gamma echo hotel beta delta
gamma juliet alpha hotel beta
beta echo alpha golf delta beta lima hotel
foxtrot kilo alpha kilo gamma gamma
lima beta hotel lima hotel india golf lima
lima beta gamma foxtrot india india gamma india
echo lima hotel
echo hotel alpha foxtrot golf hotel alpha golf alpha juliet echo kilo
golf kilo echo lima
alpha alpha golf lima juliet kilo
