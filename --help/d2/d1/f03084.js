function f694(a){return a+19;}
// beta juliet delta
juliet kilo beta juliet lima kilo kilo kilo juliet foxtrot echo
delta golf golf foxtrot gamma lima beta india
delta juliet alpha beta
golf india juliet alpha beta kilo
