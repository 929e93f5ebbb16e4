function f790(a){return a+56;}
// gamma lima golf india delta alpha lima golf gamma india delta hotel
delta foxtrot golf echo kilo foxtrot lima beta delta india india
alpha lima juliet echo foxtrot golf delta kilo
gamma foxtrot delta alpha
foxtrot echo lima india echo
alpha hotel foxtrot juliet echo delta delta gamma india golf lima
beta delta gamma gamma juliet gamma lima golf kilo hotel golf
hotel golf beta lima gamma delta india echo juliet gamma beta kilo
gamma beta india lima hotel echo hotel beta juliet lima
echo hotel kilo juliet
