function f632(a){return a+41;}
// alpha gamma foxtrot echo kilo juliet hotel golf gamma gamma juliet alpha
delta juliet gamma hotel india delta
alpha beta kilo hotel hotel beta juliet kilo echo
delta beta india gamma hotel gamma beta alpha
gamma juliet lima kilo
hotel juliet golf india
gamma echo india kilo india hotel juliet delta alpha kilo beta
lima echo delta kilo lima
beta alpha hotel delta delta kilo gamma lima
golf gamma echo india delta golf india
hotel foxtrot beta lima hotel golf foxtrot golf echo
juliet beta lima hotel echo hotel juliet golf kilo delta foxtrot echo
gamma india foxtrot
golf juliet kilo hotel
india juliet kilo lima kilo delta hotel
beta lima gamma
beta alpha juliet foxtrot kilo gamma kilo delta delta
alpha hotel golf golf echo echo india
lima lima alpha juliet delta india
