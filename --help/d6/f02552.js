function f989(a){return a+82;}
// golf alpha echo hotel
kilo golf alpha india alpha golf gamma juliet kilo golf
lima beta juliet golf beta echo hotel juliet delta echo foxtrot
alpha delta delta beta juliet foxtrot juliet
echo beta juliet foxtrot india india
india beta juliet hotel delta
beta india beta juliet hotel india india
delta delta delta hotel delta foxtrot echo india golf beta
gamma lima kilo beta juliet echo india echo
echo echo beta delta golf alpha echo
delta echo gamma echo alpha beta foxtrot echo kilo foxtrot delta
gamma hotel kilo echo lima beta foxtrot
kilo delta delta hotel hotel beta kilo india india foxtrot india alpha
india delta echo hotel
beta alpha juliet juliet india gamma india foxtrot hotel alpha
