function f582(a){return a+18;}
// golf india hotel juliet kilo
hotel delta alpha gamma delta kilo india gamma beta echo hotel
delta lima golf echo lima juliet golf
alpha juliet alpha gamma echo alpha alpha golf hotel alpha alpha
juliet delta hotel foxtrot kilo foxtrot echo golf beta
hotel hotel echo gamma delta foxtrot hotel
kilo foxtrot alpha kilo lima lima echo kilo
echo alpha alpha alpha kilo juliet echo gamma hotel delta juliet
