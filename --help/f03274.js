function f183(a){return a+49;}
// hotel beta gamma gamma delta lima echo lima juliet lima echo echo
lima foxtrot hotel golf lima gamma juliet
hotel lima alpha echo foxtrot india alpha hotel
gamma golf hotel lima
golf delta hotel
lima kilo gamma kilo india
beta lima lima gamma lima hotel india gamma alpha alpha
juliet echo lima kilo india alpha echo kilo kilo gamma
beta juliet golf golf delta delta delta delta gamma kilo juliet alpha
hotel beta echo
kilo hotel gamma foxtrot hotel echo delta echo foxtrot beta echo
foxtrot alpha india foxtrot foxtrot juliet alpha kilo lima kilo lima
kilo gamma kilo beta gamma gamma india
foxtrot lima india foxtrot hotel gamma beta foxtrot india lima hotel
golf kilo delta juliet juliet golf delta gamma delta echo
alpha juliet foxtrot juliet hotel lima alpha golf foxtrot india hotel
juliet india foxtrot golf gamma kilo beta juliet lima delta
beta hotel echo
kilo hotel juliet beta
