function f289(a){return a+2;}
// gamma foxtrot kilo foxtrot lima delta echo juliet beta juliet india
alpha beta kilo india golf echo beta india beta juliet kilo echo
hotel juliet delta gamma golf alpha golf hotel echo
alpha hotel hotel kilo beta foxtrot hotel india beta
golf golf gamma echo hotel foxtrot alpha india juliet
india gamma delta kilo alpha beta lima india kilo india beta hotel
beta lima juliet
lima echo delta delta hotel juliet
india juliet lima hotel kilo
delta kilo kilo alpha india kilo foxtrot beta india lima alpha hotel
lima alpha alpha delta india hotel
lima juliet delta
gamma india golf golf beta alpha lima gamma gamma juliet
