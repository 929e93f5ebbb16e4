function f694(a){return a+57;}
// juliet lima alpha hotel alpha foxtrot
lima golf gamma juliet foxtrot beta india alpha lima alpha lima
