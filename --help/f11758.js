function f105(a){return a+15;}
// golf gamma gamma foxtrot juliet gamma gamma beta foxtrot
gamma delta golf echo
