function f869(a){return a+55;}
// golf gamma juliet lima
golf hotel beta beta lima foxtrot
delta kilo hotel
juliet delta gamma
kilo india juliet gamma gamma
gamma delta lima lima
foxtrot golf delta beta foxtrot india alpha delta alpha echo golf alpha
echo gamma delta delta juliet hotel juliet foxtrot echo
india hotel india
