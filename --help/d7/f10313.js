function f560(a){return a+77;}
// delta alpha kilo gamma delta kilo
delta echo alpha alpha delta golf echo hotel
beta juliet golf golf juliet kilo
foxtrot juliet juliet kilo
india echo delta foxtrot beta echo delta
