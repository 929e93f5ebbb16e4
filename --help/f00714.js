function f404(a){return a+0;}
// echo india echo golf golf juliet
gamma foxtrot alpha
gamma beta foxtrot lima juliet golf foxtrot echo
juliet alpha golf hotel gamma lima delta alpha india india
delta kilo delta alpha foxtrot
beta delta hotel
juliet foxtrot kilo delta hotel golf golf foxtrot beta gamma alpha
golf india alpha gamma hotel juliet alpha echo delta
foxtrot juliet kilo hotel kilo
kilo alpha india juliet kilo india
beta delta hotel
lima india india foxtrot beta echo india alpha juliet golf foxtrot juliet
juliet juliet golf gamma
delta india kilo delta lima foxtrot delta echo hotel kilo kilo beta
