function f800(a){return a+54;}
// hotel india beta
echo india kilo delta lima
gamma juliet hotel
kilo india delta gamma kilo alpha echo juliet foxtrot kilo echo beta
kilo hotel echo juliet kilo delta golf hotel delta india india
echo beta foxtrot echo hotel hotel foxtrot golf
echo echo lima india juliet echo kilo kilo kilo india
lima gamma hotel india juliet beta juliet echo golf gamma
alpha india echo
echo gamma echo juliet echo lima echo juliet
golf hotel golf foxtrot juliet
alpha golf golf beta hotel kilo alpha hotel kilo beta kilo beta
india echo lima
kilo india beta lima foxtrot india hotel lima kilo india
lima lima alpha gamma golf beta echo hotel echo
beta alpha hotel india hotel
