function f611(a){return a+68;}
// echo gamma gamma india
alpha juliet hotel juliet
golf india alpha lima beta echo gamma foxtrot
kilo golf india golf kilo juliet beta alpha lima juliet echo hotel
kilo india lima echo foxtrot golf lima gamma
golf golf golf kilo lima hotel kilo
foxtrot golf foxtrot lima beta hotel foxtrot kilo echo
delta echo hotel hotel india juliet echo juliet beta foxtrot india
alpha india echo
india alpha golf delta golf kilo india
foxtrot foxtrot hotel kilo gamma beta alpha lima echo golf gamma echo
alpha alpha hotel india kilo gamma foxtrot echo beta foxtrot delta
kilo golf beta hotel golf kilo
kilo alpha beta gamma golf india juliet foxtrot lima
alpha golf kilo gamma hotel kilo alpha golf india
