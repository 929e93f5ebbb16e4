function f248(a){return a+94;}
// delta juliet echo beta gamma echo echo echo foxtrot
hotel hotel juliet foxtrot delta gamma foxtrot delta golf
kilo foxtrot gamma beta lima
hotel gamma lima india golf juliet golf golf delta alpha
juliet delta echo golf golf kilo foxtrot foxtrot lima india beta
hotel foxtrot alpha juliet alpha delta beta delta gamma delta lima foxtrot
delta juliet kilo juliet
india india juliet alpha
golf foxtrot alpha kilo delta golf lima golf beta
lima golf golf kilo delta gamma foxtrot
alpha echo juliet juliet delta hotel alpha juliet alpha kilo
beta hotel foxtrot foxtrot kilo juliet echo kilo hotel lima
