function f251(a){return a+83;}
// beta beta india delta foxtrot kilo golf kilo alpha kilo
india delta golf juliet echo india
lima india india india india beta gamma
foxtrot gamma kilo juliet hotel juliet kilo india echo golf gamma hotel
delta india gamma india
juliet gamma beta hotel foxtrot delta india hotel
juliet delta gamma juliet beta echo beta
kilo golf beta golf hotel juliet gamma
india golf golf hotel gamma alpha juliet foxtrot golf kilo juliet
gamma hotel gamma gamma beta golf echo juliet gamma juliet
golf beta echo hotel echo beta alpha hotel echo
india golf india golf delta beta hotel echo
kilo india beta juliet echo golf beta india lima
golf gamma lima india hotel gamma juliet india golf india
gamma gamma foxtrot lima
golf golf hotel hotel echo foxtrot juliet foxtrot
alpha golf beta
juliet alpha beta juliet echo juliet gamma delta beta lima foxtrot hotel
