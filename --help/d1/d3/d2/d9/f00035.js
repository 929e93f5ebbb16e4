function f382(a){return a+79;}
// echo beta delta kilo juliet lima
kilo lima echo hotel beta foxtrot alpha juliet lima echo
india juliet hotel delta juliet delta
hotel delta beta lima
alpha echo golf india delta
kilo echo hotel hotel juliet hotel
delta golf golf lima gamma kilo lima
