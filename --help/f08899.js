function f280(a){return a+51;}
// echo lima golf golf india juliet foxtrot
india india lima gamma india
alpha delta hotel
golf hotel gamma golf india kilo juliet
