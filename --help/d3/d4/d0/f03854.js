function f972(a){return a+45;}
// delta alpha delta delta beta echo
foxtrot echo foxtrot
golf hotel alpha kilo india hotel kilo golf alpha echo beta golf
golf lima juliet india juliet
golf alpha juliet gamma echo lima golf gamma gamma juliet golf
juliet echo gamma foxtrot lima india gamma alpha golf hotel
alpha delta hotel echo
gamma foxtrot juliet golf india kilo india juliet india india
foxtrot lima foxtrot
hotel golf echo india kilo juliet foxtrot kilo foxtrot india
india gamma alpha juliet lima hotel india gamma delta
beta kilo lima india golf india kilo
gamma echo beta juliet juliet foxtrot kilo
india kilo hotel alpha juliet juliet foxtrot alpha juliet lima
gamma gamma echo lima delta gamma golf gamma juliet
india lima beta foxtrot alpha beta gamma delta kilo hotel
delta lima beta india juliet echo india juliet gamma golf lima beta
lima echo gamma gamma hotel echo india india
