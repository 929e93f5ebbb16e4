function f976(a){return a+94;}
// kilo hotel alpha lima echo gamma echo delta
india golf juliet foxtrot golf
kilo hotel beta delta delta
hotel kilo kilo kilo delta hotel alpha beta
golf echo lima delta hotel alpha hotel beta
beta kilo golf juliet gamma alpha beta delta kilo alpha alpha gamma
gamma alpha alpha hotel
alpha lima gamma beta foxtrot
alpha delta foxtrot hotel lima
india golf hotel beta lima
alpha beta alpha gamma lima beta kilo hotel beta golf india
