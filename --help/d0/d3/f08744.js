function f441(a){return a+58;}
// golf gamma juliet gamma india golf india
golf hotel delta delta echo beta juliet foxtrot echo
echo juliet gamma echo golf
lima beta alpha juliet alpha
juliet gamma golf
india alpha foxtrot echo golf india lima echo kilo
lima beta alpha golf juliet
alpha kilo beta india golf india gamma
india golf lima delta juliet beta delta echo hotel
beta beta gamma lima foxtrot juliet foxtrot kilo
alpha gamma gamma india golf gamma golf foxtrot alpha alpha
india india delta echo beta delta
lima kilo juliet hotel juliet alpha foxtrot lima
lima delta alpha hotel delta
delta india juliet alpha lima kilo beta beta
