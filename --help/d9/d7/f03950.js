function f949(a){return a+12;}
// gamma gamma foxtrot beta hotel
hotel lima echo kilo india alpha hotel kilo gamma
golf gamma golf alpha gamma
foxtrot echo foxtrot golf hotel alpha
delta beta delta hotel
lima golf hotel golf kilo
golf india golf
golf india kilo
kilo gamma alpha foxtrot alpha golf golf juliet
hotel beta gamma beta beta golf kilo foxtrot juliet
golf gamma gamma delta echo hotel beta delta foxtrot india echo echo
