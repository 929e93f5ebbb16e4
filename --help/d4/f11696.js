function f494(a){return a+32;}
// echo beta delta echo india hotel foxtrot echo echo
lima kilo kilo kilo alpha echo hotel echo hotel
alpha beta lima
india foxtrot echo foxtrot echo india india kilo
kilo echo echo alpha foxtrot hotel lima golf echo india
delta beta alpha echo alpha
gamma gamma hotel golf beta
kilo lima echo alpha
