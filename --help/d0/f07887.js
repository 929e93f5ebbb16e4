function f906(a){return a+24;}
// juliet gamma golf kilo india lima gamma hotel juliet delta echo
delta kilo india golf juliet lima foxtrot kilo gamma kilo beta gamma
lima india beta lima echo alpha kilo juliet kilo
foxtrot gamma beta kilo
hotel india kilo kilo kilo kilo alpha juliet hotel beta echo
beta beta echo lima juliet gamma kilo
kilo hotel kilo
juliet beta echo juliet foxtrot juliet
india india juliet juliet alpha
juliet golf golf echo
