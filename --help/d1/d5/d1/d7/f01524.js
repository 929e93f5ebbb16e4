function f97(a){return a+88;}
// india golf echo golf foxtrot hotel delta golf alpha beta gamma foxtrot
delta lima beta delta alpha gamma india gamma foxtrot
foxtrot alpha echo
gamma beta kilo kilo echo india kilo
beta kilo gamma foxtrot lima kilo beta
kilo foxtrot delta
beta gamma gamma hotel echo echo hotel alpha kilo delta lima
lima golf beta delta delta juliet india
juliet delta kilo hotel hotel golf hotel
golf alpha alpha beta golf lima
echo delta delta beta juliet beta kilo gamma kilo beta
lima juliet alpha juliet echo beta lima juliet hotel golf
juliet gamma alpha gamma delta beta india gamma hotel beta delta
lima foxtrot hotel hotel juliet juliet lima
kilo lima hotel golf alpha gamma
alpha golf juliet foxtrot
gamma delta india
juliet foxtrot india india delta hotel india foxtrot
