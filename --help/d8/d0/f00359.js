function f230(a){return a+65;}
// echo foxtrot foxtrot juliet kilo alpha beta juliet
delta delta india delta juliet beta kilo india gamma gamma foxtrot foxtrot
echo hotel echo india juliet foxtrot juliet juliet
alpha delta echo india kilo lima golf juliet
hotel kilo juliet beta
india kilo golf beta
delta golf hotel beta gamma delta gamma delta echo golf golf echo
juliet golf beta hotel india
alpha kilo hotel juliet golf delta lima hotel
lima juliet foxtrot
hotel alpha alpha lima echo gamma delta echo kilo
alpha alpha alpha kilo lima golf golf golf lima juliet kilo gamma
india lima foxtrot kilo echo foxtrot kilo foxtrot juliet foxtrot
gamma kilo golf hotel beta
