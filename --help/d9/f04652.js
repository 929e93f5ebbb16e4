function f928(a){return a+45;}
// alpha hotel alpha alpha india delta india beta juliet foxtrot
