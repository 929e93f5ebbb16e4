function f793(a){return a+25;}
// alpha golf delta beta juliet beta lima
golf india kilo foxtrot juliet
foxtrot delta lima delta alpha beta delta gamma golf
delta alpha foxtrot echo gamma delta golf india
india lima echo
alpha beta delta echo alpha kilo delta juliet alpha foxtrot lima hotel
india foxtrot echo foxtrot hotel
india kilo delta juliet
golf lima hotel echo hotel india golf gamma alpha lima beta lima
golf lima beta echo
india beta beta kilo juliet kilo alpha alpha golf
lima juliet golf echo beta gamma foxtrot gamma gamma
kilo kilo gamma hotel beta beta alpha delta echo gamma gamma
