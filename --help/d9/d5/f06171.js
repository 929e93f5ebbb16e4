function f544(a){return a+29;}
// foxtrot lima echo india beta
foxtrot juliet gamma delta juliet
