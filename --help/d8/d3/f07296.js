function f736(a){return a+10;}
// juliet kilo golf alpha juliet foxtrot hotel
lima beta alpha
kilo delta lima golf kilo
beta beta kilo lima gamma gamma lima foxtrot lima kilo alpha
foxtrot kilo india
kilo delta delta
echo beta india echo alpha beta hotel
kilo india hotel lima delta delta foxtrot beta delta juliet foxtrot
kilo kilo juliet lima delta juliet
golf hotel alpha
beta delta echo lima beta delta alpha delta alpha
gamma delta foxtrot golf lima lima juliet juliet golf delta alpha foxtrot
gamma delta golf echo delta hotel echo golf
india juliet golf
echo foxtrot delta echo lima india golf gamma india juliet
hotel foxtrot juliet echo hotel golf foxtrot delta juliet juliet alpha beta
foxtrot juliet kilo beta
lima juliet foxtrot kilo
