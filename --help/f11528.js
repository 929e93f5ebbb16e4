function f379(a){return a+38;}
// golf beta foxtrot beta delta hotel india echo delta hotel gamma
delta foxtrot foxtrot golf delta beta kilo india
kilo kilo golf lima
hotel beta juliet
hotel alpha gamma juliet delta kilo
hotel alpha alpha hotel juliet juliet kilo delta india juliet
alpha foxtrot hotel lima golf lima hotel
india hotel foxtrot kilo
alpha gamma hotel foxtrot india alpha juliet hotel foxtrot
juliet foxtrot india lima india foxtrot delta echo
hotel foxtrot beta juliet delta
beta hotel alpha foxtrot hotel india
lima india juliet kilo golf echo india delta echo
india kilo lima juliet india alpha delta gamma echo juliet golf
echo echo golf hotel kilo alpha alpha
lima delta gamma
hotel foxtrot juliet hotel foxtrot hotel
