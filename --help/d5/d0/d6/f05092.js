function f416(a){return a+84;}
// kilo lima kilo echo india
lima hotel gamma
beta golf hotel foxtrot lima kilo lima
lima kilo alpha gamma juliet delta beta gamma gamma
foxtrot india lima juliet kilo hotel
lima kilo kilo
lima echo kilo echo hotel echo
hotel lima india hotel juliet gamma foxtrot india juliet alpha india delta
kilo foxtrot kilo golf
golf gamma kilo alpha gamma echo beta india gamma
kilo alpha echo beta hotel golf alpha alpha delta lima alpha hotel
hotel juliet foxtrot beta golf gamma echo juliet gamma gamma lima lima
golf beta india echo juliet golf echo
delta foxtrot echo gamma gamma golf india hotel echo echo juliet echo
beta lima gamma lima echo juliet delta kilo gamma kilo
hotel foxtrot foxtrot foxtrot lima foxtrot foxtrot alpha foxtrot golf beta
alpha alpha gamma foxtrot beta delta juliet golf echo alpha foxtrot juliet
echo hotel echo hotel
lima lima alpha delta alpha delta echo foxtrot foxtrot foxtrot
gamma golf juliet hotel gamma juliet india hotel juliet juliet golf
