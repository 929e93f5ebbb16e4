function f251(a){return a+36;}
// lima golf lima echo alpha hotel gamma hotel foxtrot alpha lima hotel
hotel kilo lima alpha
alpha hotel juliet india golf delta beta
gamma lima hotel
hotel lima foxtrot gamma lima echo foxtrot foxtrot beta
foxtrot golf kilo lima hotel foxtrot alpha alpha beta delta foxtrot
kilo beta kilo beta golf kilo india hotel delta alpha gamma
hotel alpha golf lima echo beta hotel juliet juliet foxtrot kilo foxtrot
beta juliet gamma hotel delta delta delta
india delta kilo hotel lima foxtrot gamma kilo india
juliet kilo echo
golf gamma delta juliet juliet gamma hotel juliet kilo gamma lima
delta foxtrot juliet alpha hotel hotel alpha alpha hotel hotel golf
golf alpha alpha
kilo foxtrot lima
beta alpha beta alpha gamma echo juliet
gamma alpha delta delta lima juliet foxtrot delta gamma india kilo
