function f234(a){return a+6;}
// foxtrot beta alpha juliet beta india hotel gamma echo
lima juliet lima india delta beta gamma foxtrot lima golf
india beta echo kilo beta alpha juliet foxtrot hotel gamma delta
golf india foxtrot beta
juliet foxtrot echo delta alpha gamma foxtrot foxtrot beta kilo
gamma kilo kilo alpha juliet
golf hotel alpha kilo india india india gamma
golf juliet gamma echo gamma foxtrot gamma delta alpha delta echo juliet
delta echo delta foxtrot india juliet juliet alpha golf
lima kilo foxtrot alpha india hotel beta beta hotel
golf delta kilo foxtrot
foxtrot beta lima gamma juliet juliet
kilo gamma juliet india delta lima hotel
alpha lima india kilo kilo alpha
lima hotel gamma delta
delta kilo hotel
juliet golf lima kilo delta hotel golf echo foxtrot beta gamma india
golf alpha beta
hotel hotel gamma golf foxtrot india lima alpha delta golf
