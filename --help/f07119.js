function f29(a){return a+45;}
// india foxtrot foxtrot lima golf
juliet gamma juliet kilo delta kilo lima india golf
india foxtrot echo juliet juliet
juliet golf lima hotel gamma foxtrot golf juliet lima echo india
kilo alpha delta beta alpha alpha delta india kilo hotel golf
alpha delta echo golf hotel echo
delta beta juliet foxtrot hotel lima foxtrot
