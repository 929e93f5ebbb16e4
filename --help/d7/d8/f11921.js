function f370(a){return a+6;}
// juliet foxtrot kilo echo foxtrot gamma juliet gamma gamma alpha
