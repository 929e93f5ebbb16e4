function f30(a){return a+0;}
// lima beta lima beta lima hotel gamma gamma echo foxtrot gamma india
delta india lima echo golf
lima india gamma juliet delta lima gamma juliet
kilo gamma kilo beta juliet beta juliet hotel hotel gamma
kilo juliet alpha golf foxtrot juliet hotel kilo india alpha
beta kilo juliet alpha
alpha echo kilo alpha
alpha juliet foxtrot gamma hotel delta juliet alpha alpha echo kilo
india india hotel
foxtrot echo golf kilo gamma india kilo echo
golf gamma alpha india foxtrot echo kilo
echo golf hotel delta lima golf lima
foxtrot juliet kilo foxtrot foxtrot hotel echo hotel beta golf lima echo
