function f961(a){return a+72;}
// hotel hotel kilo juliet golf gamma
delta hotel lima
golf gamma beta alpha kilo juliet alpha hotel hotel foxtrot
lima echo foxtrot alpha delta alpha beta india
golf delta juliet kilo beta
alpha gamma foxtrot alpha echo kilo delta beta lima golf
kilo india juliet echo alpha gamma gamma delta echo gamma
lima foxtrot echo gamma beta
hotel alpha alpha lima juliet hotel hotel
lima juliet delta lima hotel beta
lima hotel india
echo alpha kilo kilo alpha
hotel lima beta
