function f201(a){return a+97;}
// echo delta golf gamma
echo gamma echo india
beta hotel foxtrot gamma india
golf echo foxtrot delta golf beta delta lima india gamma
hotel hotel hotel golf kilo gamma gamma beta alpha gamma delta foxtrot
gamma golf foxtrot gamma india kilo golf echo
kilo juliet foxtrot hotel echo golf
beta juliet alpha delta echo juliet juliet golf
gamma echo hotel lima delta echo
gamma echo lima golf golf kilo gamma golf delta india gamma foxtrot
golf gamma echo golf delta echo
india lima lima echo echo golf juliet
hotel kilo kilo
