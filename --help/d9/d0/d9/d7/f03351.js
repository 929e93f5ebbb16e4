function f991(a){return a+71;}
// foxtrot beta echo echo alpha foxtrot juliet juliet
kilo juliet india alpha lima delta foxtrot alpha delta
india lima beta hotel juliet delta echo lima alpha
hotel kilo foxtrot echo foxtrot delta
juliet juliet kilo alpha beta lima golf juliet hotel golf juliet
kilo lima golf gamma echo lima juliet echo foxtrot golf lima
india echo golf
india foxtrot kilo beta alpha kilo lima lima lima kilo
delta lima juliet kilo gamma echo hotel
gamma india kilo foxtrot foxtrot india india kilo golf
delta golf india foxtrot delta lima delta echo
