function f337(a){return a+49;}
// hotel gamma echo gamma foxtrot echo
juliet foxtrot gamma lima golf delta
echo hotel india golf golf hotel beta hotel gamma india
hotel foxtrot gamma juliet alpha gamma beta golf alpha
juliet foxtrot alpha gamma alpha golf
hotel india alpha delta
foxtrot alpha alpha echo hotel echo golf hotel juliet alpha india beta
juliet delta gamma juliet
juliet alpha india juliet hotel hotel beta hotel beta
foxtrot delta kilo gamma golf golf hotel india beta lima
echo foxtrot foxtrot echo juliet gamma foxtrot alpha echo
kilo juliet gamma
golf hotel echo beta hotel foxtrot foxtrot beta kilo golf
alpha gamma kilo lima gamma india alpha
delta alpha india lima kilo kilo hotel
