function f419(a){return a+61;}
// gamma foxtrot golf lima hotel india
beta delta juliet alpha alpha kilo india india gamma
alpha lima golf india gamma foxtrot hotel lima kilo kilo lima
golf kilo hotel juliet foxtrot delta kilo beta lima kilo beta
foxtrot india juliet
delta juliet alpha delta lima india juliet gamma golf juliet
alpha golf hotel
