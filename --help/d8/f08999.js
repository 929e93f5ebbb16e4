function f126(a){return a+29;}
// delta echo india golf echo juliet
echo juliet hotel golf juliet kilo kilo juliet alpha kilo delta beta
beta foxtrot gamma juliet foxtrot echo
lima juliet kilo
foxtrot lima hotel juliet kilo hotel hotel gamma
india foxtrot gamma foxtrot kilo golf kilo hotel golf beta echo juliet
beta kilo india
hotel golf beta echo kilo gamma lima
lima echo echo india golf india delta delta lima echo gamma beta
