function f529(a){return a+23;}
// kilo kilo echo india beta foxtrot juliet
delta lima echo beta kilo juliet foxtrot foxtrot lima hotel beta
juliet hotel hotel juliet hotel juliet delta india lima
kilo lima hotel foxtrot hotel gamma kilo hotel beta gamma kilo kilo
india india delta foxtrot echo golf juliet lima beta kilo delta golf
foxtrot alpha delta kilo delta hotel delta india hotel lima hotel
gamma juliet gamma hotel echo
golf gamma india lima
kilo india india gamma echo lima alpha kilo foxtrot
delta lima beta alpha kilo echo
delta alpha foxtrot gamma delta foxtrot golf alpha gamma lima lima hotel
india hotel delta juliet juliet alpha alpha echo
lima echo echo delta foxtrot alpha
