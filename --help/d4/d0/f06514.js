function f433(a){return a+73;}
// kilo golf foxtrot echo delta alpha
foxtrot india india
india delta hotel alpha echo beta hotel india
delta foxtrot echo delta alpha alpha golf lima gamma gamma lima beta
foxtrot beta foxtrot kilo kilo kilo
alpha juliet alpha juliet
kilo kilo delta alpha golf kilo
kilo beta gamma
echo alpha india echo beta
gamma juliet hotel
hotel hotel foxtrot kilo india delta hotel alpha echo echo india
kilo juliet foxtrot hotel gamma delta alpha lima juliet
kilo alpha gamma hotel golf delta delta
