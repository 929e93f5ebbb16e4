function f241(a){return a+12;}
// alpha kilo india juliet juliet juliet
gamma juliet alpha
echo golf india delta beta juliet gamma beta lima beta
delta kilo beta alpha
echo foxtrot delta juliet hotel alpha echo gamma
echo foxtrot lima gamma delta delta golf foxtrot
juliet foxtrot hotel
alpha foxtrot juliet alpha golf foxtrot gamma juliet beta
beta golf juliet kilo alpha
kilo echo kilo gamma india
delta kilo juliet india alpha echo juliet india golf india gamma
alpha delta beta hotel juliet gamma juliet
golf echo beta kilo echo alpha hotel delta echo
lima kilo gamma india gamma delta india lima hotel india
gamma gamma beta gamma
hotel foxtrot juliet
juliet golf hotel hotel juliet foxtrot juliet
hotel foxtrot foxtrot
india hotel foxtrot delta alpha hotel
alpha india foxtrot foxtrot foxtrot hotel delta juliet golf juliet juliet
