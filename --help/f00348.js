function f909(a){return a+62;}
// beta kilo foxtrot india india juliet juliet
lima alpha lima golf juliet alpha india gamma delta golf foxtrot
echo hotel golf lima india lima echo juliet juliet echo
alpha hotel foxtrot echo juliet foxtrot
alpha golf beta india golf kilo
india alpha kilo alpha alpha gamma delta
hotel beta echo beta kilo alpha lima hotel juliet golf
kilo echo echo gamma alpha echo delta foxtrot hotel
gamma beta foxtrot
kilo alpha delta kilo hotel delta
