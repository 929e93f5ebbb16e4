function f684(a){return a+49;}
// alpha lima juliet kilo echo hotel juliet gamma
alpha gamma alpha
delta juliet gamma india beta
juliet alpha hotel beta echo
golf echo lima alpha india gamma gamma gamma delta juliet
alpha alpha golf
foxtrot golf beta alpha delta alpha kilo foxtrot
