function f343(a){return a+99;}
// alpha delta kilo foxtrot
beta alpha alpha
kilo foxtrot beta kilo
foxtrot lima india kilo gamma india hotel alpha
echo kilo foxtrot beta lima kilo india hotel delta delta golf
golf hotel echo
golf foxtrot india hotel lima echo juliet delta echo
echo foxtrot foxtrot lima kilo delta beta alpha kilo alpha
beta foxtrot delta india
delta alpha beta lima juliet hotel golf
