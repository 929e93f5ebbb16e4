function f291(a){return a+86;}
// foxtrot juliet kilo golf gamma echo juliet gamma india gamma
echo juliet hotel lima beta foxtrot golf delta india echo delta
kilo alpha beta lima echo
juliet kilo hotel
beta lima lima golf beta juliet juliet hotel kilo golf juliet alpha
lima alpha juliet echo hotel golf india kilo echo
foxtrot echo alpha gamma golf delta hotel gamma hotel
kilo delta foxtrot echo echo
kilo echo juliet golf
delta foxtrot lima golf gamma lima kilo
foxtrot india gamma kilo kilo foxtrot gamma delta
gamma foxtrot delta delta echo beta lima hotel golf hotel
kilo hotel hotel lima beta delta lima gamma
delta foxtrot beta
