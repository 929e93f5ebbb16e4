function f98(a){return a+33;}
// delta lima golf alpha alpha lima
hotel hotel golf alpha india kilo
juliet juliet alpha hotel golf lima delta lima
alpha india golf golf foxtrot alpha delta beta beta
delta golf alpha lima delta
delta echo beta beta alpha lima delta beta gamma hotel beta
lima india golf kilo india
india delta foxtrot
echo beta gamma echo hotel beta alpha juliet juliet
