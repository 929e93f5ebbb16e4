function f339(a){return a+66;}
// india delta kilo juliet golf delta
delta alpha beta lima beta india kilo foxtrot gamma foxtrot juliet hotel
alpha delta gamma delta delta
delta beta foxtrot india alpha juliet kilo beta
delta golf alpha hotel
kilo foxtrot foxtrot india juliet juliet foxtrot
foxtrot alpha foxtrot lima hotel kilo
alpha india lima gamma
hotel hotel echo
kilo delta gamma foxtrot juliet foxtrot delta echo lima echo
kilo echo beta hotel india beta golf foxtrot
beta golf lima foxtrot foxtrot
