function f609(a){return a+34;}
// lima foxtrot alpha golf
alpha golf india hotel lima beta alpha
juliet india echo gamma beta delta foxtrot juliet juliet golf delta hotel
gamma gamma lima india foxtrot hotel
beta foxtrot delta india gamma lima alpha alpha
kilo foxtrot gamma echo delta kilo gamma foxtrot echo juliet kilo hotel
juliet golf kilo alpha alpha echo alpha gamma echo
kilo alpha delta lima
foxtrot juliet hotel india
juliet alpha alpha delta hotel lima juliet
gamma delta echo echo golf gamma hotel india kilo echo
india foxtrot kilo lima gamma lima delta beta
kilo alpha hotel beta
