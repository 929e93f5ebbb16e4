function f750(a){return a+0;}
// juliet foxtrot beta alpha
lima gamma beta india delta
lima gamma kilo foxtrot alpha beta juliet lima
hotel foxtrot alpha hotel hotel
india delta beta alpha gamma echo alpha hotel juliet foxtrot foxtrot lima
delta alpha gamma beta golf echo golf
india india alpha echo hotel golf
delta juliet india echo foxtrot foxtrot juliet foxtrot
