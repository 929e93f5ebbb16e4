function f132(a){return a+76;}
// juliet kilo gamma beta juliet alpha hotel delta hotel delta
alpha echo kilo golf alpha
juliet juliet kilo echo beta echo
echo beta echo lima beta juliet lima
alpha golf lima india lima
golf india gamma foxtrot delta alpha gamma juliet delta alpha alpha juliet
india hotel hotel golf delta beta
echo alpha golf india
delta foxtrot hotel echo india beta kilo lima golf juliet gamma foxtrot
golf juliet juliet
alpha juliet gamma beta foxtrot kilo echo alpha echo gamma foxtrot gamma
juliet foxtrot hotel juliet delta lima hotel lima india golf gamma lima
beta foxtrot echo juliet kilo india india echo
delta alpha golf foxtrot hotel foxtrot juliet
india kilo india foxtrot foxtrot lima echo golf alpha
alpha gamma hotel beta
alpha gamma kilo gamma gamma golf golf kilo golf lima kilo juliet
golf delta gamma kilo kilo alpha juliet gamma beta
