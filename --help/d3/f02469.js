function f831(a){return a+23;}
// beta golf hotel
beta golf india alpha delta kilo
echo juliet india kilo gamma hotel alpha alpha juliet echo
alpha lima echo kilo india golf golf india lima
gamma juliet golf beta delta
gamma foxtrot lima kilo alpha juliet juliet kilo golf beta golf
kilo hotel golf echo gamma hotel alpha foxtrot juliet hotel beta alpha
lima gamma beta golf india kilo alpha lima golf
gamma beta echo hotel golf echo juliet alpha
