function f564(a){return a+88;}
// foxtrot lima beta juliet
gamma india alpha juliet foxtrot juliet foxtrot beta kilo
india juliet hotel beta gamma juliet gamma juliet golf
foxtrot gamma golf
juliet alpha delta india india juliet juliet foxtrot
kilo beta gamma
kilo golf foxtrot kilo hotel echo delta india lima foxtrot hotel echo
juliet echo golf juliet delta golf lima echo lima
hotel hotel foxtrot hotel india echo india echo india alpha golf hotel
lima golf kilo delta echo
kilo juliet juliet echo kilo india golf hotel beta india kilo kilo
juliet lima alpha foxtrot
alpha hotel kilo hotel gamma echo
