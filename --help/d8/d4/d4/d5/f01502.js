function f44(a){return a+22;}
// hotel hotel beta
hotel beta gamma foxtrot juliet
india lima india echo gamma juliet india
beta lima delta
alpha delta hotel golf beta echo juliet golf gamma delta
juliet foxtrot foxtrot lima gamma
delta lima india
hotel hotel golf india juliet echo lima juliet india
juliet delta alpha alpha foxtrot lima echo india juliet
alpha gamma india beta golf golf golf delta gamma gamma beta gamma
