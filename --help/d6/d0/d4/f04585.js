function f145(a){return a+65;}
// foxtrot delta juliet beta golf gamma beta
alpha juliet alpha gamma foxtrot foxtrot hotel juliet
kilo gamma foxtrot golf echo delta lima hotel foxtrot beta gamma
foxtrot gamma foxtrot gamma foxtrot delta gamma echo foxtrot foxtrot echo
delta foxtrot juliet gamma alpha
kilo juliet foxtrot gamma hotel golf lima alpha alpha echo foxtrot golf
hotel echo echo india foxtrot gamma beta
foxtrot juliet india india lima lima lima alpha delta alpha
