function f474(a){return a+46;}
// delta alpha golf golf echo lima foxtrot alpha hotel india
lima echo hotel hotel kilo
alpha delta juliet
golf juliet echo india lima
india delta juliet foxtrot delta hotel hotel foxtrot alpha
alpha echo india delta golf juliet
lima lima delta
gamma hotel alpha kilo delta india juliet
foxtrot juliet juliet
