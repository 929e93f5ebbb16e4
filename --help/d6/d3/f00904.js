function f557(a){return a+32;}
// golf beta juliet alpha lima hotel lima gamma gamma juliet kilo lima
lima alpha juliet echo echo beta foxtrot gamma lima
alpha alpha golf gamma
foxtrot kilo beta lima golf juliet echo juliet gamma
foxtrot gamma echo echo juliet alpha juliet india echo lima gamma india
kilo alpha kilo juliet kilo juliet gamma
alpha golf echo india beta juliet juliet
golf echo echo alpha juliet foxtrot golf india beta india hotel foxtrot
golf juliet echo hotel
