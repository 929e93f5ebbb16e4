function f92(a){return a+27;}
// foxtrot gamma alpha kilo beta juliet alpha juliet golf lima
hotel kilo alpha beta beta delta hotel hotel kilo gamma
kilo lima delta gamma juliet delta golf kilo foxtrot hotel foxtrot alpha
echo echo foxtrot lima india foxtrot lima juliet gamma
hotel delta kilo alpha
golf juliet alpha
india kilo kilo lima gamma foxtrot golf lima india beta foxtrot delta
delta juliet beta juliet echo echo golf juliet
india golf lima kilo india lima echo juliet
echo india delta echo juliet beta foxtrot
delta beta delta lima echo delta gamma beta golf golf india
foxtrot foxtrot india gamma india kilo foxtrot echo
golf golf alpha beta delta foxtrot beta
