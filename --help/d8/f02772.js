function f33(a){return a+21;}
// echo foxtrot gamma echo echo delta lima
lima beta lima gamma juliet india kilo india echo india
foxtrot juliet kilo golf kilo kilo
foxtrot beta india
alpha kilo hotel india
alpha kilo delta echo foxtrot hotel alpha delta foxtrot foxtrot echo
alpha golf lima india echo foxtrot
beta juliet lima echo lima golf alpha beta hotel juliet delta echo
kilo delta india alpha delta foxtrot beta hotel
