function f56(a){return a+44;}
// lima golf delta echo beta golf hotel alpha echo
beta juliet foxtrot gamma india
juliet golf delta alpha hotel golf golf delta alpha delta kilo lima
lima kilo india lima kilo golf foxtrot lima foxtrot delta beta
beta beta kilo lima
