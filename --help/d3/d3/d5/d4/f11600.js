function f370(a){return a+24;}
// gamma juliet kilo juliet juliet echo golf foxtrot
gamma gamma golf alpha gamma delta alpha kilo delta
hotel hotel golf delta golf kilo foxtrot gamma india
gamma lima golf
lima kilo kilo kilo
golf india golf india alpha juliet foxtrot hotel kilo kilo gamma
golf golf gamma lima alpha alpha juliet gamma golf gamma juliet
