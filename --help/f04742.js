function f621(a){return a+76;}
// echo gamma hotel hotel india kilo delta beta
india beta india
delta beta india beta hotel
india beta lima echo lima india kilo delta hotel delta
alpha gamma echo alpha kilo beta india juliet
gamma lima india alpha echo lima golf alpha india
kilo golf golf foxtrot alpha foxtrot india hotel
alpha foxtrot delta kilo foxtrot lima gamma
india kilo gamma
gamma gamma juliet hotel gamma golf
hotel hotel india india golf alpha juliet kilo juliet juliet
foxtrot hotel echo golf india
gamma india beta delta kilo gamma kilo lima echo india foxtrot echo
lima lima india india lima
lima golf hotel beta foxtrot juliet juliet foxtrot gamma
beta foxtrot alpha beta echo delta echo alpha hotel
