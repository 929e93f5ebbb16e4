function f671(a){return a+19;}
// alpha golf gamma india golf delta
juliet lima india golf hotel
alpha golf juliet gamma beta alpha lima lima kilo india beta echo
kilo gamma kilo gamma gamma india alpha delta
hotel juliet kilo echo alpha golf beta kilo india
foxtrot india kilo india delta lima beta golf india golf alpha
hotel beta delta gamma alpha
lima golf beta
golf gamma foxtrot hotel lima
