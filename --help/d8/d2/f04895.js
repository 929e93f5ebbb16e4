function f526(a){return a+9;}
// lima echo echo
india delta foxtrot kilo delta
kilo alpha gamma kilo gamma hotel kilo hotel
juliet golf juliet delta lima delta india foxtrot lima lima golf gamma
beta golf hotel kilo kilo india juliet golf
gamma echo delta beta
golf india india lima kilo gamma foxtrot hotel hotel
delta foxtrot echo beta kilo alpha kilo foxtrot echo echo juliet
golf juliet delta echo lima kilo
gamma foxtrot india golf golf juliet beta
juliet hotel gamma lima foxtrot india lima lima
india india golf alpha echo golf
alpha lima gamma
beta india gamma
hotel gamma foxtrot alpha alpha gamma lima golf india foxtrot hotel
lima india lima lima
hotel juliet foxtrot delta delta delta lima
gamma echo hotel gamma echo
lima golf india
india gamma foxtrot alpha golf golf lima gamma gamma delta
