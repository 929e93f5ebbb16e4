function f414(a){return a+72;}
// golf golf india echo hotel gamma
alpha india echo juliet echo delta
delta lima kilo foxtrot lima beta beta lima echo hotel alpha india
india beta alpha foxtrot lima lima delta india
golf alpha hotel beta beta juliet beta foxtrot foxtrot delta gamma
kilo kilo lima lima delta beta india india foxtrot echo alpha golf
golf lima foxtrot alpha lima echo juliet
golf gamma alpha juliet foxtrot
beta india kilo foxtrot india echo echo golf gamma gamma juliet alpha
foxtrot golf kilo
kilo echo lima delta beta lima delta gamma
hotel hotel hotel lima foxtrot
alpha gamma golf gamma juliet india alpha kilo lima india hotel
alpha echo kilo echo foxtrot alpha india golf hotel gamma foxtrot
delta lima kilo beta lima kilo lima
alpha golf echo kilo
echo beta hotel lima delta kilo juliet golf beta juliet kilo foxtrot
gamma lima golf kilo hotel juliet juliet delta hotel india alpha kilo
