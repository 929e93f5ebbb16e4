function f360(a){return a+28;}
// beta kilo echo foxtrot juliet foxtrot india gamma juliet golf
kilo echo gamma lima hotel alpha golf delta golf
gamma delta beta gamma india
foxtrot foxtrot india juliet golf gamma gamma echo india juliet alpha gamma
gamma beta echo golf lima hotel gamma lima echo
golf foxtrot delta juliet
juliet gamma echo delta beta juliet echo golf
juliet foxtrot echo india lima
juliet gamma alpha kilo delta kilo alpha golf echo hotel
alpha delta beta foxtrot delta alpha kilo alpha beta echo lima
golf delta echo lima india gamma delta hotel beta alpha foxtrot
