function f428(a){return a+50;}
// golf lima alpha delta foxtrot beta
golf beta foxtrot kilo foxtrot gamma
delta alpha echo
hotel golf india alpha
juliet juliet alpha echo lima golf echo hotel
india kilo echo hotel
juliet kilo alpha golf delta
delta beta kilo gamma kilo lima echo alpha gamma delta
hotel golf gamma golf alpha
foxtrot india hotel alpha lima golf
