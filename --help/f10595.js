function f590(a){return a+14;}
// beta india delta kilo alpha echo
india echo echo juliet
juliet hotel hotel lima kilo gamma delta beta hotel beta india
kilo kilo foxtrot beta gamma foxtrot
india foxtrot hotel
golf gamma juliet juliet alpha foxtrot
juliet lima juliet kilo delta golf hotel hotel india juliet foxtrot beta
lima lima beta hotel juliet foxtrot india alpha kilo
beta alpha kilo alpha echo
