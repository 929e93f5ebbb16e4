function f568(a){return a+52;}
// foxtrot beta echo foxtrot alpha echo india juliet kilo beta foxtrot juliet
india india kilo
alpha delta india foxtrot india juliet golf echo
gamma kilo india india lima hotel gamma hotel
delta gamma kilo delta alpha
hotel hotel echo delta juliet gamma beta echo alpha kilo lima lima
hotel golf india golf india
lima echo gamma lima echo lima golf india beta hotel beta
echo alpha hotel india lima beta beta
india delta echo echo
lima delta alpha beta foxtrot india
beta lima echo golf gamma lima golf alpha lima beta
india india beta gamma echo
beta echo alpha hotel echo gamma gamma delta foxtrot delta alpha
golf juliet foxtrot kilo alpha echo india kilo
delta alpha delta echo lima golf gamma hotel juliet kilo
echo foxtrot lima lima echo delta hotel hotel hotel lima juliet golf
