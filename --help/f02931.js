function f891(a){return a+40;}
// echo hotel alpha echo delta alpha lima juliet india kilo alpha echo
hotel alpha gamma hotel alpha juliet delta echo juliet gamma
hotel beta lima golf india gamma kilo lima beta
hotel kilo beta golf foxtrot alpha
golf kilo lima gamma foxtrot gamma juliet
kilo echo juliet alpha juliet india gamma juliet india gamma foxtrot beta
juliet india echo india gamma lima echo alpha juliet foxtrot beta foxtrot
foxtrot juliet alpha
foxtrot hotel juliet
juliet alpha lima india hotel
alpha echo delta foxtrot hotel
foxtrot india india india hotel echo echo foxtrot alpha kilo beta india
