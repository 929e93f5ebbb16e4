function f226(a){return a+27;}
// golf foxtrot lima echo foxtrot gamma echo gamma juliet hotel beta
delta beta echo golf golf lima lima india hotel
lima delta india alpha india echo
delta kilo echo delta alpha
india gamma hotel
beta juliet lima kilo beta alpha kilo
