function f553(a){return a+29;}
// kilo beta foxtrot alpha alpha india kilo delta delta
delta golf juliet
juliet foxtrot alpha
beta juliet kilo echo echo juliet gamma india delta foxtrot hotel
alpha golf alpha alpha foxtrot hotel echo
kilo golf foxtrot echo
beta gamma juliet golf hotel juliet foxtrot delta juliet lima juliet
