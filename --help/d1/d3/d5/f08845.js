function f237(a){return a+59;}
// echo foxtrot india golf hotel beta gamma hotel
alpha golf delta
foxtrot golf hotel
hotel beta delta alpha india golf hotel echo kilo
kilo foxtrot juliet lima
gamma juliet golf lima echo alpha delta foxtrot lima delta india
beta kilo gamma
