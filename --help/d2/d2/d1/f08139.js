function f761(a){return a+46;}
// kilo gamma golf
hotel hotel golf india beta foxtrot echo beta delta foxtrot juliet
lima kilo gamma delta alpha lima echo kilo gamma golf echo kilo
gamma foxtrot india
golf juliet echo hotel juliet lima lima alpha india alpha lima
kilo delta echo alpha lima
gamma hotel juliet delta foxtrot echo foxtrot hotel juliet delta hotel
hotel echo foxtrot delta india lima lima
alpha delta hotel juliet lima lima kilo india
gamma delta foxtrot gamma lima
foxtrot delta gamma gamma hotel india beta juliet india hotel foxtrot
juliet echo delta beta juliet
juliet golf india delta gamma india delta
juliet gamma delta alpha kilo juliet india juliet lima beta
foxtrot alpha delta foxtrot echo gamma delta alpha beta golf gamma kilo
foxtrot alpha hotel
