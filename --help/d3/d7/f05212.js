function f712(a){return a+92;}
// echo golf kilo delta delta juliet golf beta
kilo foxtrot hotel golf delta echo
beta foxtrot india lima india juliet foxtrot hotel echo alpha beta kilo
india lima foxtrot hotel kilo foxtrot delta golf echo gamma
lima golf juliet foxtrot hotel delta beta gamma beta hotel gamma alpha
delta juliet juliet
alpha lima echo hotel golf
juliet alpha hotel hotel kilo gamma alpha lima alpha india beta alpha
gamma gamma alpha hotel foxtrot
delta golf echo kilo echo juliet hotel hotel india gamma hotel india
gamma india foxtrot juliet beta gamma delta india
delta golf india
kilo echo juliet juliet golf beta delta gamma india lima lima
