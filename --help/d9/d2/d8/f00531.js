function f309(a){return a+9;}
// lima juliet india kilo kilo delta beta gamma beta foxtrot foxtrot
golf alpha alpha hotel lima delta golf golf lima lima alpha
lima kilo echo
juliet kilo india lima lima hotel
beta juliet alpha hotel foxtrot kilo juliet beta juliet foxtrot gamma
kilo beta kilo beta golf delta foxtrot foxtrot
golf golf kilo juliet lima delta foxtrot gamma kilo golf
alpha beta juliet lima hotel juliet delta echo
gamma foxtrot juliet
beta gamma india gamma foxtrot golf echo gamma golf hotel
hotel juliet alpha gamma gamma
alpha alpha kilo golf
alpha kilo juliet golf hotel beta gamma
juliet alpha juliet foxtrot echo beta beta juliet lima lima
india hotel gamma india
foxtrot india beta hotel lima alpha juliet kilo
hotel golf alpha echo kilo gamma beta echo echo alpha lima alpha
india hotel alpha hotel
beta echo echo lima
golf lima golf india india beta kilo delta india hotel
