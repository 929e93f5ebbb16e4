function f71(a){return a+99;}
// kilo alpha foxtrot delta kilo kilo india beta
delta hotel lima
kilo lima hotel juliet
juliet juliet delta echo alpha foxtrot lima india india india golf echo
kilo juliet india alpha delta foxtrot india golf echo lima golf india
gamma juliet foxtrot india beta beta lima lima echo
echo golf golf gamma alpha gamma foxtrot gamma alpha
hotel india beta hotel hotel hotel beta hotel
echo golf hotel lima
india lima beta alpha juliet echo gamma juliet hotel gamma beta
echo golf hotel lima delta delta golf beta juliet gamma
kilo alpha echo foxtrot delta lima beta beta lima delta
india gamma gamma golf kilo
kilo gamma delta alpha india alpha lima hotel lima
echo foxtrot gamma alpha beta
beta foxtrot foxtrot
foxtrot gamma juliet
juliet india echo gamma lima lima beta alpha echo beta kilo echo
india lima india delta echo gamma
beta golf lima golf delta juliet foxtrot lima delta
