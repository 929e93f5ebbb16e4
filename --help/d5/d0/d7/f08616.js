function f966(a){return a+11;}
// gamma kilo kilo hotel gamma golf echo beta gamma juliet
foxtrot gamma lima echo echo gamma golf india juliet hotel beta delta
lima echo juliet india juliet india delta hotel
kilo foxtrot golf delta golf lima hotel echo juliet
juliet hotel juliet echo lima beta foxtrot alpha india foxtrot india
foxtrot hotel delta alpha beta
beta gamma delta hotel hotel golf echo beta
lima delta echo delta golf beta juliet juliet alpha alpha alpha
gamma beta delta alpha delta
lima kilo hotel gamma hotel alpha
lima gamma lima juliet hotel foxtrot golf hotel kilo echo
beta kilo lima delta kilo delta hotel gamma
gamma alpha kilo
lima gamma echo alpha lima
