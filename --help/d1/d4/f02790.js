function f766(a){return a+53;}
// juliet foxtrot beta lima delta
juliet alpha golf juliet juliet foxtrot juliet kilo india
juliet gamma echo foxtrot juliet juliet foxtrot lima
golf gamma hotel
