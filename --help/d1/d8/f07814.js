function f601(a){return a+47;}
// gamma india lima foxtrot foxtrot delta kilo beta
gamma beta delta delta lima lima
hotel juliet kilo gamma hotel alpha beta beta hotel echo kilo
foxtrot hotel echo beta hotel hotel golf golf juliet golf juliet
kilo hotel echo kilo foxtrot beta juliet golf beta lima lima juliet
juliet echo lima kilo hotel golf juliet gamma hotel beta juliet
echo juliet kilo alpha
alpha echo kilo india
hotel india kilo kilo kilo beta juliet lima juliet alpha
juliet golf delta india alpha beta delta gamma
alpha gamma india india juliet alpha
gamma juliet delta delta juliet echo lima alpha
beta delta lima kilo alpha beta
lima india echo hotel juliet lima
kilo foxtrot gamma juliet gamma golf beta alpha kilo india kilo kilo
gamma india golf echo delta
delta golf foxtrot alpha alpha india golf gamma
beta alpha echo delta foxtrot echo beta india
golf kilo kilo hotel beta india lima delta hotel golf beta lima
