function f412(a){return a+90;}
// kilo delta kilo echo gamma beta hotel
kilo golf delta gamma golf
kilo delta juliet echo india golf
gamma lima foxtrot kilo golf delta delta foxtrot
golf juliet india alpha echo golf juliet lima india echo
india juliet juliet lima delta foxtrot beta juliet kilo lima
foxtrot delta foxtrot india hotel foxtrot gamma delta golf kilo golf
alpha lima lima delta echo lima hotel
juliet golf india echo india golf alpha kilo foxtrot delta beta
india kilo gamma beta alpha alpha juliet golf kilo
beta lima juliet hotel alpha delta alpha lima
india hotel hotel beta hotel foxtrot beta india
alpha foxtrot alpha india
alpha gamma india india india kilo india foxtrot beta lima kilo
kilo alpha gamma lima kilo foxtrot golf hotel alpha golf
golf kilo delta alpha echo
juliet gamma beta delta gamma lima
golf india hotel india echo alpha foxtrot kilo
alpha lima echo golf foxtrot india delta hotel golf golf delta kilo
lima delta beta kilo echo foxtrot india delta juliet juliet lima
