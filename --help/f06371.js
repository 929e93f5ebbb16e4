function f693(a){return a+28;}
// hotel gamma alpha lima hotel
hotel alpha gamma beta juliet foxtrot foxtrot
kilo echo alpha india kilo
echo gamma hotel foxtrot hotel
hotel alpha foxtrot foxtrot lima hotel delta lima gamma india
beta juliet gamma echo kilo echo delta juliet kilo gamma
hotel echo kilo juliet
alpha lima alpha kilo delta alpha india golf foxtrot lima golf
golf delta hotel india golf india lima
kilo india alpha alpha juliet echo alpha beta
delta india golf lima juliet kilo
lima alpha foxtrot golf
gamma gamma kilo kilo lima hotel alpha alpha india
lima foxtrot golf beta alpha golf india india juliet juliet delta beta
gamma india golf echo hotel juliet
lima india kilo foxtrot juliet golf gamma delta hotel juliet echo
