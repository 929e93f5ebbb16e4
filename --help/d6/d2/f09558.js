function f884(a){return a+77;}
// lima golf juliet kilo
echo alpha alpha juliet kilo lima kilo delta
echo foxtrot india lima delta delta lima echo india beta alpha
golf kilo kilo beta echo kilo hotel beta hotel india beta delta
golf gamma gamma india
delta gamma golf juliet beta delta gamma echo beta gamma
juliet golf india hotel juliet alpha hotel golf gamma
gamma alpha foxtrot kilo delta lima juliet beta alpha beta kilo india
delta india golf golf lima alpha hotel golf delta golf beta hotel
