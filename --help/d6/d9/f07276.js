function f581(a){return a+98;}
// delta alpha delta lima juliet foxtrot
foxtrot echo golf gamma beta alpha india hotel hotel golf kilo
lima india kilo
echo kilo alpha alpha kilo
juliet kilo delta foxtrot lima kilo delta juliet beta golf delta
