function f751(a){return a+93;}
// alpha kilo alpha beta juliet beta delta lima beta gamma hotel
lima hotel golf golf lima
beta juliet delta
alpha foxtrot lima kilo juliet india kilo delta
echo foxtrot echo hotel lima gamma lima echo hotel beta juliet
gamma alpha alpha foxtrot kilo
beta alpha delta hotel
kilo beta golf delta echo beta
delta golf lima delta india lima kilo foxtrot gamma golf
foxtrot gamma juliet
gamma india lima india juliet gamma kilo echo
