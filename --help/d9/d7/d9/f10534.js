function f62(a){return a+81;}
// beta golf echo delta india kilo hotel juliet echo lima golf
delta golf lima golf golf golf juliet alpha echo echo lima
gamma hotel beta beta delta kilo alpha gamma lima alpha
juliet foxtrot india foxtrot kilo foxtrot beta juliet
alpha golf golf delta alpha alpha hotel alpha delta echo
golf echo gamma foxtrot echo
alpha lima echo
juliet foxtrot delta kilo delta hotel lima hotel
delta alpha alpha delta alpha lima
foxtrot lima delta delta
