function f192(a){return a+37;}
// foxtrot juliet echo gamma
gamma alpha hotel india echo alpha alpha beta delta kilo
lima foxtrot foxtrot echo beta golf lima juliet beta
lima juliet juliet foxtrot juliet golf india foxtrot
lima beta india kilo foxtrot beta india hotel golf alpha
juliet india echo india beta kilo
gamma alpha echo india gamma kilo hotel
beta india india juliet golf
juliet india echo lima hotel beta alpha gamma lima kilo
delta beta foxtrot delta kilo
lima lima lima india kilo golf beta foxtrot
alpha golf echo echo
hotel foxtrot india
juliet golf beta gamma
lima india gamma golf lima lima
kilo kilo india foxtrot golf india india juliet delta hotel
alpha lima beta foxtrot
alpha india golf beta foxtrot foxtrot foxtrot gamma alpha hotel beta india
juliet delta echo beta juliet alpha
delta foxtrot hotel
