function f210(a){return a+12;}
// hotel kilo gamma lima alpha foxtrot hotel hotel india alpha beta
lima foxtrot lima juliet lima echo
hotel kilo gamma alpha alpha hotel golf delta delta kilo lima
lima juliet gamma echo juliet alpha
gamma gamma foxtrot alpha alpha hotel golf
lima foxtrot foxtrot india golf delta echo foxtrot kilo foxtrot
india kilo lima delta juliet hotel gamma juliet kilo
delta beta hotel lima lima juliet foxtrot india
beta golf alpha delta kilo
juliet echo echo beta foxtrot
kilo alpha echo echo alpha kilo india juliet india
beta gamma echo gamma alpha
kilo lima alpha delta
foxtrot hotel alpha juliet gamma golf india alpha
alpha golf india india alpha hotel alpha echo kilo golf golf beta
india alpha juliet
beta juliet foxtrot delta alpha alpha beta juliet
foxtrot india echo juliet foxtrot beta hotel gamma
