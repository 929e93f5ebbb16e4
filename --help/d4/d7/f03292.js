function f47(a){return a+29;}
// india kilo juliet beta hotel gamma india golf juliet
alpha echo foxtrot alpha hotel hotel kilo
gamma foxtrot foxtrot echo hotel alpha india echo hotel lima lima
delta lima kilo golf foxtrot kilo echo echo
alpha hotel juliet gamma beta alpha delta delta beta delta
golf alpha hotel india juliet foxtrot foxtrot golf golf echo juliet
alpha juliet kilo alpha juliet delta
kilo india juliet kilo echo delta hotel
hotel kilo india echo delta beta
foxtrot kilo delta beta
beta echo foxtrot alpha delta hotel alpha
alpha hotel echo foxtrot hotel foxtrot india golf hotel gamma beta foxtrot
beta juliet golf
delta beta alpha lima juliet
echo alpha beta lima delta gamma
foxtrot golf foxtrot echo echo delta lima golf golf golf
alpha hotel delta kilo echo hotel lima india alpha
gamma hotel foxtrot hotel foxtrot beta kilo india
