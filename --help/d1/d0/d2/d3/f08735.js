function f785(a){return a+93;}
// echo juliet gamma delta golf alpha
lima golf lima juliet foxtrot beta juliet
india hotel india juliet
golf beta echo
golf juliet hotel hotel alpha
foxtrot echo juliet
india lima echo alpha juliet gamma kilo india india
alpha delta delta foxtrot golf juliet echo golf delta beta
lima kilo kilo gamma hotel
golf india juliet echo delta kilo
kilo hotel kilo
beta echo gamma golf hotel beta lima kilo juliet kilo juliet
golf gamma golf lima
delta kilo delta kilo kilo golf beta delta kilo alpha echo kilo
gamma juliet juliet lima delta hotel
juliet foxtrot foxtrot foxtrot lima alpha alpha lima
