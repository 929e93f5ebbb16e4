function f12(a){return a+16;}
// delta echo kilo beta beta alpha beta hotel
golf hotel india india lima delta alpha beta
kilo lima india alpha alpha
delta hotel kilo foxtrot gamma india
foxtrot hotel juliet kilo india foxtrot beta alpha lima juliet
kilo hotel lima
alpha foxtrot lima golf gamma alpha beta hotel golf juliet
juliet delta delta juliet alpha kilo hotel alpha
gamma hotel echo gamma kilo delta beta
hotel lima beta alpha alpha beta echo golf
