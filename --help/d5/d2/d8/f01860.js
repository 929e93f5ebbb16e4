function f302(a){return a+72;}
// lima lima delta hotel lima lima
juliet kilo delta golf india echo foxtrot
beta alpha kilo hotel india beta
echo golf india india delta alpha juliet india hotel
alpha hotel lima lima kilo juliet golf india
delta gamma gamma delta delta india delta gamma alpha juliet india gamma
juliet india delta india foxtrot alpha kilo hotel juliet hotel beta
delta gamma gamma lima india delta beta alpha india beta lima gamma
alpha alpha foxtrot gamma echo lima lima
gamma echo beta hotel kilo juliet foxtrot
delta hotel juliet kilo kilo delta echo alpha delta
echo golf juliet golf alpha delta gamma echo hotel juliet echo
golf gamma alpha india lima juliet kilo india
