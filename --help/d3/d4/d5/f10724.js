function f700(a){return a+54;}
// delta alpha delta echo juliet
india kilo juliet
delta lima juliet lima echo india india beta echo beta beta
kilo foxtrot echo echo india juliet alpha lima golf echo
hotel gamma alpha delta juliet india echo
hotel golf foxtrot alpha india golf
delta foxtrot kilo
lima juliet kilo
kilo hotel foxtrot india hotel
delta beta foxtrot golf juliet alpha
golf hotel india echo gamma foxtrot echo juliet kilo
foxtrot india lima india delta beta
lima hotel gamma golf beta echo india juliet foxtrot foxtrot foxtrot india
