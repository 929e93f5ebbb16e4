function f82(a){return a+15;}
// gamma gamma juliet echo beta india foxtrot echo kilo lima
golf alpha kilo foxtrot
foxtrot hotel echo juliet kilo lima gamma echo foxtrot echo golf india
alpha echo lima golf echo foxtrot hotel
beta gamma india delta golf india gamma echo beta lima echo india
beta kilo golf juliet foxtrot hotel gamma foxtrot gamma gamma lima
alpha gamma hotel delta india alpha echo juliet beta foxtrot juliet
hotel beta alpha foxtrot india alpha gamma lima india beta echo india
lima hotel beta echo golf india juliet gamma lima delta
golf echo juliet foxtrot golf alpha
