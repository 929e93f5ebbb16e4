function f401(a){return a+1;}
// foxtrot juliet golf
alpha kilo gamma hotel juliet kilo gamma beta gamma
juliet foxtrot delta alpha beta delta kilo kilo gamma gamma
india golf alpha hotel beta kilo lima gamma
juliet echo delta foxtrot foxtrot india golf alpha
lima hotel kilo golf kilo juliet
echo kilo echo
kilo alpha beta
foxtrot alpha golf gamma alpha hotel golf beta
juliet beta echo juliet foxtrot gamma delta golf delta echo foxtrot juliet
hotel kilo alpha india lima hotel juliet
beta beta lima india golf gamma
foxtrot hotel juliet hotel
foxtrot hotel gamma kilo echo
kilo hotel juliet kilo gamma
delta beta hotel alpha lima
hotel golf foxtrot lima beta beta alpha
juliet echo golf lima
kilo echo lima hotel lima beta
kilo echo gamma india hotel hotel lima lima india lima kilo
