function f855(a){return a+0;}
// kilo delta foxtrot india kilo golf gamma golf kilo
