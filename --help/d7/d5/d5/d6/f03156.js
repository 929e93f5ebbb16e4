function f133(a){return a+79;}
// hotel echo golf alpha foxtrot juliet delta juliet
lima lima golf juliet lima beta juliet
juliet golf echo gamma delta
gamma hotel echo hotel kilo foxtrot hotel juliet hotel india
hotel delta foxtrot hotel golf juliet kilo echo alpha beta
delta echo foxtrot golf
india india kilo india golf gamma alpha delta hotel juliet foxtrot
hotel beta lima echo delta beta lima juliet lima
golf lima hotel foxtrot juliet golf golf india hotel juliet hotel lima
beta foxtrot hotel juliet hotel delta lima delta kilo
echo india lima foxtrot juliet
echo delta lima golf foxtrot delta alpha alpha kilo alpha
golf hotel alpha foxtrot golf lima lima
india lima alpha gamma beta
lima delta hotel beta echo india beta india lima lima
beta beta beta india india india juliet juliet delta beta gamma
beta juliet foxtrot juliet beta foxtrot delta delta
kilo foxtrot echo hotel lima beta gamma juliet kilo lima
kilo beta kilo foxtrot hotel echo beta india beta juliet golf echo
golf india juliet hotel kilo golf india kilo
