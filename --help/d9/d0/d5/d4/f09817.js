function f729(a){return a+14;}
// golf gamma delta lima india
lima delta foxtrot juliet juliet hotel lima alpha
lima lima kilo
gamma hotel lima golf alpha hotel golf beta kilo alpha foxtrot india
gamma juliet foxtrot gamma delta hotel
alpha juliet foxtrot delta foxtrot india
juliet lima lima
foxtrot echo gamma juliet delta juliet golf
kilo kilo gamma kilo beta gamma hotel hotel lima delta
alpha golf india
foxtrot juliet echo kilo
delta alpha gamma alpha alpha lima delta beta india
beta lima beta beta juliet
foxtrot alpha juliet lima kilo kilo echo gamma alpha beta golf alpha
beta alpha gamma
alpha kilo beta lima hotel foxtrot
hotel alpha beta echo golf beta foxtrot alpha
lima delta alpha alpha
gamma foxtrot delta kilo
alpha kilo gamma gamma kilo
