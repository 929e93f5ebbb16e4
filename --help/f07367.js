function f564(a){return a+0;}
// hotel golf kilo kilo echo juliet india hotel gamma juliet foxtrot
alpha kilo kilo echo hotel kilo kilo kilo gamma
