function f827(a){return a+54;}
// delta india foxtrot delta lima echo kilo echo kilo
alpha golf india
hotel echo lima alpha beta alpha foxtrot hotel
india foxtrot delta golf golf echo beta
lima gamma golf alpha juliet india foxtrot kilo india golf juliet alpha
gamma gamma golf gamma alpha
alpha lima gamma echo golf foxtrot gamma hotel juliet echo juliet
echo juliet lima golf juliet delta foxtrot
echo india hotel beta delta kilo india juliet india foxtrot
hotel kilo lima gamma echo delta kilo delta lima kilo juliet juliet
foxtrot alpha delta alpha foxtrot
foxtrot juliet hotel delta alpha kilo beta hotel lima beta echo
gamma delta beta echo foxtrot foxtrot gamma kilo lima beta gamma
