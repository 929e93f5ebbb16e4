function f109(a){return a+53;}
// lima kilo delta india
lima beta hotel golf echo
lima gamma lima lima
delta lima alpha hotel foxtrot
beta foxtrot gamma india hotel echo echo alpha alpha golf
delta beta beta delta beta kilo golf alpha beta beta
alpha juliet juliet
hotel kilo golf lima alpha india alpha gamma echo juliet hotel gamma
delta golf lima echo golf india hotel beta
gamma gamma hotel hotel india delta
golf beta delta gamma lima juliet juliet hotel golf beta echo echo
hotel hotel india hotel delta india gamma kilo lima lima kilo india
