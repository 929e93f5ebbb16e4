function f392(a){return a+13;}
// india gamma alpha
delta lima lima lima lima alpha beta lima golf
juliet juliet delta juliet foxtrot lima
juliet india india echo
gamma lima india echo alpha golf kilo
gamma gamma hotel golf kilo alpha
beta alpha echo echo gamma juliet
delta alpha hotel foxtrot
