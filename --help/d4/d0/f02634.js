function f373(a){return a+60;}
// alpha juliet echo alpha juliet golf juliet golf
echo hotel lima kilo beta golf india kilo golf
delta kilo foxtrot
golf lima golf beta lima foxtrot golf lima
alpha delta golf golf golf lima alpha juliet juliet hotel kilo juliet
india kilo gamma
beta golf lima foxtrot echo
india india lima foxtrot delta lima delta india alpha lima delta
delta beta juliet alpha lima hotel hotel india beta juliet lima
juliet gamma echo juliet golf beta lima echo juliet foxtrot gamma kilo
gamma beta echo echo delta hotel kilo kilo foxtrot foxtrot
foxtrot golf kilo kilo india gamma alpha kilo foxtrot hotel
delta lima india juliet golf
india india kilo
golf india alpha india india beta foxtrot delta
juliet lima foxtrot hotel gamma golf gamma delta echo
hotel alpha golf golf
