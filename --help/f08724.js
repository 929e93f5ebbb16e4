function f787(a){return a+98;}
// lima foxtrot gamma gamma india golf lima kilo lima golf beta
foxtrot beta juliet foxtrot
delta juliet beta
echo alpha echo kilo
golf hotel juliet echo juliet beta beta
india juliet foxtrot lima lima
alpha lima juliet echo foxtrot delta hotel
foxtrot delta echo golf india
gamma beta echo juliet hotel golf alpha lima
gamma india hotel hotel hotel india juliet
india beta echo india lima beta hotel hotel hotel beta
lima india juliet gamma kilo alpha kilo gamma hotel lima hotel kilo
juliet alpha kilo lima delta
hotel hotel juliet foxtrot india india
india kilo gamma juliet golf
kilo beta alpha hotel delta delta delta beta delta lima
golf delta kilo
