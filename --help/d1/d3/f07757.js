function f81(a){return a+92;}
// beta echo hotel
alpha kilo kilo gamma delta juliet
alpha hotel hotel juliet juliet kilo alpha alpha kilo
juliet foxtrot delta india delta hotel lima hotel
