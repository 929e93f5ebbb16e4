function f856(a){return a+89;}
// india juliet juliet foxtrot lima echo alpha
alpha golf beta echo alpha hotel foxtrot juliet echo
foxtrot lima india alpha alpha alpha
