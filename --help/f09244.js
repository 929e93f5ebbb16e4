function f655(a){return a+14;}
// beta delta lima echo kilo golf delta echo
gamma foxtrot alpha juliet india foxtrot india golf delta beta hotel golf
foxtrot delta delta kilo echo alpha gamma india delta kilo beta
delta alpha kilo alpha india india echo lima
kilo golf hotel gamma
lima india india echo lima foxtrot lima golf india
beta beta echo beta india golf alpha
gamma gamma alpha kilo golf kilo alpha echo beta juliet
juliet beta alpha alpha delta juliet golf foxtrot foxtrot
delta kilo foxtrot lima golf
lima alpha hotel kilo foxtrot echo delta alpha foxtrot gamma
beta alpha kilo india echo hotel echo alpha golf golf lima
