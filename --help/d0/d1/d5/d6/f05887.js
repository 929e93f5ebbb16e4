function f715(a){return a+87;}
// india hotel india delta foxtrot gamma juliet delta kilo
hotel lima delta hotel india lima delta foxtrot echo hotel
alpha alpha gamma alpha kilo golf india delta lima juliet hotel india
golf echo juliet gamma gamma foxtrot beta hotel delta alpha
beta gamma foxtrot echo lima india hotel beta gamma beta gamma alpha
lima kilo india echo gamma
delta india echo
juliet beta delta
kilo hotel lima echo delta
golf alpha lima alpha india beta foxtrot golf alpha juliet gamma hotel
kilo alpha echo gamma alpha beta gamma hotel delta hotel echo golf
beta gamma beta juliet alpha
india juliet kilo alpha kilo lima
foxtrot hotel beta golf gamma india echo kilo india beta foxtrot
india foxtrot alpha hotel
hotel delta gamma delta alpha echo foxtrot hotel kilo gamma juliet delta
gamma juliet india
kilo foxtrot juliet foxtrot
