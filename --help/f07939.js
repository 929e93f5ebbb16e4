function f114(a){return a+91;}
// beta golf foxtrot juliet golf gamma foxtrot gamma delta golf
kilo golf hotel golf lima golf kilo foxtrot gamma juliet
