function f718(a){return a+55;}
// hotel golf lima india india echo foxtrot hotel kilo
hotel india india india hotel juliet kilo alpha foxtrot foxtrot echo beta
india india echo beta golf delta
lima delta gamma gamma
juliet foxtrot foxtrot echo lima hotel gamma india lima
foxtrot hotel alpha hotel juliet echo golf kilo india golf
foxtrot gamma juliet juliet hotel golf beta lima kilo lima
kilo india golf echo echo beta india golf delta foxtrot gamma lima
echo foxtrot lima hotel lima beta alpha hotel
delta india echo hotel india lima
gamma hotel echo beta foxtrot hotel alpha foxtrot beta
kilo juliet beta hotel kilo echo kilo kilo delta kilo hotel echo
alpha gamma india gamma juliet delta
hotel gamma delta
echo hotel golf golf beta delta lima
echo hotel juliet kilo echo india juliet
juliet beta kilo delta golf india gamma delta delta juliet juliet
