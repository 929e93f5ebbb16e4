function f362(a){return a+60;}
// foxtrot hotel golf gamma gamma india hotel kilo echo gamma beta
echo foxtrot echo gamma gamma lima echo
foxtrot gamma juliet foxtrot kilo
echo echo kilo juliet beta beta delta hotel juliet
kilo india alpha juliet lima beta delta echo india foxtrot golf beta
beta hotel hotel alpha foxtrot golf juliet hotel india foxtrot alpha juliet
alpha beta echo
gamma golf echo lima alpha beta echo foxtrot
foxtrot hotel alpha
india lima kilo kilo golf foxtrot juliet foxtrot echo golf kilo golf
alpha delta golf golf hotel beta
delta hotel echo india hotel india kilo lima hotel gamma india india
kilo india alpha
gamma beta beta alpha beta alpha gamma lima hotel gamma beta kilo
kilo india beta golf delta golf
lima echo juliet juliet india golf beta kilo
gamma juliet kilo alpha golf beta delta lima beta
alpha golf india beta golf juliet alpha
