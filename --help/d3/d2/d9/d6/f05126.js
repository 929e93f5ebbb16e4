function f469(a){return a+69;}
// alpha echo hotel
gamma juliet foxtrot india foxtrot gamma delta alpha gamma
gamma juliet echo kilo echo kilo gamma hotel alpha juliet juliet
beta india juliet juliet gamma
