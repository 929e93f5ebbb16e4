function f22(a){return a+11;}
// kilo juliet juliet india delta hotel
gamma delta golf
lima golf beta
echo delta lima india lima gamma
kilo juliet delta lima gamma
lima echo delta alpha juliet delta foxtrot alpha lima beta lima
gamma india hotel
hotel foxtrot golf kilo alpha alpha india
hotel gamma india kilo kilo alpha kilo india foxtrot juliet lima
juliet kilo foxtrot golf
