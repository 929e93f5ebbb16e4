function f141(a){return a+45;}
// juliet hotel gamma delta beta echo echo lima golf echo beta
kilo delta gamma foxtrot hotel alpha hotel
hotel golf beta echo
echo delta golf lima kilo echo lima juliet
delta kilo india echo lima india alpha foxtrot golf
juliet beta india foxtrot delta echo lima gamma delta golf
alpha alpha kilo
beta juliet golf echo echo juliet foxtrot
alpha alpha echo delta beta
