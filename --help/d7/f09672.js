function f922(a){return a+56;}
// golf lima juliet delta beta
delta lima hotel kilo golf delta alpha delta
foxtrot lima gamma
kilo lima hotel hotel
hotel hotel golf lima juliet
hotel echo india golf foxtrot delta lima
gamma kilo beta gamma delta alpha echo beta
beta golf echo lima india alpha juliet
india juliet foxtrot
alpha golf gamma kilo india kilo echo kilo echo kilo hotel kilo
