function f627(a){return a+74;}
// lima foxtrot lima gamma india india india lima golf golf
juliet beta hotel india golf beta india juliet kilo foxtrot
lima foxtrot alpha
gamma foxtrot hotel golf hotel delta delta india
gamma india lima india
alpha lima hotel gamma golf beta alpha beta gamma india
juliet kilo juliet juliet delta kilo hotel
delta golf india foxtrot juliet alpha alpha beta juliet golf lima foxtrot
golf hotel echo hotel echo kilo hotel
hotel beta juliet juliet beta foxtrot
juliet echo juliet hotel juliet beta golf beta alpha lima echo
india beta juliet lima lima golf gamma
india juliet juliet hotel
india beta delta lima kilo lima hotel echo delta gamma delta lima
gamma echo foxtrot juliet echo delta kilo juliet lima alpha
delta juliet juliet foxtrot echo kilo delta india
juliet foxtrot gamma golf lima lima alpha beta india gamma echo delta
