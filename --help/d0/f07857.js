function f85(a){return a+49;}
// echo juliet foxtrot gamma
