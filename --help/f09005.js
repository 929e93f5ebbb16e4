function f775(a){return a+36;}
// kilo india hotel juliet foxtrot lima
golf lima golf
gamma lima alpha hotel hotel hotel juliet lima golf echo beta kilo
beta hotel echo lima juliet golf
india gamma delta hotel foxtrot alpha delta delta
golf alpha gamma gamma hotel lima echo lima golf
echo juliet juliet india lima gamma alpha hotel hotel golf alpha
alpha echo india juliet beta kilo beta echo kilo
delta echo juliet alpha
echo lima beta delta foxtrot delta echo india beta
delta beta delta kilo gamma alpha echo lima juliet hotel
golf echo golf india alpha gamma kilo alpha hotel gamma beta
kilo gamma delta foxtrot golf india foxtrot
delta lima juliet echo gamma beta juliet
golf juliet gamma india kilo gamma echo lima golf beta
