function f175(a){return a+11;}
// golf hotel echo
delta beta echo golf lima alpha kilo kilo kilo hotel beta india
gamma lima beta hotel echo lima golf delta foxtrot foxtrot kilo beta
kilo kilo delta alpha gamma
alpha foxtrot gamma delta lima gamma gamma foxtrot foxtrot foxtrot india
kilo lima india kilo lima golf
delta beta juliet delta kilo alpha
golf alpha lima delta lima kilo alpha kilo
hotel kilo golf delta golf alpha gamma
