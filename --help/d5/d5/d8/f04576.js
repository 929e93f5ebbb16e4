function f364(a){return a+69;}
// lima foxtrot delta alpha alpha beta
kilo lima kilo
golf echo foxtrot india lima lima juliet
hotel alpha golf hotel hotel beta
golf hotel foxtrot echo india
gamma kilo lima gamma echo hotel gamma lima alpha gamma juliet
hotel lima alpha golf
lima lima india echo juliet lima alpha india delta india juliet
beta gamma kilo lima echo beta beta gamma lima juliet juliet alpha
gamma foxtrot juliet golf gamma india
foxtrot alpha beta
alpha foxtrot hotel india
lima kilo beta gamma foxtrot gamma delta alpha gamma india golf beta
alpha echo india delta india echo
