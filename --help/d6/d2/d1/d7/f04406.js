function f593(a){return a+29;}
// echo golf juliet gamma golf juliet foxtrot delta alpha juliet alpha
india delta alpha delta juliet golf
juliet kilo alpha gamma beta alpha
