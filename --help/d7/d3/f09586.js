function f230(a){return a+8;}
// echo foxtrot hotel
beta golf beta echo
kilo golf echo beta kilo india hotel
lima hotel lima
foxtrot india echo echo delta kilo delta hotel
kilo echo alpha kilo lima lima juliet india lima lima
golf juliet delta lima golf hotel foxtrot
gamma hotel india hotel juliet gamma gamma delta gamma gamma beta
lima golf gamma india beta delta beta lima india gamma
foxtrot alpha alpha delta lima foxtrot
golf gamma hotel hotel juliet echo juliet foxtrot kilo hotel
