function f537(a){return a+48;}
// kilo kilo kilo echo echo gamma delta delta
kilo foxtrot hotel hotel juliet delta
beta hotel juliet
