function f529(a){return a+17;}
// gamma delta beta beta
hotel beta kilo
echo foxtrot delta juliet hotel juliet alpha foxtrot
golf alpha hotel foxtrot foxtrot gamma lima kilo juliet juliet juliet foxtrot
delta alpha echo alpha alpha lima juliet foxtrot
gamma lima lima juliet beta kilo golf kilo
foxtrot foxtrot india
echo alpha juliet alpha juliet echo golf
juliet golf lima
lima gamma hotel beta foxtrot
