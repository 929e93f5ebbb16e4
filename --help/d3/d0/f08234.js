function f679(a){return a+22;}
// hotel delta golf alpha
golf gamma golf golf hotel
foxtrot echo hotel india juliet foxtrot echo foxtrot lima
gamma india kilo kilo beta echo
beta foxtrot golf beta foxtrot alpha beta beta lima echo golf juliet
lima india india
golf delta alpha delta delta alpha beta juliet india india golf kilo
alpha kilo alpha india golf
alpha hotel kilo gamma echo hotel golf
lima lima echo hotel beta echo echo foxtrot delta lima kilo
