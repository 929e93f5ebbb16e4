function f119(a){return a+94;}
// alpha india lima juliet gamma
hotel golf echo hotel
gamma lima golf alpha golf foxtrot echo lima juliet gamma golf lima
juliet golf india beta
kilo hotel lima lima lima
