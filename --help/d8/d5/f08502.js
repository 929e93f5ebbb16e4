function f201(a){return a+59;}
// delta kilo foxtrot beta
gamma beta india delta juliet echo kilo
lima juliet gamma kilo echo lima
delta delta kilo
foxtrot echo lima
lima kilo golf beta foxtrot kilo echo beta
gamma lima gamma delta india gamma beta hotel echo
golf kilo lima india delta echo golf hotel
delta juliet juliet kilo echo hotel beta juliet india echo
beta beta foxtrot kilo alpha kilo kilo echo lima
beta gamma gamma juliet gamma beta foxtrot
juliet gamma india foxtrot foxtrot juliet echo india lima hotel golf
golf juliet kilo hotel kilo hotel
gamma juliet hotel
lima beta hotel
india golf alpha hotel
golf golf kilo lima lima gamma golf
hotel kilo echo foxtrot lima
hotel india golf golf beta
