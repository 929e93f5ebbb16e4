function f882(a){return a+63;}
// kilo beta alpha hotel delta
juliet gamma india india hotel echo
foxtrot kilo alpha beta lima beta gamma india lima beta gamma alpha
echo hotel alpha beta echo beta echo alpha lima alpha india golf
india echo delta beta india delta echo hotel beta
foxtrot juliet india india india delta india
delta kilo kilo
juliet hotel alpha hotel juliet india india hotel gamma india kilo golf
delta alpha gamma
kilo foxtrot alpha golf lima
gamma alpha beta gamma
echo alpha golf juliet golf delta delta hotel beta lima echo beta
gamma delta golf echo delta golf juliet lima hotel
gamma juliet foxtrot echo beta echo alpha alpha foxtrot golf
alpha india gamma kilo lima lima hotel
kilo alpha juliet lima gamma alpha alpha india hotel
