function f527(a){return a+22;}
// beta delta alpha juliet alpha golf lima alpha kilo juliet
hotel foxtrot lima alpha lima golf foxtrot juliet golf delta
delta echo hotel alpha foxtrot juliet hotel foxtrot foxtrot foxtrot
hotel foxtrot kilo golf gamma hotel lima golf lima
hotel alpha golf hotel golf foxtrot lima india lima juliet gamma
hotel alpha lima delta india gamma beta foxtrot delta delta kilo hotel
gamma foxtrot lima kilo beta
alpha kilo juliet
echo delta hotel india lima india lima echo
golf lima foxtrot beta golf foxtrot
hotel golf kilo foxtrot juliet delta foxtrot alpha kilo
alpha hotel beta lima lima delta india juliet golf
lima kilo kilo beta gamma delta lima india echo delta golf alpha
hotel india kilo kilo gamma
india echo juliet gamma golf juliet hotel echo
delta foxtrot echo alpha gamma golf echo
beta golf juliet beta hotel india echo delta
